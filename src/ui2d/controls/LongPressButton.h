#pragma once

#include "engine/base/Clocks.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

/// Fires its event again and again while it is held, or else once for a click.
class LongPressButton : public engine::Component, public engine::PressHandler {
public:
    static void Reflect(engine::Type<LongPressButton>& type) {
        type.Field("_event", &LongPressButton::_event);
        type.Field("_longPressTime", &LongPressButton::_longPressTime);
        type.Field("_invokeInterval", &LongPressButton::_invokeInterval);
    }

    void OnPointerDown(const engine::PointerEvent&) override {
        _waitTime = _longPressTime;
        _isPressing = true;
        _isInvokedEvent = false;
    }
    void OnPointerUp(const engine::PointerEvent&) override { _isPressing = false; }
    void OnPointerClick(const engine::PointerEvent&) override {
        if (!_isInvokedEvent) _event.Invoke();
    }

    engine::BoundEvent<> _event;

private:
    void OnUpdate() override {
        if (!_isPressing || (_waitTime -= engine::FrameClock::Delta()) > 0.0f) return;
        _isInvokedEvent = true;
        _waitTime = _invokeInterval;
        _event.Invoke();
    }
    /// The release does not reach a disabled handler.
    void OnDisable() override { _isPressing = false; }

    float _longPressTime = 0.3f;  ///< Seconds until the first repeat.
    float _invokeInterval = 0.0f;
    float _waitTime = 0.0f;
    bool _isPressing = false;
    bool _isInvokedEvent = false;
};
