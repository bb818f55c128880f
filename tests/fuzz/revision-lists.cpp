// The revision list and the list of forced downloads that the download screen fetches from the content
// server, against a local revision list that an earlier download left.

#include "Sandbox.h"
#include "app/download/DownloadPlan.h"
#include "engine/base/Data.h"

namespace {

/// Three texts, each ended by a NUL byte or the end of the input.
std::vector<std::string_view> SplitAtNul(std::string_view input) {
    std::vector<std::string_view> parts;
    for (int part = 0; part < 3; ++part) {
        const size_t end = std::min(input.find('\0'), input.size());
        parts.push_back(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Sandbox sandbox;
    // As the shipped list of names has them: number 0 is the dummy, and some numbers are unused.
    static const std::vector<std::string> names = {
        "", "Fonts.engine3d", "", "Cards/a.engine3d", "Cards/b.engine3d", "Sounds.engine3d"};
    const std::vector<std::string_view> texts = SplitAtNul(fuzz::AsBytes(data, size));
    sandbox.Write(DownloadPlan::ConvertedFatFileInfoFileName, texts[2]);
    std::filesystem::remove(sandbox.Path() / DownloadPlan::ForceDownloadFileListName);

    try {
        DownloadPlan plan(texts[0], texts[1], names, sandbox.Path());
        for (const DownloadPlan::File& file : plan.Queue()) plan.Record(file);
        plan.Complete();
    } catch (const engine::DataError&) {
        // The download screen shows that the server could not be reached.
    }
    return 0;
}
