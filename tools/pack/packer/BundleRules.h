#pragma once

#include <string>
#include <vector>

#include "engine/base/Data.h"

namespace tools {

/// What assets/bundles.yaml says.
class BundleRules {
public:
    explicit BundleRules(const engine::Data& rules);

    /// Such as "04.03.00".
    const std::string& Version() const { return m_Version; }
    /// The version without its last group.
    std::string AppVersion() const { return m_Version.substr(0, m_Version.rfind('.')); }
    /// The file name of the bundle that a bundled asset goes into.
    std::string BundleOf(std::string_view assetPath) const;

private:
    std::string m_Version;
    std::vector<std::string> m_Patterns;
};

}  // namespace tools
