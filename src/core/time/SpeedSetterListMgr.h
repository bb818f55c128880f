#pragma once

#include "engine/base/LiveList.h"

/// Something that follows a group's playback speed. It leaves the group before it is destroyed.
class ISpeedSetter {
public:
    virtual void SetSpeed(float speed) = 0;

protected:
    ~ISpeedSetter() = default;
};

/// One speed and those who follow it, in the order in which they joined.
class SpeedSetterList {
public:
    static constexpr float DEFAULT_SPEED = 1.0f;

    /// A null receiver, or one that is already listed, is logged and refused.
    void Add(ISpeedSetter* speedSetter);
    void Remove(ISpeedSetter* speedSetter);
    void SetSpeed(float speed);
    float GetSpeed() const { return m_Speed; }
    /// Back to the default speed and no receivers; they are not told.
    void Clear();

private:
    float m_Speed = DEFAULT_SPEED;
    engine::LiveList<ISpeedSetter> m_SpeedSetterList;
};

class SpeedSetterListMgr {
public:
    enum class GROUP { UI, MODEL, NUM };

    /// The receiver is given the group's speed at once.
    static void AddSpeedSetter(GROUP group, ISpeedSetter* speedSetter);
    static void RemoveSpeedSetter(GROUP group, ISpeedSetter* speedSetter);
    static void SetSpeed(GROUP group, float speed);
    static void Clear(GROUP group);
    static void AllClear();
    static void Transfers(GROUP now, GROUP next, ISpeedSetter* speedSetter);
};
