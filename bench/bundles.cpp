// What a bundle costs as the application opens it: the largest shipped one, read from its file, deciphered
// with the content password and opened by the bundle loader; and one of its assets, loaded through a handle.

#include <benchmark/benchmark.h>

#include <fstream>

#include "content/loader/QelAssetBundleLoader.h"
#include "content/tables/QelAssetBundleTable.h"
#include "engine/render/Texture.h"
#include "support/framework/FrameworkTest.h"

using namespace engine;
using namespace QelEngineBase;
namespace fs = std::filesystem;

namespace {

/// Of this process, in MB: "VmRSS" now, or "VmHWM", the most since the last ResetPeak.
double ResidentMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0.0;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

class BundleBench : public test::FrameworkTest {
public:
    BundleBench() {
        Boot();
        std::uintmax_t largest = 0;
        for (const fs::directory_entry& file :
             fs::directory_iterator(Folders::Current().readOnly + "/AssetBundleCache")) {
            if (file.file_size() <= largest) continue;
            largest = file.file_size();
            m_FileName = file.path().filename().string();
        }
        m_FileMb = static_cast<double>(largest) / (1 << 20);
        for (const auto& [asset, bundle] : QelPackageLoader::I()->GetAssetBundleTable()->Param) {
            if (ASSET_BANDLE_NAME(bundle).ToString() != m_FileName) continue;
            m_Bundle = ASSET_BANDLE_NAME(bundle);
            const std::string path = ASSET_PATH(asset).Text();
            if (path.ends_with(".png")) m_Pictures.push_back(path);
        }
        std::ranges::sort(m_Pictures);
        if (m_Pictures.size() < 2) throw std::runtime_error(m_FileName + " holds too few pictures");
    }

    using FrameworkTest::Step;
    using FrameworkTest::WaitFor;

    /// As an asset loader has it done: until the bundle is open.
    std::unique_ptr<QelAssetBundleLoader> Open() {
        auto loader =
            std::make_unique<QelAssetBundleLoader>(ASSET_PATH(), m_Bundle, LOAD_MODE::DOWNLOAD_RESOURCE_LOAD);
        for (loader->Update(); !loader->IsLoadEnd(); loader->Update()) {
            if (loader->IsFatalError()) throw std::runtime_error(m_FileName + " does not open");
            Step();
        }
        return loader;
    }

    std::shared_ptr<QelTextureInstance> LoadPicture(size_t which) const {
        return QelPackageLoader::I()->LoadTextureAsync(ASSET_PATH(m_Pictures.at(which), false));
    }

    std::string m_FileName;
    double m_FileMb = 0.0;
    ASSET_BANDLE_NAME m_Bundle;
    std::vector<std::string> m_Pictures;

private:
    void TestBody() override {}
};

/// From the start of the file's read to the open bundle. Once, ahead of the timing: how much more memory the
/// process had at the most while it opened, and how much the open bundle keeps.
void OpenLargestBundle(benchmark::State& state) {
    BundleBench bench;
    const double before = ResidentMb("VmRSS");
    ResetPeak();
    std::unique_ptr<QelAssetBundleLoader> first = bench.Open();
    state.counters["peak_mb"] = ResidentMb("VmHWM") - before;
    state.counters["held_mb"] = ResidentMb("VmRSS") - before;
    state.counters["file_mb"] = bench.m_FileMb;
    state.SetLabel(bench.m_FileName);
    first->Dispose();
    first = nullptr;

    for (auto _ : state) bench.Open()->Dispose();
}

/// From the handle's creation to the picture, with the bundle open: another of its pictures is held.
void LoadAssetOfLargestBundle(benchmark::State& state) {
    BundleBench bench;
    const auto holder = bench.LoadPicture(0);
    bench.WaitFor(*holder);
    state.SetLabel(bench.m_Pictures[1]);
    for (auto _ : state) {
        const auto handle = bench.LoadPicture(1);
        bench.WaitFor(*handle);
        if (!handle->GetSubstance()) state.SkipWithError("the picture does not load");
        handle->Dispose();
    }
    holder->Dispose();
}

BENCHMARK(OpenLargestBundle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadAssetOfLargestBundle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
