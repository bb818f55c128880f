/*
 * Times a packed table of 7288 asset paths: opening it from its file, and looking up its last
 * path. LargeTable generates the file in a temporary folder before the timing starts, and the
 * persistent folder points to a second one. PathAt derives a path from its index alone, so a
 * lookup can rebuild the exact text that was stored.
 */
#include <benchmark/benchmark.h>

#include "content/tables/QelPartialStringPacker.h"
#include "devtools/build/QelPartialStringPackerGenerator.h"
#include "support/EngineTest.h"

namespace {

using QelEngineBase::QelPartialStringPacker;

constexpr int kPathCount = 7288;

std::string PathAt(int index) {
    // Folder names vary from 4 to 27 letters: index 7287 leaves 15 when divided by 24 and gets 19.
    return fmt::format("2D/Textures/Cmn2D/{}/picture_{}.png", std::string(4 + index % 24, 'F'), index);
}

/// A table as large as that of a full card game.
struct LargeTable {
    LargeTable() {
        engine::Folders::Current().persistent = persistent.Path();
        std::vector<std::string> paths;
        for (int i = 0; i < kPathCount; ++i) paths.push_back(PathAt(i));
        QelEngineBaseEditor::QelPartialStringPackerGenerator::Generate("", file, "", paths);
    }

    // Members are initialised in this order and before the constructor's body, so `shipped` must
    // stand ahead of `file`, which is built from it.
    test::TemporaryFolder shipped, persistent;
    std::string file = shipped / "paths.psp";
};

/// With the copy into the persistent folder.
void OpenPathTable(benchmark::State& state) {
    const LargeTable table;
    for (auto _ : state) {
        if (QelPartialStringPacker(table.file).Length() != kPathCount)
            state.SkipWithError("entries are missing");
    }
}
BENCHMARK(OpenPathTable)->Unit(benchmark::kMillisecond)->UseRealTime();

void FindLastPath(benchmark::State& state) {
    const LargeTable table;
    // Opened once, outside the loop, so that the search alone is timed.
    QelPartialStringPacker reader(table.file);
    const std::string last = PathAt(kPathCount - 1);
    for (auto _ : state) benchmark::DoNotOptimize(reader.IndexOf(last));
}
BENCHMARK(FindLastPath)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
