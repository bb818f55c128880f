/*
 * Declares the table of one language, the manager that searches it and a component that writes its
 * texts into labels. The table is a loaded asset; the manager indexes it once on waking and
 * answers from that index, so entries added to the table later are not seen.
 */
#pragma once

#include <map>

#include "core/agent/QelBaseAgent.h"
#include "engine/assets/Asset.h"

namespace engine {
class Graphic;
}

enum class LANGUAGE_CODE { ja, en, zh };
enum class LOCALIZATION_TYPE { TEXT, IMAGE, DB, NUM };
class LocalizationDefine {};

/// The texts and pictures of one language, by unique keys.
class LocalizationTable : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        std::string Key;
        // Decides which fields are read: GetText uses Text of a TEXT entry, GetImagePath uses
        // ImagePath and SpriteName of an IMAGE entry.
        LOCALIZATION_TYPE Type = LOCALIZATION_TYPE::TEXT;
        std::string Text;
        std::string ImagePath;
        std::string SpriteName;
    };

    static void Reflect(engine::Type<LocalizationTable>& type);

    LANGUAGE_CODE Code() const { return m_Code; }
    const std::vector<Param>& List() const { return m_List; }

private:
    LANGUAGE_CODE m_Code = LANGUAGE_CODE::ja;
    std::vector<Param> m_List;
};

class LocalizationManager : public QelEngineBase::QelBaseAgent {
public:
    struct SpritePath {
        std::string Path;
        std::string SpriteName;
    };

    static void Reflect(engine::Type<LocalizationManager>& type);

    LANGUAGE_CODE Language() const {
        // Falls back to Japanese, which is also the default code of a table.
        return m_LocalizationTable ? m_LocalizationTable->Code() : LANGUAGE_CODE::ja;
    }
    /// Nothing, with an error logged, unless the key has an entry of that type.
    std::optional<std::string> GetText(std::string_view key) const;
    // Fails in the same way as GetText; on success both parts are copies that the caller owns.
    std::optional<SpritePath> GetImagePath(std::string_view key) const;

private:
    void OnWake() override;
    // The result points into m_TempLocalizationList and is null on failure. `caller` only names
    // the public method in the log.
    const LocalizationTable::Param* Find(std::string_view key, LOCALIZATION_TYPE type,
                                         const char* caller) const;

    std::shared_ptr<LocalizationTable> m_LocalizationTable;
    // Holds copies of the entries. std::less<> lets Find search with a string_view without
    // building a string.
    std::map<std::string, LocalizationTable::Param, std::less<>> m_TempLocalizationList;
};

/// Fills labels with the texts of their keys, from the application root's manager.
class LocalizationReplace : public QelEngineBase::QelBaseAgent {
public:
    struct Pair {
        static void Reflect(engine::Type<Pair>& type);

        std::string Key;
        // Declared as any Graphic, but Replace fills only a Label and logs an error for other
        // kinds.
        engine::Ref<engine::Graphic> Obj;
    };

    static void Reflect(engine::Type<LocalizationReplace>& type);

    void Replace();

private:
    std::vector<Pair> m_List;
};
