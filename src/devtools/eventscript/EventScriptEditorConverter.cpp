/*
 * Copies the fixed OuterEventScript tables into the converter's own record lists and hands those
 * lists out by reference. SetAllData pulls in all eight tables, while a single Set call replaces
 * one list alone. Two templates do the shared work: Fill rebuilds a list from rows, and Checked
 * logs an error for an empty list before returning it. The lists start empty, so SetAllData or the
 * matching setter has to run before a getter gives any records.
 */
#include "devtools/eventscript/EventScriptEditorConverter.h"

#include "engine/base/Log.h"

namespace {

/// A record is made of its row's ID and name, and then these fields.
template <class Record, class Row, class... Field>
void Fill(std::vector<Record>& records, const std::vector<Row>& rows, Field Row::*... fields) {
    // Clearing first makes a repeated call replace the records instead of appending them a second
    // time.
    records.clear();
    // The braces fill the record by position, so `fields` must follow the order in which the
    // record declares its members after Name. With &Row::Path alone, the row {1, "Normal", "NONE"}
    // becomes a record with ID 1, Name "Normal" and Path "NONE".
    for (const Row& row : rows) records.push_back({row.ID, row.Name, row.*fields...});
}

// An empty list is logged on each read and still returned, so a caller must cope with zero
// records. The reference points at the converter's own member: a later Set call for that list
// changes its content and invalidates iterators into it.
template <class Record>
const std::vector<Record>& Checked(const std::vector<Record>& records, std::string_view recordName) {
    if (records.empty()) engine::Log::Error("{} データがありません。", recordName);
    return records;
}

}  // namespace

// May be called again to start afresh, as each setter clears its list before copying.
void EventScriptEditorConverter::SetAllData() {
    SetChara(OuterEventScriptChara::DataList());
    SetCharaPause(OuterEventScriptCharaPause::DataList());
    SetCharaPauseTex(OuterEventScriptCharaPauseTex::DataList());
    SetEmotion(OuterEventScriptEmotion::DataList());
    SetBalloon(OuterEventScriptBalloon::DataList());
    SetAction(OuterEventScriptAction::DataList());
    SetIllust(OuterEventScriptIllust::DataList());
    SetSound(OuterEventScriptSound::DataList());
}

void EventScriptEditorConverter::SetChara(const std::vector<OuterEventScriptChara::STR>& list) {
    // No field pointers are passed, because this record has just the ID and the name.
    Fill(m_Chara, list);
}

void EventScriptEditorConverter::SetCharaPause(const std::vector<OuterEventScriptCharaPause::STR>& list) {
    Fill(m_CharaPause, list);
}

void EventScriptEditorConverter::SetCharaPauseTex(
    const std::vector<OuterEventScriptCharaPauseTex::STR>& list) {
    using Row = OuterEventScriptCharaPauseTex::STR;
    // PauseID lands in the record's CharaPauseID by position, not by name. Swapping the two ID
    // pointers would still compile, since both are int, and would mix up the columns.
    Fill(m_CharaPauseTex, list, &Row::CharaID, &Row::PauseID, &Row::Path);
}

void EventScriptEditorConverter::SetEmotion(const std::vector<OuterEventScriptEmotion::STR>& list) {
    Fill(m_Emotion, list, &OuterEventScriptEmotion::STR::Path);
}

void EventScriptEditorConverter::SetBalloon(const std::vector<OuterEventScriptBalloon::STR>& list) {
    Fill(m_Balloon, list, &OuterEventScriptBalloon::STR::Path);
}

void EventScriptEditorConverter::SetAction(const std::vector<OuterEventScriptAction::STR>& list) {
    Fill(m_Action, list, &OuterEventScriptAction::STR::Path);
}

void EventScriptEditorConverter::SetIllust(const std::vector<OuterEventScriptIllust::STR>& list) {
    Fill(m_Illust, list, &OuterEventScriptIllust::STR::Path);
}

void EventScriptEditorConverter::SetSound(const std::vector<OuterEventScriptSound::STR>& list) {
    Fill(m_Sound, list, &OuterEventScriptSound::STR::Path);
}

const std::vector<StructEventScriptChara>& EventScriptEditorConverter::GetChara() const {
    return Checked(m_Chara, "StructEventScriptChara");
}

const std::vector<StructEventScriptCharaPause>& EventScriptEditorConverter::GetCharaPause() const {
    return Checked(m_CharaPause, "StructEventScriptCharaPause");
}

const std::vector<StructEventScriptCharaPauseTex>& EventScriptEditorConverter::GetCharaPauseTex() const {
    return Checked(m_CharaPauseTex, "StructEventScriptCharaPauseTex");
}

const std::vector<StructEventScriptEmotion>& EventScriptEditorConverter::GetEmotion() const {
    return Checked(m_Emotion, "StructEventScriptEmotion");
}

const std::vector<StructEventScriptBalloon>& EventScriptEditorConverter::GetBalloon() const {
    return Checked(m_Balloon, "StructEventScriptBalloon");
}

const std::vector<StructEventScriptAction>& EventScriptEditorConverter::GetAction() const {
    return Checked(m_Action, "StructEventScriptAction");
}

const std::vector<StructEventScriptIllust>& EventScriptEditorConverter::GetIllust() const {
    return Checked(m_Illust, "StructEventScriptIllust");
}

const std::vector<StructEventScriptSound>& EventScriptEditorConverter::GetSound() const {
    return Checked(m_Sound, "StructEventScriptSound");
}
