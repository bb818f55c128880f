/*
 * Packs the project's content into the share folder and returns 0, or 1 after logging an
 * exception; it takes no arguments and returns 2 if given one.
 */
#include "engine/base/Log.h"
#include "pack/packer/Packer.h"
#include "pack/sources/ProjectFolders.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        fmt::print(stderr, "usage: {}\nPacks the project's content into {}.\n", argv[0],
                   tools::ShareFolder().string());
        return 2;
    }
    try {
        tools::PackContent(tools::ContentRoots(), tools::ShareFolder(), tools::IndexFolder());
        return 0;
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return 1;
    }
}
