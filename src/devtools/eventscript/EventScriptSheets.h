#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/TypeInfo.h"

// Data assets imported from spreadsheets.

class Entity_EventScriptCharaParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
    };

    static void Reflect(engine::Type<Entity_EventScriptCharaParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptCharaPoseParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
    };

    static void Reflect(engine::Type<Entity_EventScriptCharaPoseParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptCharaPoseTexParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
        int eventScriptChara = 0;
        int eventScriptCharaPose = 0;
        std::string path;
    };

    static void Reflect(engine::Type<Entity_EventScriptCharaPoseTexParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptCharaAnimeParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
        std::string state_name;
    };

    static void Reflect(engine::Type<Entity_EventScriptCharaAnimeParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptEmotionParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
        std::string path;
    };

    static void Reflect(engine::Type<Entity_EventScriptEmotionParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptIllustParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
        std::string path;
    };

    static void Reflect(engine::Type<Entity_EventScriptIllustParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptMessageActionParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
    };

    static void Reflect(engine::Type<Entity_EventScriptMessageActionParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptMessageAnimeParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
        std::string state_name;
    };

    static void Reflect(engine::Type<Entity_EventScriptMessageAnimeParam>& type);

    std::vector<Param> param;
};

class Entity_EventScriptMessageBalloonParam : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int id = 0;
        std::string name;
        std::string develop_code;
        std::string path;
    };

    static void Reflect(engine::Type<Entity_EventScriptMessageBalloonParam>& type);

    std::vector<Param> param;
};

class Entity_BommoMode : public engine::Asset {
public:
    struct Param {
        static void Reflect(engine::Type<Param>& type);

        int ModeNo = 0;
        int LED18 = 0;
        int LED19 = 0;
        int LED20 = 0;
        int LED21 = 0;
        int LED22 = 0;
        int LED23 = 0;
        int LED24 = 0;
        int LED25 = 0;
        std::string Contents;
    };

    static void Reflect(engine::Type<Entity_BommoMode>& type);

    std::vector<Param> param;
};
