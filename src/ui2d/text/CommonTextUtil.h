#pragma once

#include "engine/base/Text.h"

/// A text that begins with "<br>" comes back unchanged.
namespace CommonTextUtil {

inline std::string ChangeTextBr(std::string_view text, std::string_view replacement) {
    return text.starts_with("<br>") ? std::string(text) : engine::ReplaceAll(text, "<br>", replacement);
}

inline std::string ChangeTextBr2CR(std::string_view text) {
    return ChangeTextBr(text, "\n");
}

inline std::string ChangeTextBr2None(std::string_view text) {
    return ChangeTextBr(text, "");
}

}  // namespace CommonTextUtil
