// A bundle as the content server delivers it: the bundle table's own bundle, or any other. The input is the
// deciphered file. It is enciphered, and then opened as the bundle loader opens a file, through the cipher
// and on a worker, which reads its index; then all of its files are loaded at once, as the loaders do when
// the application asks for them, so that the workers read them through the cipher side by side.
//
// Each file's frame has a checksum, which random changes seldom pass. So an input that starts with "F" is
// instead one file's bytes, which are packed as the packer would, to reach the documents' decoders. Its
// second byte chooses the kind of file.

#include "engine/assets/Bundle.h"

#include <algorithm>

#include "Sandbox.h"
#include "content/QelSeekableAesStream.h"
#include "content/tables/QelAssetBundleTable.h"
#include "engine/base/Workers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UiTypes.h"

using namespace engine;
using QelEngineBase::QelAssetBundleTable;
using QelEngineBase::QelSeekableAesStream;

namespace {

/// The engine, with the user interface's components, which most templates hold, and the bundle table.
struct Running {
    Running() {
        RegisterUiTypes();
        RegisterTypes<QelAssetBundleTable>();
    }

    fuzz::Sandbox sandbox;
    Engine engine;
};

/// What the package loader asks of the table.
void Consult(QelAssetBundleTable& table) {
    for (const auto& [asset, bundle] : table.Param) {
        table.FilePath2AbIdx(ASSET_PATH(asset));
        for (const int other : table.GetDependenceList(bundle)) table.GetDependenceList(other);
    }
    table.GetDependenceList(-1);
    table.GetDependenceList(static_cast<int>(table.Dependence.size()));
}

std::shared_ptr<Bundle> Open(Engine& engine, Bytes plain) {
    constexpr std::string_view kPassword = "fuzz", kName = "fuzz.engine3d";
    const auto file = std::make_shared<MemoryStream>();
    QelSeekableAesStream(file, kPassword, kName).Write(plain);
    file->Seek(0, SeekOrigin::Begin);

    const auto request = BundleRequest::Open(std::make_shared<QelSeekableAesStream>(file, kPassword, kName));
    while (!request->IsDone()) {
        Workers::WaitUntilIdle();
        engine.Step();
    }
    return request->GetBundle();
}

Bytes OneFileBundle(std::string_view input) {
    static constexpr std::string_view kPaths[] = {"QelAssetBundleDB.autogen.asset", "Cards/card.template",
                                                  "Scenes/hall.engine", "Cards/list.json"};
    const std::string path(
        kPaths[input.empty() ? 0 : static_cast<uint8_t>(input.front()) % std::size(kPaths)]);
    return Bundle::Pack({Bundle::Compress({path, Bytes(input.substr(std::min<size_t>(input.size(), 1)))})});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Running running;

    const std::string_view input = fuzz::AsBytes(data, size);
    const std::shared_ptr<Bundle> bundle =
        Open(running.engine, input.starts_with('F') ? OneFileBundle(input.substr(1)) : Bytes(input));
    if (!bundle) return 0;
    std::vector<std::shared_ptr<AssetRequest>> loads;
    for (const std::string& path : bundle->Paths()) loads.push_back(AssetLibrary::Get().LoadAsync(path));
    while (!std::ranges::all_of(loads, [](const auto& load) { return load->IsDone(); })) {
        Workers::WaitUntilIdle();
        running.engine.Step();
    }
    for (const auto& load : loads) {
        if (const auto table = load->Get<QelAssetBundleTable>()) Consult(*table);
    }
    bundle->Unload();
    return 0;
}
