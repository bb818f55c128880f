#pragma once

namespace qel {

/// FadeOut, FadeIn and FadeClear.
void RegisterFadeClips();

}  // namespace qel
