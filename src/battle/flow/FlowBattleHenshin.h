#pragma once

#include "battle/flow/BattleFlowBase.h"
#include "battle/flow/HeroVideo.h"

class FlowBattleHenshinObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER { NUM = 3 };
    FlowBattleHenshinObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowBattleHenshinJob { INIT, LOAD, LOAD_WAIT, START, LOOP, END, END_WAIT };

/// Plays the hero's transformation video, and leaves the screen covered.
class FlowBattleHenshin : public BattleFlowBase<FlowBattleHenshinJob> {
public:
    FlowBattleHenshin();

private:
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;

    void StartVideo();
    void RestartMusic();

    HeroVideo m_Video;
    float m_BGM_Volume = 0.0f;  ///< Before the video.
};
