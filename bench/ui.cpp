// A busy screen, measured against the yardstick of one blended layer over the whole screen.

#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/base/Clocks.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

using namespace engine;

namespace {

// Builds screens under canvases of their own, which TimeFrame shows one at a time. The component
// types are registered in the constructor, before any of them is spawned by name.
class UiBench : public test::EngineTest {
public:
    using EngineTest::Spawn;

    UiBench() {
        RegisterEngineTypes();
        Screen::SetDrawing(true);
    }

    /// That many translucent pictures, each over the whole screen.
    Ref<SceneNode> MakeLayers(int count) {
        const Ref<SceneNode> canvas = test::MakeCanvas();
        // The 80 at the end of the colour is an alpha of 128 in 255, so each layer blends with
        // those below and none can be skipped as hidden.
        for (int i = 0; i < count; ++i)
            Spawn("{rect: {anchor: stretch}, Image: {sprite: UI/bg_night.png, color: '#FFFFFF80'}}", canvas);
        return canvas;
    }

    /// 300 images and 40 labels: a background, two bars, and cells of a frame, a picture and icons.
    Ref<SceneNode> MakeBusyScreen() {
        const Ref<SceneNode> canvas = test::MakeCanvas();
        Spawn("{rect: {anchor: stretch}, Image: {sprite: UI/bg_chart.png}}", canvas);
        for (const char* edge : {"top", "bottom"}) {
            Spawn(fmt::format(
                      "{{rect: {{anchor: {}-stretch, size: [0, 72]}}, Image: {{sprite: UI/ui_bar.png}}}}",
                      edge),
                  canvas);
        }
        // Room for 10 by 4 cells: ten of 112 with nine gaps of 8 take 1192 of the 1200, four of
        // 132 with three gaps take 552 of the 560.
        const Ref<SceneNode> grid = Spawn(
            "{rect: {size: [1200, 560]}, RectMask: {}, GridLayoutGroup: {cellSize: [112, 132], spacing: 8}}",
            canvas);
        const char* icons[] = {"star", "crown", "flag", "lock", "helm", "stamp", "dice", "belt"};
        // The count starts at 3 for the background and the two bars.
        for (int i = 0, images = 3; i < 40; ++i) {
            const Ref<SceneNode> cell = Spawn(fmt::format(R"(
                rect: {{}}
                Image: {{sprite: UI/ui_slot.png}}
                Button: {{}}
                children:
                  - {{rect: {{anchor: top-left, position: [8, -8], size: [64, 92]}}, Image: {{sprite: UI/ui_card_placeholder.png}}}}
                  - {{rect: {{anchor: bottom, size: [112, 32]}}, RichTextLabel: {{text: 星 No.{}, fontSize: 20, outlineColor: "#141A3C"}}}})",
                                                          i),
                                              grid);
            images += 2;
            // Tops the cell up with icons until the total reaches its share of the 297 remaining
            // images. For i = 0 the goal is 3 + 7 = 10, and with 5 already there 5 icons follow;
            // for i = 39 it is exactly 300. Taking the share from the running total spreads the
            // rounding, so cells get 5 or 6 icons.
            for (int k = 0; images < 3 + (i + 1) * 297 / 40; ++k, ++images) {
                Spawn(fmt::format("{{rect: {{anchor: top-right, position: [-8, {}], size: 16}}, Image: "
                                  "{{sprite: UI/icon_{}.png}}}}",
                                  -6 - 16 * k, icons[(i + k) % 8]),
                      cell);
            }
        }
        return canvas;
    }

    /// Seconds for one frame in which only `canvas` is shown.
    double TimeFrame(SceneNode& canvas) {
        // Showing and hiding stand outside the timed span, but layout or mesh work that the step
        // does for the newly shown canvas falls inside it. Hiding it again leaves the next screen
        // alone in its frame.
        canvas.SetActive(true);
        const double start = WallClock::Seconds();
        Step();
        Screen::Finish();
        const double seconds = WallClock::Seconds() - start;
        canvas.SetActive(false);
        return seconds;
    }

private:
    void TestBody() override {}
};

// Takes its own copy, so the caller's order survives the sorting. The list must not be empty; of
// 100 values it returns the one at index 50. Unlike a mean, it is hardly moved by a few slow
// frames.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The three screens take turns, so that a change of the machine's load touches all alike.
void BusyScreen(benchmark::State& state) {
    constexpr int kExtraLayers = 8;
    UiBench bench;
    // One layer and nine layers: subtracting their times cancels what any frame costs, and the
    // rest is the price of eight layers.
    const Ref<SceneNode> screens[] = {bench.MakeBusyScreen(), bench.MakeLayers(1),
                                      bench.MakeLayers(1 + kExtraLayers)};
    // New canvases are active, so this round also hides them all. Without it the first timed
    // frames would show several screens at once and include first-use work.
    for (SceneNode* screen : screens) bench.TimeFrame(*screen);

    std::vector<double> times[3];
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) times[i].push_back(bench.TimeFrame(*screens[i]));
        // Only the busy screen's frame is reported as the iteration's time; the other two serve
        // the counters.
        state.SetIterationTime(times[0].back());
    }
    // With medians of 5 ms for nine layers and 1 ms for one, a layer costs 0.5 ms, and a busy
    // screen of 6 ms counts as 12 layers.
    const double layer = (Median(times[2]) - Median(times[1])) / kExtraLayers;
    state.counters["layer_ms"] = layer * 1000.0;
    state.counters["cost_in_layers"] = Median(times[0]) / layer;
}
BENCHMARK(BusyScreen)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void ChangingALabel(benchmark::State& state) {
    UiBench bench;
    const Ref<Label> label =
        bench.Spawn("{rect: {size: [400, 200]}, RubyLabel: {autoSize: true}}")->GetComponent<Label>();
    int count = 0;
    for (auto _ : state) {
        // The growing number makes every text differ from the one before, so the label has real
        // work to do in each pass.
        label->SetText(fmt::format(
            "<r=せいざ>星座</r>のカードを{}<r=まい>枚</r>あつめた！ Well done, knight.", ++count));
        // Rebuilds the mesh at once, inside the timing; no frame is stepped here that could do it
        // later.
        label->ForceMeshUpdate();
    }
}
BENCHMARK(ChangingALabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
