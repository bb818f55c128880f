/*
 * Implements the back end's file record over two sources: a package handle, whose state is asked
 * each time, or a clip that is already there. Clip hides the difference, and Length and Dispose
 * build on it.
 */
#include "sound/backend/SoundInfo.h"

#include <filesystem>

#include "content/QelPackageLoader.h"
#include "engine/media/AudioClip.h"

// Every caller shares this one record. It has neither handle nor clip, so its length is 0.
const std::shared_ptr<SoundInfoEngine>& SoundInfoEngine::Void() {
    static const auto placeholder = std::make_shared<SoundInfoEngine>(ASSET_PATH(), ID_ERROR);
    return placeholder;
}

SoundInfoEngine::SoundInfoEngine(const ASSET_PATH& path, int id)
    : SoundInfo(id, std::filesystem::path(path.Text()).filename(), path) {}

SoundInfoEngine::SoundInfoEngine(const ASSET_PATH& path, int id,
                                 std::shared_ptr<QelEngineBase::QelAudioClipInstance> inst)
    : SoundInfoEngine(path, id) {
    m_AudioClipInstance = std::move(inst);
}

SoundInfoEngine::SoundInfoEngine(const ASSET_PATH& path, int id, std::shared_ptr<engine::AudioClip> clip)
    : SoundInfoEngine(path, id) {
    m_AudioClip = std::move(clip);
    // A clip handed in needs no load, so the record is ready at once.
    m_IsLoadEnd = true;
}

bool SoundInfoEngine::IsLoadEnd() const {
    return m_AudioClipInstance ? m_AudioClipInstance->IsLoadEnd() : m_IsLoadEnd;
}

std::shared_ptr<engine::AudioClip> SoundInfoEngine::Clip() const {
    if (!m_AudioClipInstance) return m_AudioClip;
    return IsLoadEnd() ? m_AudioClipInstance->GetSubstance() : nullptr;
}

float SoundInfoEngine::Length() const {
    return Clip() ? Clip()->Length() : 0;
}

// The clip is fetched first, because it is reached through the handle. While a load is still
// running it is null, and only the handle is given up.
void SoundInfoEngine::Dispose() {
    if (const auto clip = Clip()) clip->UnloadSamples();
    if (m_AudioClipInstance) std::exchange(m_AudioClipInstance, nullptr)->Dispose();
    m_AudioClip = nullptr;
}
