#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class Material;
class Template;
class Texture;
}  // namespace engine

/// Describes one model: its template, its materials and the bones that things are attached to.
class Entity_ModelControllerSetting : public engine::Asset {
public:
    /// The hip, hands, feet and head, and four places for effects.
    enum class SKELETON_ENTRY_POINT {
        KOSHI,
        L_TE,
        R_TE,
        L_ASHI,
        R_ASHI,
        ATAMA,
        C_EF_NULL30,
        L_EF_NULL00,
        R_EF_NULL00,
        C_EF_NULL20
    };

    struct SkeletonConfig {
        static void Reflect(engine::Type<SkeletonConfig>& type);

        SKELETON_ENTRY_POINT EntryPoint = SKELETON_ENTRY_POINT::KOSHI;
        std::string BoneName;
    };

    static void Reflect(engine::Type<Entity_ModelControllerSetting>& type);

    /// Both look for the first material whose name is contained in `MatName`.
    std::shared_ptr<engine::Material> GetMaterial(std::string_view MatName) const;
    std::shared_ptr<engine::Texture> GetArmEmissionTexture(std::string_view MatName) const;

    std::shared_ptr<engine::Template> SourceAsset;
    std::vector<std::shared_ptr<engine::Material>> Materials;
    std::vector<std::shared_ptr<engine::Texture>> ArmEmissionTexture;  ///< One for each material.
    std::vector<SkeletonConfig> SkeletonConfigList;

private:
    std::optional<size_t> IndexOf(std::string_view MatName) const;
};
