#pragma once

#include <cmath>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioOutput.h"
#include "sound/SoundManager.h"
#include "sound/backend/SoundSystemEngine.h"
#include "support/Media.h"
#include "support/framework/FrameworkTest.h"

/// The booted framework with the sample content, whose sound is mixed into memory.
class SoundTest : public test::FrameworkTest {
protected:
    using SoundManager = QelEngineBase::SoundManager;

    void SetUp() override {
        engine::AudioOutput::Get().OpenLoopback();
        Boot();
        m_BackEnd = SoundSystemEngine::CreateInstance();
        SoundManager::Create(m_BackEnd);
        engine::Engine::Get().AddStep(engine::FrameStage::Update, [] { Sound().Update(); });
    }

    static SoundManager& Sound() { return *SoundManager::I(); }

    std::vector<float> Mix(int frames) {
        engine::AudioOutput::Get().TakeMix();
        Step(frames);
        return engine::AudioOutput::Get().TakeMix();
    }

    std::shared_ptr<engine::AudioClip> ClipOf(int soundNo);
    /// Downloads a bundle in place of the one that holds `listed`. Its one file has that name, and
    /// `extension`.
    void ReplaceBundle(const ASSET_PATH& listed, const char* extension, engine::Bytes file);

    /// The volume at which `mix` holds the clip from `firstFrame` on. Other sounds hardly count.
    static float VolumeOf(const engine::AudioClip& clip, const std::vector<float>& mix,
                          size_t firstFrame = 0) {
        const size_t start = firstFrame * engine::kAudioRate / 30;
        engine::AudioClip::Samples samples;
        for (engine::AudioDecoder decoder(clip.Input()); samples.size() < start + mix.size() / 2;) {
            if (!decoder.Read(samples)) break;
        }
        double product = 0;
        double energy = 0;
        for (size_t i = 0; i < mix.size() / 2; ++i) {
            const double sample = samples[(start + i) % samples.size()].left / 32768.0;
            product += sample * mix[i * 2];
            energy += sample * sample;
        }
        return static_cast<float>(product / energy);
    }

    static bool IsSilent(const std::vector<float>& mix) {
        return std::ranges::all_of(mix, [](float sample) { return std::abs(sample) < 1e-4f; });
    }

    engine::Ref<SoundSystemBase> m_BackEnd;
};
