/*
 * Declares eight lookup tables of one shape: a struct with a nested row type STR and a static
 * DataList that returns the rows. The row types are unrelated even where their members agree, so a
 * list of one cannot be passed for another. Callers share one constant table and must copy it to
 * change anything.
 */
#pragma once

#include <string>
#include <vector>

// The fixed choices that an event-script editor offers. IDs count from 0, and row 0 is "none".

struct OuterEventScriptChara {
    // The tables are written as braced rows, so the member order here is their column order.
    struct STR {
        int ID = 0;
        std::string Name;
    };
    static const std::vector<STR>& DataList();
};

struct OuterEventScriptCharaPause {
    struct STR {
        int ID = 0;
        std::string Name;
    };
    static const std::vector<STR>& DataList();
};

struct OuterEventScriptCharaPauseTex {
    struct STR {
        int ID = 0;
        std::string Name;
        // An ID from OuterEventScriptChara, with 0 for its "none" row.
        int CharaID = 0;
        // An ID from OuterEventScriptCharaPause, such as 1 for 通常.
        int PauseID = 0;
        std::string Path;
    };
    static const std::vector<STR>& DataList();
};

struct OuterEventScriptEmotion {
    struct STR {
        int ID = 0;
        std::string Name;
        std::string Path;
    };
    static const std::vector<STR>& DataList();
};

struct OuterEventScriptBalloon {
    struct STR {
        int ID = 0;
        std::string Name;
        std::string Path;
    };
    static const std::vector<STR>& DataList();
};

struct OuterEventScriptAction {
    struct STR {
        int ID = 0;
        std::string Name;
        std::string Path;
    };
    static const std::vector<STR>& DataList();
};

struct OuterEventScriptIllust {
    struct STR {
        int ID = 0;
        std::string Name;
        std::string Path;
    };
    static const std::vector<STR>& DataList();
};

struct OuterEventScriptSound {
    struct STR {
        int ID = 0;
        std::string Name;
        std::string Path;
    };
    static const std::vector<STR>& DataList();
};
