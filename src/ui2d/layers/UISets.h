/*
 * Turns one table into the classes of the named layers. Each row gives a name, a depth and the
 * kinds of camera and canvas; DECLARE_UI_SET expands it here, and RegisterLayerTypes expands it
 * again to register the results. The row Fade, for example, makes Camera_Fade, a LayerCamera at
 * depth 65, with Canvas_Fade and UISet_Fade. Behaviour comes from the kinds, as the made classes
 * add only the depth, which the canvas later takes from its camera as sorting order. A name may
 * begin with a digit, as 2DBG does, because it is only ever pasted behind a prefix.
 */
#pragma once

#include "ui2d/layers/LayerKinds.h"

/// The named screen layers. A row makes the classes UISet_<Set>, Camera_<Set> and Canvas_<Set>; a scene uses
/// them through the template assets/library/Layers/UISet_<Set>.
// clang-format off
#define FOR_EACH_UI_SET(ROW) \
    ROW(2DBG,                       DEFAULT_3D,        LayerCamera,    CameraBoundCanvas) \
    ROW(DepthClear,                 BACKBUFF_CLEAR,    ClearingCamera, LayerCanvas) \
    ROW(Render3D,                   RENDER_3D,         LayerCamera,    WideCanvas) \
    ROW(2DViewer,                   DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(Chara2DTest,                DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(CheckResources,             DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(DrawingTest,                DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(EffectViewer,               DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(Experiment,                 DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(ModelViewer,                DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattle,                DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleCardScan,        DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleEnemyEntry,      DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleHenshin,         DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleNormalAttack,    DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleResult,          DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleRushAttack,      DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleSpAttack,        DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneBattleStart,           DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneCarBinderListFilter,   DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneCardBinder,            DEFAULT_2D,        LayerCamera,    CameraBoundCanvas) \
    ROW(SceneCardBinderAchievement, DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneCardBinderBattle,      DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneCardBinderCardList,    DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneCardBinderListFilter,  DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneCardBinderScan,        DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneDownload,              DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneLogo,                  DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneResourceCheckTool,     DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneResult,                DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneScanTest,              DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneTitle,                 DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneTitleMobile,           DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SoundCheck,                 DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(WebViewTest,                DEFAULT_2D,        LayerCamera,    LayerCanvas) \
    ROW(SceneScan,                  DEFAULT_2D_INPUT,  LayerCamera,    LayerCanvas) \
    ROW(SceneBattleMobile,          DEFAULT_2D_TOP,    LayerCamera,    LayerCanvas) \
    ROW(Fade,                       DEFAULT_2D_TOP,    LayerCamera,    LayerCanvas) \
    ROW(GameViewMask,               GAME_VIEW_MASK,    LayerCamera,    MaskCanvas) \
    ROW(GameViewMaskNoRes,          GAME_VIEW_MASK,    LayerCamera,    MaskCanvas)
// clang-format on

// The kinds are class names, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DECLARE_UI_SET(Set, Depth, CameraKind, CanvasKind)  \
    class Camera_##Set final : public CameraKind {          \
    public:                                                 \
        Camera_##Set() : CameraKind(CAMERA_DEPTH::Depth) {} \
    };                                                      \
    class Canvas_##Set final : public CanvasKind {};        \
    class UISet_##Set final : public QelEngineBase::QelUISetHelper {};
// NOLINTEND(bugprone-macro-parentheses)
FOR_EACH_UI_SET(DECLARE_UI_SET)
#undef DECLARE_UI_SET

/// A layer that is only a camera.
class Camera_ModelDisp final : public ModelCamera {
public:
    // Depth 21 puts it just above the clearing layer at 20 and below the 2D layers, which start at
    // 45. Camera_Render3D has the same depth, so in a base camera's stack the two keep the order
    // in which they were added. With no canvas or set of its own, this class does not fit a table
    // row and is declared by hand.
    Camera_ModelDisp() : ModelCamera(CAMERA_DEPTH::RENDER_3D) {}
};

// A new table row is registered without further work, because the function expands the same table.
// A class written by hand, like Camera_ModelDisp, has to be added to its list as well. The kinds
// in between, such as LayerCamera and LayerCanvas, are not registered themselves; only the shared
// helpers and the final classes are.
void RegisterLayerTypes();
