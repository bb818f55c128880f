#pragma once

#include "common/BuildTools.h"

namespace tools {

/// What an artwork generator works with. See add_generator in tools/artwork/CMakeLists.txt.
class Generator {
public:
    /// A generator's main function. Reports an exception from `generate` and returns the exit code.
    static int Run(int argc, char** argv, const std::function<void(Generator&)>& generate);

    /// The project's assets/ folder.
    const std::filesystem::path& Assets() const { return m_Assets; }
    /// The output folder of a generator that this one runs after.
    std::filesystem::path OutputOf(std::string_view name) const {
        return m_Output.Root().parent_path() / name;
    }

    /// `path` starts with resources/, bundled/, library/, web/, app/, print/ or include/. Any thread may
    /// call.
    void Write(const std::string& path, std::string_view bytes) { m_Output.Write(path, bytes); }
    /// For slow work: calls `make` only when `inputs` or the generator's code changed since it last did.
    void WriteCached(const std::string& path, std::string_view inputs, const std::function<Bytes()>& make);

private:
    Generator(std::filesystem::path assets, std::filesystem::path output)
        : m_Assets(std::move(assets)), m_Output(std::move(output)) {}

    std::filesystem::path m_Assets;
    OutputFolder m_Output;
    std::string m_CodeHash;
};

}  // namespace tools
