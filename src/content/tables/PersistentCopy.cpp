#include "content/tables/PersistentCopy.h"

#include <fstream>

#include "engine/base/Files.h"

namespace QelEngineBase {

std::filesystem::path CopyToPersistentFolder(const std::filesystem::path& shipped) {
    const engine::Bytes bytes = engine::ReadFile(shipped).value_or("");
    const std::filesystem::path copy = engine::Folders::Current().persistent / shipped.filename();
    std::error_code ignored;
    std::filesystem::create_directories(copy.parent_path(), ignored);

    // Every run makes the copy anew, so it is not worth waiting for the disk as WriteFile does. Removing the
    // old copy first leaves it whole for anyone who has it open.
    std::filesystem::remove(copy, ignored);
    std::ofstream file(copy, std::ios::binary);
    return file << bytes << std::flush ? copy : shipped;
}

}  // namespace QelEngineBase
