#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Reflect.h"
#include "sound/SoundData.h"

/// Catalogue rows as a data asset, for content tools.
class Entity_SoundInfo : public engine::Asset {
public:
    struct Param : SoundData {
        static void Reflect(engine::Type<Param>& type);
    };

    static void Reflect(engine::Type<Entity_SoundInfo>& type);

    const std::vector<Param>& List() const { return m_List; }

private:
    std::vector<Param> m_List;
};

/// A list of sound files as a data asset, for content tools.
class Entity_SoundList : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        std::string SoundNo;
        int SoundType = 0;
        std::string Path;
    };

    static void Reflect(engine::Type<Entity_SoundList>& type);

    std::vector<Param> param;
};
