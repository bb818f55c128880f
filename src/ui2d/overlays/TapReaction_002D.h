#pragma once

#include "ui2d/widget/Base2D.h"

/// A ripple under the finger. It hides itself when the animator leaves its one state.
class TapReaction_002D : public Base2D {
public:
    static constexpr int BASE_LAYER = 0;

    void SetPos(float pos_x, float pos_y) { Base2D::SetPos({pos_x, pos_y, 0.0f}); }

private:
    void InitOriginal() override { AddAnimatorState("IN", "Base Layer.TapReaction_00"); }
    void InOriginal() override;
    void Job_In() override;
};
