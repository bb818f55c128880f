#include "content/tables/PersistentCopy.h"

#include <fstream>

#include "engine/base/Files.h"

namespace QelEngineBase {

std::filesystem::path CopyToPersistentFolder(const std::filesystem::path& shipped) {
    const engine::Bytes bytes = engine::ReadFile(shipped).value_or("");
    const std::filesystem::path copy = engine::Folders::Current().persistent / shipped.filename();
    std::filesystem::create_directories(copy.parent_path());

    // Every run makes the copy anew, so it is not worth waiting for the disk as WriteFile does. Removing the
    // old copy first leaves it whole for anyone who has it open.
    std::filesystem::remove(copy);
    std::ofstream file(copy, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error(copy.string() + ": cannot be written");
    return copy;
}

}  // namespace QelEngineBase
