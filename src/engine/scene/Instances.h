#pragma once

#include <functional>
#include <optional>

#include "engine/base/Data.h"

namespace engine {

/// Gives the document that `instance: NAME` names, expanded or not, or nothing if there is none.
using InstanceLookup = std::function<std::optional<Data>(const std::string& name)>;

/// Replaces each `instance` in a template (a node) or scene (a list of nodes) by what it names, with its
/// overrides applied. The packer does this, so a loaded document has none left. Throws DataError.
Data ExpandInstances(const Data& document, const InstanceLookup& lookup);

}  // namespace engine
