/*
 * Sets a label's text and then checks it against the label's font, which must not be null. Missing
 * characters are logged and make the result false, but the text stays set either way.
 */
#include "ui2d/text/RichTextLabel_Extensions.h"

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

bool RichTextLabel_Extensions::TrySetText(engine::RichTextLabel& tmp, std::string_view text) {
    tmp.SetText(std::string(text));
    const std::shared_ptr<engine::Font> font = tmp.GetFont();
    const std::vector<std::string> missing = font->MissingCharacters(text);
    if (missing.empty()) return true;
    engine::Log::Error("フォントに無い文字を指定しています [{}] 無効な文字 … {}：設定テキスト … {}",
                       font->Name(), fmt::to_string(fmt::join(missing, ", ")), text);
    return false;
}
