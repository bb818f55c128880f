#pragma once

#include "ui2d/widget/Base2D.h"

/// The widget form of the screens' panels. Its events are for its owner to call; the framework calls none.
class CockpitBase : public Base2D {
public:
    virtual void OnLoadEvent(uint32_t /*LoadFlow*/) { Load(); }
    virtual bool OnLoading() { return !IsLoadEndTex(); }
    virtual void OnJustLoadEndEvent() {}
    virtual void OnLoadEndEvent(float /*ws*/) {}
    virtual void Dispose() { ReleaseTex(); }

    /// Neither coming in nor going out. It hides Base2D's rule, which IsProdEnd2D still follows.
    bool IsProdEnd() const { return GetNowJob() != m_Job_In && GetNowJob() != m_Job_Out; }
};
