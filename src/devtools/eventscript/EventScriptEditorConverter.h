/*
 * Declares the records that an event-script editor works with, a read-only interface over lists of
 * them, and the converter that owns and fills those lists. The setters take rows of the lookup
 * tables and copy them into the record types declared here. The getters return references into the
 * converter, so these must not outlive it. Code that only reads can depend on the interface and
 * needs no setters.
 */
#pragma once

#include "devtools/eventscript/OuterEventScript.h"

// The converter fills this record and the ones below by position, so the member order is part of
// the contract: ID, Name, then the other fields in the order the setter lists them.
struct StructEventScriptChara {
    int ID = 0;
    std::string Name;
};

struct StructEventScriptCharaPause {
    int ID = 0;
    std::string Name;
};

// Ties a texture to a character and a pause by their IDs. The table row {2, "旅人_通常", 2, 1, ...}
// gives CharaID 2 and CharaPauseID 1.
struct StructEventScriptCharaPauseTex {
    int ID = 0;
    std::string Name;
    int CharaID = 0;
    // Takes the value of the row's PauseID, and must stay between CharaID and Path to receive it.
    int CharaPauseID = 0;
    std::string Path;
};

struct StructEventScriptEmotion {
    int ID = 0;
    std::string Name;
    std::string Path;
};

struct StructEventScriptBalloon {
    int ID = 0;
    std::string Name;
    // Not always a file path: the balloon table holds "なし" in row 0 and "NONE" in its other rows.
    std::string Path;
};

struct StructEventScriptAction {
    int ID = 0;
    std::string Name;
    std::string Path;
};

struct StructEventScriptIllust {
    int ID = 0;
    std::string Name;
    std::string Path;
};

struct StructEventScriptSound {
    int ID = 0;
    std::string Name;
    std::string Path;
};

/// What an event-script editor reads.
class IEventScriptEditorConverter {
public:
    // Virtual, so that deleting a converter through this interface also destroys its lists.
    virtual ~IEventScriptEditorConverter() = default;

    virtual const std::vector<StructEventScriptChara>& GetChara() const = 0;
    virtual const std::vector<StructEventScriptCharaPause>& GetCharaPause() const = 0;
    virtual const std::vector<StructEventScriptCharaPauseTex>& GetCharaPauseTex() const = 0;
    virtual const std::vector<StructEventScriptEmotion>& GetEmotion() const = 0;
    virtual const std::vector<StructEventScriptBalloon>& GetBalloon() const = 0;
    virtual const std::vector<StructEventScriptAction>& GetAction() const = 0;
    virtual const std::vector<StructEventScriptIllust>& GetIllust() const = 0;
    virtual const std::vector<StructEventScriptSound>& GetSound() const = 0;
};

/// Copies the lookup tables into the records of the editor. Reading an empty list logs an error.
class EventScriptEditorConverter : public IEventScriptEditorConverter {
public:
    // Replaces all eight lists, including any that was set by hand before.
    void SetAllData();

    // Like the setters below, this replaces the whole list and copies the rows, so the argument
    // need not live on after the call.
    void SetChara(const std::vector<OuterEventScriptChara::STR>& list);
    void SetCharaPause(const std::vector<OuterEventScriptCharaPause::STR>& list);
    void SetCharaPauseTex(const std::vector<OuterEventScriptCharaPauseTex::STR>& list);
    void SetEmotion(const std::vector<OuterEventScriptEmotion::STR>& list);
    void SetBalloon(const std::vector<OuterEventScriptBalloon::STR>& list);
    void SetAction(const std::vector<OuterEventScriptAction::STR>& list);
    void SetIllust(const std::vector<OuterEventScriptIllust::STR>& list);
    void SetSound(const std::vector<OuterEventScriptSound::STR>& list);

    // The getters neither load nor refill anything. On an empty list they log an error and return
    // it as it is.
    const std::vector<StructEventScriptChara>& GetChara() const override;
    const std::vector<StructEventScriptCharaPause>& GetCharaPause() const override;
    const std::vector<StructEventScriptCharaPauseTex>& GetCharaPauseTex() const override;
    const std::vector<StructEventScriptEmotion>& GetEmotion() const override;
    const std::vector<StructEventScriptBalloon>& GetBalloon() const override;
    const std::vector<StructEventScriptAction>& GetAction() const override;
    const std::vector<StructEventScriptIllust>& GetIllust() const override;
    const std::vector<StructEventScriptSound>& GetSound() const override;

private:
    // Empty until SetAllData or the matching setter runs, as are the other lists.
    std::vector<StructEventScriptChara> m_Chara;
    std::vector<StructEventScriptCharaPause> m_CharaPause;
    std::vector<StructEventScriptCharaPauseTex> m_CharaPauseTex;
    std::vector<StructEventScriptEmotion> m_Emotion;
    std::vector<StructEventScriptBalloon> m_Balloon;
    std::vector<StructEventScriptAction> m_Action;
    std::vector<StructEventScriptIllust> m_Illust;
    std::vector<StructEventScriptSound> m_Sound;
};
