// What the card reader's decoding step costs on a new 1280 x 720 frame, database lookups included.

#include <benchmark/benchmark.h>

#include <random>

#include "cards/database/CardListDBMgr.h"
#include "cards/scan/CmnCardScanScript.h"
#include "engine/device/CameraDeck.h"
#include "support/framework/ApplicationTest.h"

using namespace engine;
using SCAN_MODE = CmnCardScanScript::SCAN_MODE;

namespace {

// A test fixture that the benchmark builds itself, with no test runner; the empty TestBody makes
// the class concrete. Watch does the whole untimed set-up and hands back a reader that belongs to
// the spawned scene, so the fixture must outlive the reference.
class ReaderBench : public test::ApplicationTest {
public:
    /// `grain` is the sensor's noise, in levels of 255 to either side.
    CmnCardScanScript& Watch(SCAN_MODE mode, const std::vector<std::string>& codes, int grain) {
        Boot();
        CardListDBMgr::I()->SetUpDB();
        std::vector<std::filesystem::path> pictures;
        for (const std::string& code : codes) pictures.push_back(Photograph(code, grain));
        // The pictures must be in the deck before CameraIn starts the reader, or the steps after
        // it would have no cards to show.
        CameraDeck::Get().Show(pictures);

        CmnCardScanScript& reader =
            *Spawn("{name: Reader, CmnCardScanScript: {}}")->GetComponent<CmnCardScanScript>();
        reader.SetScanMode(mode);
        reader.CameraIn();
        Step(4);
        return reader;
    }

private:
    void TestBody() override {}

    std::filesystem::path Photograph(const std::string& code, int grain) {
        Bitmap picture = Bitmap::Decode(ReadFile(CameraDeck::PictureOf(code)).value());
        // The fixed seed gives every run the same noise, so timings of different runs compare.
        std::mt19937 random(1);
        // The range must not be reversed, so `grain` may not be negative; 0 gives a noise of 0
        // throughout and leaves the picture as it was.
        std::uniform_int_distribution noise(-grain, grain);
        for (Color32& pixel : picture.Pixels()) {
            // The sum is an int and is clamped before it is narrowed to a byte: 250 with a noise
            // of 20 gives 255, where 270 would wrap to 14.
            for (uint8_t* level : {&pixel.r, &pixel.g, &pixel.b})
                *level = std::clamp(*level + noise(random), 0, 255);
        }
        // A code may carry a folder, which filename() drops: "deck/table" is saved as table.png
        // directly in the data folder.
        const std::filesystem::path file =
            m_DataFolder / std::filesystem::path(code + ".png").filename().string();
        picture.SavePng(file);
        return file;
    }
};

void DecodingStep(benchmark::State& state, SCAN_MODE mode, const std::vector<std::string>& codes,
                  bool hasCards) {
    ReaderBench bench;
    CmnCardScanScript& reader = bench.Watch(mode, codes, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        reader.SetScanMode(mode);  // The frame counts as new again.
        reader.BarcodeScanUpdate();
    }
    // Checked once, after the loop, so it speaks for the last decoding. The empty table must fail
    // to decode as surely as the cards must succeed.
    if (reader.IsBarcodeSuccess() != hasCards) state.SkipWithError("the cards were misread");
}

void CleanAndGrainy(benchmark::internal::Benchmark* bench) {
    bench->ArgName("grain")->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DecodingStep, NoCard, SCAN_MODE::SINGLE, {"deck/table"}, false)->Apply(CleanAndGrainy);
BENCHMARK_CAPTURE(DecodingStep, OneCard, SCAN_MODE::SINGLE, {"OR1001"}, true)->Apply(CleanAndGrainy);
BENCHMARK_CAPTURE(DecodingStep, TwoCards, SCAN_MODE::DOUBLE, {"OR1001", "OR1010"}, true)
    ->Apply(CleanAndGrainy);

}  // namespace

BENCHMARK_MAIN();
