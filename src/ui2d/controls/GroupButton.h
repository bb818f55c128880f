/*
 * Spreads the button's colour tint to a list of further images: the base makes its own transition
 * first, then each image fades to the same tint.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// A button whose tint reaches several images.
class GroupButton : public engine::Button {
public:
    static void Reflect(engine::Type<GroupButton>& type) {
        type.Base<engine::Button>();
        type.Field("m_Images", &GroupButton::m_Images);
    }

private:
    void DoStateTransition(State state, bool instant) override {
        Button::DoStateTransition(state, instant);
        if (!Node()->ActiveInHierarchy() || GetTransition() != Transition::ColorTint) return;
        for (engine::Image* image : m_Images) {
            // Empty slots are skipped, and an instant change uses a fade of 0 seconds.
            if (image) image->CrossFadeTint(TintOf(state), instant ? 0.0f : Colors().fadeDuration);
        }
    }

    std::vector<engine::Ref<engine::Image>> m_Images;
};
