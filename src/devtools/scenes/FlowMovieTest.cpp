/*
 * Drives a scene that lists the video identifiers in a dropdown and plays the chosen one. The jobs
 * run from INIT through LOAD to LOOP, which waits for OnPlayVideo. That handler starts the video,
 * hides the canvases and switches to VIDEO_LOOP, which shows them again and goes back to LOOP once
 * the video has ended.
 */
#include "devtools/scenes/FlowMovieTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "presentation/camera/MasterCameraManager.h"
#include "sound/video/QelVideoMgr.h"

void FlowMovieTest::Reflect(engine::Type<FlowMovieTest>& type) {
    type.Base<FlowBaseSeal>();
    type.Method("OnPlayVideo", &FlowMovieTest::OnPlayVideo);
}

void FlowMovieTest::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: MasterCameraManager::I()->SetActive(true); return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD: FillDropdown(); return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT: return ChangeJob(JOBNO::LOOP);
        case JOBNO::VIDEO_LOOP:
            // Returning without ChangeJob keeps the flow in this job, so the test is made again.
            if (QelVideoMgr::I()->IsPlaying()) return;
            ShowCanvases(true);
            QelVideoMgr::I()->Stop();
            return ChangeJob(JOBNO::LOOP);
        case JOBNO::END: return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::LOOP:
        case JOBNO::END_WAIT: return;
    }
}

void FlowMovieTest::FillDropdown() {
    for (int id = 0; id <= static_cast<int>(qel::VideoID::NULL_ID); ++id) {
        m_VideoPathList.push_back(engine::EnumName(static_cast<qel::VideoID>(id)));
    }
    const auto dropdown = m_Binder->Get<engine::Dropdown>(FlowMovieTestObjectBinder::DROP_DOWN);
    dropdown->ClearOptions();
    // The options are in the order of m_VideoPathList, so OnPlayVideo can use the dropdown's value
    // as an index into it.
    dropdown->AddOptions(m_VideoPathList);
}

void FlowMovieTest::OnPlayVideo() {
    if (QelVideoMgr::I()->IsPlaying()) return;
    const int selected = m_Binder->Get<engine::Dropdown>(FlowMovieTestObjectBinder::DROP_DOWN)->Value();
    QelVideoMgr::I()->Play(engine::ParseEnum<qel::VideoID>(m_VideoPathList.at(selected)).value(), 1280, 720,
                           false);
    ShowCanvases(false);
    ChangeJob(JOBNO::VIDEO_LOOP);
}

void FlowMovieTest::ShowCanvases(bool isShown) {
    for (const auto& canvas : FlowCanvasList()) canvas->Node()->SetActive(isShown);
}
