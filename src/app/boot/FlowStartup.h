/*
 * Declares the startup flow, its job sequence and the slots by which it finds its scene objects.
 * FlowStart fills the references from the binder, FlowJob steps through FlowStartupJob, and
 * FlowUpdate works only on the loading icon and its timer.
 */
#pragma once

#include "core/flow/FlowBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class FlowStartupObjectBinder : public ObjectBinder {
public:
    // The values are slot numbers counted from 0, so NUM, being last, equals the number of slots,
    // 15. An entry inserted in the middle renumbers those after it.
    enum OBJECT_BINDER {
        TEXT_L,
        TEXT_R,
        TEXT_BACKUP_MSG,
        TEXT_NOTICE,
        TEXT_NOTICE_SLIDER,
        LOADING_PARENT,
        LOADING_ICON,
        // For a cabinet's network service.
        NETWORK_MESSAGE_0,
        NETWORK_MESSAGE_1,
        NETWORK_MESSAGE_2,
        NETWORK_MESSAGE_3,
        NETWORK_MESSAGE_4,
        NETWORK_PROGRESS_0,
        NETWORK_PROGRESS_1,
        NETWORK_PROGRESS_2,
        NUM
    };
    FlowStartupObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowStartupJob { INIT, LOAD, LOAD_WAIT, END, END_WAIT };

/// Where a cabinet shows its self-check. Here it goes on to the title at once. It does not load the common
/// resources, for which the title waits.
class FlowStartup : public FlowBase<FlowStartupJob> {
public:
    static constexpr float SELF_CHECK_RESULT_TIME = 3.0f;  ///< Seconds.

    enum class SELF_CHECK_TYPE {
        IO,
        BACKUP,
        DISPENSER,
        CODE_READER,
        IC,
        COIN_JAM,
        NETWORK,
        UPDATER,
        MACHINE_NUMBER,
        NUM
    };

    struct SelfCheckItem {
        enum class STATUS { NONE, CHECK, OK, NG, UNUSE };

        std::string name;
        STATUS status = STATUS::NONE;
    };

private:
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowUpdate() override;

    // Null when the scene has no such binder; the references below then stay null too.
    engine::Ref<FlowStartupObjectBinder> m_Binder;
    engine::Ref<engine::Text> m_TextFormL;
    engine::Ref<engine::Text> m_TextFormR;
    engine::Ref<engine::Text> m_TextFormBackupMsg;
    engine::Ref<engine::Text> m_TextFormNotice;
    engine::Ref<engine::Slider> m_SliderNotice;
    engine::Ref<engine::SceneNode> m_LoadingParent;
    engine::Ref<engine::SceneNode> m_TransformLoadingIcon;
    // Seconds gathered towards the icon's next notch. TurnSpinner both reads and advances it.
    float m_LoadingIconTimer = 0.0f;
    std::vector<std::string> m_TextStrL;
    std::vector<std::string> m_TextStrR;
};
