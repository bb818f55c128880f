#pragma once

#include <string_view>

namespace engine {
class RichTextLabel;
}

struct RichTextLabel_Extensions {
    /// Sets the text in any case. False, with an error, when the label's font lacks some of its characters.
    static bool TrySetText(engine::RichTextLabel& tmp, std::string_view text);
};
