/*
 * Resolves a material name to an entry of this setting, and to the arm emission texture stored at
 * the same position. Both lookups go through IndexOf, so they agree on the entry, and the two
 * lists must keep the same order.
 */
#include "presentation/model/Entity_ModelControllerSetting.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

void Entity_ModelControllerSetting::SkeletonConfig::Reflect(engine::Type<SkeletonConfig>& type) {
    type.Field("EntryPoint", &SkeletonConfig::EntryPoint);
    type.Field("BoneName", &SkeletonConfig::BoneName);
}

void Entity_ModelControllerSetting::Reflect(engine::Type<Entity_ModelControllerSetting>& type) {
    type.Field("SourceAsset", &Entity_ModelControllerSetting::SourceAsset);
    type.Field("Materials", &Entity_ModelControllerSetting::Materials);
    type.Field("ArmEmissionTexture", &Entity_ModelControllerSetting::ArmEmissionTexture);
    type.Field("SkeletonConfigList", &Entity_ModelControllerSetting::SkeletonConfigList);
}

std::optional<size_t> Entity_ModelControllerSetting::IndexOf(std::string_view MatName) const {
    for (size_t i = 0; i < Materials.size(); ++i) {
        // The listed name is searched for inside the given one, so "body (Instance)" finds an
        // entry "body". Null entries are skipped without shifting the index.
        if (Materials[i] && MatName.find(Materials[i]->Name()) != std::string_view::npos) return i;
    }
    return std::nullopt;
}

std::shared_ptr<engine::Material> Entity_ModelControllerSetting::GetMaterial(std::string_view MatName) const {
    const auto index = IndexOf(MatName);
    return index ? Materials[*index] : nullptr;
}

std::shared_ptr<engine::Texture> Entity_ModelControllerSetting::GetArmEmissionTexture(
    std::string_view MatName) const {
    const auto index = IndexOf(MatName);
    // A texture list shorter than Materials gives null for the entries beyond its end.
    return index && *index < ArmEmissionTexture.size() ? ArmEmissionTexture[*index] : nullptr;
}
