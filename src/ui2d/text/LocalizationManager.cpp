/*
 * Looks up texts and picture paths by key and fills labels with them. OnWake copies the table's
 * entries into a map, which GetText and GetImagePath search through Find. LocalizationReplace
 * holds pairs of key and label and asks GameArchive's manager for each text, so that manager must
 * have woken before Replace is called.
 */
#include "ui2d/text/LocalizationManager.h"

#include "app/GameArchive.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"

void LocalizationTable::Param::Reflect(engine::Type<Param>& type) {
    type.Field("Key", &Param::Key);
    type.Field("Type", &Param::Type);
    type.Field("Text", &Param::Text);
    type.Field("ImagePath", &Param::ImagePath);
    type.Field("SpriteName", &Param::SpriteName);
}

void LocalizationTable::Reflect(engine::Type<LocalizationTable>& type) {
    type.Field("m_Code", &LocalizationTable::m_Code);
    type.Field("m_List", &LocalizationTable::m_List);
}

void LocalizationManager::Reflect(engine::Type<LocalizationManager>& type) {
    type.Field("m_LocalizationTable", &LocalizationManager::m_LocalizationTable);
}

std::optional<std::string> LocalizationManager::GetText(std::string_view key) const {
    const LocalizationTable::Param* entry = Find(key, LOCALIZATION_TYPE::TEXT, "GetText");
    // An entry whose text is empty still returns a value; only a failed lookup returns nothing.
    return entry ? std::optional(entry->Text) : std::nullopt;
}

std::optional<LocalizationManager::SpritePath> LocalizationManager::GetImagePath(std::string_view key) const {
    const LocalizationTable::Param* entry = Find(key, LOCALIZATION_TYPE::IMAGE, "GetImagePath");
    return entry ? std::optional(SpritePath{entry->ImagePath, entry->SpriteName}) : std::nullopt;
}

void LocalizationManager::OnWake() {
    // Without a table the map stays empty, so each later lookup fails with its own error.
    if (!m_LocalizationTable) return engine::Log::Error("LocalizationManager テーブルが未登録です");
    for (const LocalizationTable::Param& entry : m_LocalizationTable->List()) {
        // emplace doesn't overwrite: if a key occurs twice, the first entry in the list wins.
        m_TempLocalizationList.emplace(entry.Key, entry);
    }
}

const LocalizationTable::Param* LocalizationManager::Find(std::string_view key, LOCALIZATION_TYPE type,
                                                          const char* caller) const {
    const auto found = m_TempLocalizationList.find(key);
    // A key that exists with another type counts as not found, so asking GetText for an IMAGE
    // entry logs the same error as an unknown key.
    if (found != m_TempLocalizationList.end() && found->second.Type == type) return &found->second;
    engine::Log::Error("{}.{}() 翻訳キーが見つかりませんでした。key = {}", TypeName(), caller, key);
    return nullptr;
}

void LocalizationReplace::Pair::Reflect(engine::Type<Pair>& type) {
    type.Field("Key", &Pair::Key);
    type.Field("Obj", &Pair::Obj);
}

void LocalizationReplace::Reflect(engine::Type<LocalizationReplace>& type) {
    type.Field("m_List", &LocalizationReplace::m_List);
    // Registered as a method, so that it can be reached by name through reflection.
    type.Method("Replace", &LocalizationReplace::Replace);
}

void LocalizationReplace::Replace() {
    for (const Pair& pair : m_List) {
        if (const auto label = pair.Obj.As<engine::Label>()) {
            // A failed lookup empties the label, so no placeholder or earlier text stays visible.
            label->SetText(GameArchive::I()->LocalizationMgr()->GetText(pair.Key).value_or(""));
        } else {
            // The loop goes on after an unsuitable object, so one bad pair doesn't keep the others
            // from being filled.
            engine::Log::Error("{}：有効なオブジェクトではありません。key = {}", TypeName(), pair.Key);
        }
    }
}
