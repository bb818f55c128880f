/*
 * Maps file names to their positions in the name list, in a table shared through the engine's
 * services; until SetFNames fills it, Load by name gives -1.
 */
#include "content/tables/QelBaseFile.h"

#include <map>

#include "engine/scene/Engine.h"

namespace QelEngineBase {
namespace {

// The transparent comparison lets Load search by string_view without building a string.
struct FileHashTable {
    std::map<std::string, int, std::less<>> numbers;
};

}  // namespace

void QelBaseFile::SetFNames(const FAT_FNAMES& FNames) {
    auto& numbers = engine::Engine::Service<FileHashTable>().numbers;
    numbers.clear();
    for (int i = 0; i < std::ssize(FNames.FileName); ++i) numbers[FNames.FileName[i]] = i;
}

int QelBaseFile::Load(std::string_view FileName) {
    const auto& numbers = engine::Engine::Service<FileHashTable>().numbers;
    const auto found = numbers.find(FileName);
    return found == numbers.end() ? -1 : Load(static_cast<FAT_DEF>(found->second));
}

}  // namespace QelEngineBase
