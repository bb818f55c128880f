/*
 * Fetches the battle state from the application root, and stacks interface cameras on a base
 * camera or takes this scene's own off; without either camera, both calls do nothing.
 */
#include "battle/flow/BattleFlowBase.h"

#include "app/GameArchive.h"
#include "ui2d/layers/QelPipelineCameraUtil.h"

void BattleSubFlow::TakeBattleMgr() {
    m_BattleMgr = &GameArchive::I()->BattleMgr();
}

void BattleSubFlow::AddUICamera(engine::Camera* baseCamera) const {
    if (baseCamera && m_UICamera) QelEngineBase::QelPipelineCameraUtil::AddFindUISetCamera(baseCamera);
}

void BattleSubFlow::RemoveUICamera(engine::Camera* baseCamera) const {
    if (baseCamera && m_UICamera) QelEngineBase::QelPipelineCameraUtil::RemoveCamera(baseCamera, m_UICamera);
}
