#pragma once

#include "cards/CardEnums.h"
#include "content/ASSET_PATH.h"

/// Loads one of a hero's videos into the video player, or else the fallback hero's, or else none.
class HeroVideo {
public:
    using PathOf = ASSET_PATH (*)(CHAR_NO);

    explicit HeroVideo(PathOf pathOf) : m_PathOf(pathOf) {}

    void Load(CHAR_NO charNo);
    /// Call it in each frame until it gives true.
    bool UpdateLoad();

    /// Plays whichever video was loaded last. Without one, nothing is ever playing.
    static void Play();

private:
    PathOf m_PathOf;
    bool m_HasPath = false;
    bool m_IsFallback = false;
};
