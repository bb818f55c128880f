/*
 * Declares a flow for playing stored videos, with its jobs and the binder of its scene objects.
 * FlowAwake fetches the binder, through which the dropdown is filled and later read.
 */
#pragma once

#include "core/flow/FlowBase.h"

class FlowMovieTestObjectBinder : public ObjectBinder {
public:
    // NUM is the slot count passed to the base, so new slots go before it.
    enum OBJECT_BINDER { DROP_DOWN, NUM };
    FlowMovieTestObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowMovieTestJob { INIT, LOAD, LOAD_WAIT, LOOP, VIDEO_LOOP, END, END_WAIT };

/// Plays a stored video, chosen by its identifier.
class FlowMovieTest : public FlowBase<FlowMovieTestJob> {
public:
    static void Reflect(engine::Type<FlowMovieTest>& type);

    void OnPlayVideo();

private:
    void FlowAwake() override { m_Binder = SceneObjectBinder<FlowMovieTestObjectBinder>(); }
    void FlowJob(JOBNO Jobno) override;
    void FillDropdown();
    void ShowCanvases(bool isShown);

    engine::Ref<FlowMovieTestObjectBinder> m_Binder;
    std::vector<std::string> m_VideoPathList;
};
