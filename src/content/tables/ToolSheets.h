/*
 * Declares two assets that each hold a list of rows with plain text fields; row and asset have
 * separate Reflect functions, so a field added to a row belongs in the row's function, not the
 * asset's.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/TypeInfo.h"

// Data assets that list what the content tooling works from.

class Entity_EncryptKeyword_keyword : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        std::string label, type, value, comment;
    };

    static void Reflect(engine::Type<Entity_EncryptKeyword_keyword>& type);

    std::vector<Param> param;
};

class Entity_MasteringFileList_Target : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        std::string FileName, RomArchiveName;
    };

    static void Reflect(engine::Type<Entity_MasteringFileList_Target>& type);

    std::vector<Param> param;
};
