/*
 * Carries a generator from its arguments to its exit code: it hashes the code folders, lets
 * `generate` write, then deletes what was not written in this run. An exception skips the
 * deletion, so older files stay.
 */
#include "common/Generator.h"

#include <fmt/core.h>

#include <span>

#include "engine/base/Log.h"

namespace tools {

int Generator::Run(int argc, char** argv, const std::function<void(Generator&)>& generate) {
    if (argc < 4) {
        fmt::print(stderr, "usage: {} ASSETS OUTPUT CODE-FOLDER...\n", argv[0]);
        return 2;
    }
    try {
        Generator generator(argv[1], argv[2]);
        for (const std::filesystem::path folder : std::span(argv + 3, argv + argc)) {
            for (const std::string& file : ListFiles(folder)) {
                // Each step hashes the previous hash with the next file, so a change in any file
                // changes every key in WriteCached.
                generator.m_CodeHash = HashOf({generator.m_CodeHash, ReadSource(folder / file)});
            }
        }
        std::filesystem::create_directories(generator.m_Output.Root());
        generate(generator);
        generator.m_Output.RemoveLeftovers();
        return 0;
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return 1;
    }
}

void Generator::WriteCached(const std::string& path, std::string_view inputs,
                            const std::function<Bytes()>& make) {
    Write(path, Cached({m_CodeHash, path, inputs}, make));
}

}  // namespace tools
