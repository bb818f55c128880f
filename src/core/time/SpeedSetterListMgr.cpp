/*
 * Keeps one list of receivers and one speed for each group, and passes a new speed on to the
 * group's receivers. The static methods of the manager look the group up in a shared service and
 * hand the work to its SpeedSetterList. An unknown group is logged and otherwise ignored. The
 * lists hold plain pointers, so a receiver must be removed before it dies.
 */
#include "core/time/SpeedSetterListMgr.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

using GROUP = SpeedSetterListMgr::GROUP;

struct Groups {
    std::array<SpeedSetterList, static_cast<size_t>(GROUP::NUM)> lists;
};

SpeedSetterList* FindGroup(GROUP group) {
    auto& lists = Engine::Service<Groups>().lists;
    const auto index = static_cast<size_t>(group);
    // The bound check also catches NUM, which as an index equals the size, and negative values,
    // which become huge when cast.
    return index < lists.size() ? &lists[index] : nullptr;
}

SpeedSetterList* FindGroupOrReport(GROUP group) {
    SpeedSetterList* const list = FindGroup(group);
    if (!list) Log::Warning("Keyが存在しません。group:{}", EnumName(group));
    return list;
}

}  // namespace

void SpeedSetterList::Add(ISpeedSetter* speedSetter) {
    if (!speedSetter) return Log::Warning("speedSetter Null");
    if (m_SpeedSetterList.Contains(speedSetter)) return Log::Warning("重複登録が行われようとしました。");
    m_SpeedSetterList.Add(speedSetter);
}

void SpeedSetterList::Remove(ISpeedSetter* speedSetter) {
    if (!speedSetter) return Log::Warning("speedSetter Null");
    m_SpeedSetterList.Remove(speedSetter);
}

void SpeedSetterList::SetSpeed(float speed) {
    // Stored before the receivers are told, so one that joins during the round is given the new
    // speed.
    m_Speed = speed;
    m_SpeedSetterList.ForEach([speed](ISpeedSetter& receiver) { receiver.SetSpeed(speed); });
}

void SpeedSetterList::Clear() {
    // The receivers keep the speed they were last given.
    m_Speed = DEFAULT_SPEED;
    while (!m_SpeedSetterList.Items().empty()) m_SpeedSetterList.Remove(m_SpeedSetterList.Items().front());
}

void SpeedSetterListMgr::AddSpeedSetter(GROUP group, ISpeedSetter* speedSetter) {
    SpeedSetterList* const list = FindGroupOrReport(group);
    if (!list) return;
    // Null is only skipped here, since Add logs it.
    if (speedSetter) speedSetter->SetSpeed(list->GetSpeed());
    list->Add(speedSetter);
}

void SpeedSetterListMgr::RemoveSpeedSetter(GROUP group, ISpeedSetter* speedSetter) {
    if (SpeedSetterList* const list = FindGroupOrReport(group)) list->Remove(speedSetter);
}

void SpeedSetterListMgr::SetSpeed(GROUP group, float speed) {
    SpeedSetterList* const list = FindGroup(group);
    // Looks the group up without the common report, so that the message can include the speed.
    if (!list) return Log::Warning("Keyが存在しません。group:{} speed:{}", EnumName(group), speed);
    list->SetSpeed(speed);
}

void SpeedSetterListMgr::Clear(GROUP group) {
    if (SpeedSetterList* const list = FindGroupOrReport(group)) list->Clear();
}

void SpeedSetterListMgr::AllClear() {
    Clear(GROUP::UI);
    Clear(GROUP::MODEL);
}

void SpeedSetterListMgr::Transfers(GROUP now, GROUP next, ISpeedSetter* speedSetter) {
    // Leaving comes first, so a transfer within one group is no duplicate; it moves the receiver
    // to the end.
    RemoveSpeedSetter(now, speedSetter);
    AddSpeedSetter(next, speedSetter);
}
