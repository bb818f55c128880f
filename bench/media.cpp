// What sound and video cost: a hero's film, the music, and the start of a voice.

#include <benchmark/benchmark.h>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/framework/FrameworkTest.h"

using namespace engine;
using QelEngineBase::QelPackageLoader;

namespace {

// Boots the application framework for each benchmark and loads clips through the package loader as
// the application does. It is built first in each function and so is destroyed last, after the
// clips and players in use.
class MediaBench : public test::FrameworkTest {
public:
    MediaBench() { Boot(); }

    using FrameworkTest::Step;

    // Waits for the load, takes the clip out and only then disposes of the handle. The null check
    // comes last, so the handle is released even when the load failed.
    template <class Handle>
    auto Take(const std::shared_ptr<Handle>& handle) {
        WaitFor(*handle);
        const auto clip = handle->GetSubstance();
        handle->Dispose();
        if (!clip) throw std::runtime_error("the sample content lacks a clip");
        return clip;
    }

    std::shared_ptr<VideoClip> Film() {
        return Take(
            QelPackageLoader::I()->LoadVideoAsync(ASSET_PATH("Videos/Henshin/henshin_vega.mp4", false)));
    }

private:
    void TestBody() override {}
};

/// The decoding thread's work for one frame.
void DecodeFilmFrame(benchmark::State& state) {
    MediaBench bench;
    const auto film = bench.Film();
    std::optional<VideoDecoder> decoder;
    // The first pass creates the decoder, and the end of the film replaces it with a new one from
    // the start. The loop then asks again, so a frame is ready whenever it ends; the film must
    // hold at least one.
    for (auto _ : state) {
        while (!decoder || !decoder->Next()) decoder.emplace(film->Input());
        benchmark::DoNotOptimize(decoder->Pixels(decoder->Width(), decoder->Height()));
    }
}

/// A whole drawn frame, with a film over the camera or without.
void DrawFrame(benchmark::State& state) {
    MediaBench bench;
    const auto player = SceneNode::Create("Player")->AddComponent<VideoPlayer>();
    player->SetTargetCamera(SceneNode::Create("Camera")->AddComponent<Camera>());
    player->SetClip(bench.Film());
    player->SetLooping(true);
    // Camera, player and clip are there in both runs and only Play differs, so the difference
    // between them is the cost of the film.
    if (state.range(0)) player->Play();
    Screen::SetDrawing(true);
    // A few untimed steps let the playback start.
    bench.Step(3);
    for (auto _ : state) {
        bench.Step();
        Screen::Finish();
    }
}

/// A frame that streams and mixes the music.
void StreamMusic(benchmark::State& state) {
    MediaBench bench;
    AudioOutput::Get().OpenLoopback();
    const auto source = SceneNode::Create("Music")->AddComponent<AudioSource>();
    source->SetClip(AssetLibrary::Get().LoadResource<AudioClip>("Sounds/BGM/PLOX/PLOX_BGM_0003"));
    // Looping keeps the music playing however many passes the benchmark chooses to run.
    source->SetLoop(true);
    source->Play();
    for (auto _ : state) {
        bench.Step();
        // Taking the mix is part of every timed pass.
        AudioOutput::Get().TakeMix();
    }
}

/// The main thread's work when the longest voice starts.
void LoadVoiceSamples(benchmark::State& state) {
    MediaBench bench;
    const auto voice = bench.Take(QelPackageLoader::I()->LoadAudioClipAsync(
        ASSET_PATH("Sounds/Voice/System/PLOX_VOICE_0031.wav", false)));
    // Unloading makes the next pass load the samples anew; its own cost is included in the time.
    for (auto _ : state) {
        voice->LoadSamples();
        voice->UnloadSamples();
    }
}

BENCHMARK(DecodeFilmFrame)->Unit(benchmark::kMillisecond);
// Real time, because work done on other threads would be missing from the main thread's processor
// time.
BENCHMARK(DrawFrame)->ArgName("film")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StreamMusic)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadVoiceSamples)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
