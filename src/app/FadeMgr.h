#pragma once

/// Covers and reveals the screen. Each priority has a slot that remembers how far its fade has come.
class FadeMgr {
public:
    /// _ALL has a slot of its own, and in a question stands for every slot.
    enum class PRIO { _TOP, _BOTTOM, _BG_TOP, _BG_BOTTOM, _ALL, _NUM };
    /// The battle's cover is a picture, and always takes 0.2 seconds.
    enum class TYPE { _NORMAL, _BATTLE };
    enum class FADE_CTRL_JOBNO { INACTIVE, FADE_OUT, ACTIVE, FADE_IN };

    /// Before it, and after Dispose, nothing fades.
    static void Setup();
    static void Dispose();

    /// Being covered, or covered.
    static bool IsProd(PRIO prio);
    /// Being covered, or being revealed.
    static bool IsFadeRun(PRIO prio);

    /// Covers the screen in `timer` seconds. Ignored while any slot fades.
    static void FadeOutStart(PRIO prio, float timer, TYPE type = TYPE::_NORMAL);
    /// Takes the last fade-out's cover away, even if that has not finished.
    static void FadeInStart(PRIO prio, float timer);
};
