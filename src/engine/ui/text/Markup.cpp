/*
 * Turns a source string into plain characters with a look for each, and a list of readings with
 * the characters that they belong to. One pass finds the tags and pairs them; whatever it rejects
 * stays in the text as ordinary characters. The second pass can then take each tag in the map as
 * valid and each closing as having its opening before it. Stacks of colours and scales, with
 * counters for bold and italic, carry the current look through that pass.
 */
#include "engine/ui/text/Markup.h"

#include <map>

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr float kLargestScale = 50.0f;

struct Tag {
    std::string name;
    std::string value;
    bool closing;
    size_t length;  ///< With its brackets.
    bool paired = false;
};

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> kNames = {
        {"black", "#000000"},   {"white", "#FFFFFF"},  {"grey", "#808080"},   {"red", "#FF0000"},
        {"green", "#00C000"},   {"blue", "#0000FF"},   {"yellow", "#FFFF00"}, {"cyan", "#00FFFF"},
        {"magenta", "#FF00FF"}, {"orange", "#FFA500"}, {"purple", "#A020F0"}};
    if (const auto named = kNames.find(text); named != kNames.end()) text = named->second;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Every digit must be used up, so a value with a stray letter is rejected as a whole.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get a full alpha: FFA500 becomes FFA500FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return Color::From(Color32{byte(24), byte(16), byte(8), byte(0)});
}

/// "32" or "150%".
std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool percent = text.ends_with('%');
    const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - percent));
    // Both forms end up relative to the style's font size: at size 64, "32" gives 0.5 and "150%"
    // gives 1.5. An unreadable number counts as 0, which the range check below refuses.
    const float scale = number.value_or(0.0f) / (percent ? 100.0f : fontSize);
    return scale > 0.0f && scale <= kLargestScale ? std::optional(scale) : std::nullopt;
}

/// `text` starts with "<".
std::optional<Tag> ReadTag(std::u32string_view text, const TextStyle& style) {
    // Another opening bracket before the closing one means that this one is plain text; FindTags
    // then tries the later one by itself.
    const size_t end = text.find_first_of(U"<>", 1);
    if (end == text.npos || text[end] != U'>') return std::nullopt;
    const bool closing = text[1] == U'/';
    const std::string inner = ToUtf8(text.substr(1 + closing, end - 1 - closing));
    const size_t equals = inner.find('=');
    Tag tag{inner.substr(0, equals), equals == inner.npos ? "" : inner.substr(equals + 1), closing, end + 1};
    std::erase(tag.value, '"');

    const bool bare = equals == inner.npos;
    // A colour or size must have a readable value when it opens, but needs none when it closes.
    // Bold and italic with a value are not taken as tags.
    const bool known = tag.name == "b" || tag.name == "i" ? bare
                       : tag.name == "br"                 ? bare && !closing
                       : tag.name == "color"              ? closing || ParseColor(tag.value)
                       : tag.name == "size"               ? closing || ParseScale(tag.value, style.fontSize)
                                                          : tag.name == "r" && style.ruby;
    return known ? std::optional(std::move(tag)) : std::nullopt;
}

/// By their places in the text.
std::map<size_t, Tag> FindTags(std::u32string_view text, const TextStyle& style) {
    std::map<size_t, Tag> tags;
    // The pointers stay good while more tags are added, because a std::map does not move its
    // elements.
    std::map<std::string, std::vector<Tag*>> open;
    for (size_t at = text.find(U'<'); at != text.npos; at = text.find(U'<', at + 1)) {
        const std::optional<Tag> read = ReadTag(text.substr(at), style);
        if (!read) continue;
        Tag& tag = tags.emplace(at, *read).first->second;
        std::vector<Tag*>& waiting = open[tag.name];
        if (!tag.closing) {
            // An earlier reading that is still open stays unpaired and so remains as text.
            if (tag.name == "r") waiting.clear();  // Readings do not nest.
            waiting.push_back(&tag);
        } else if (!waiting.empty()) {
            // A closing tag takes the latest open one of its own name. Tags of different names may
            // therefore cross each other.
            tag.paired = waiting.back()->paired = true;
            waiting.pop_back();
        }
    }
    std::erase_if(tags, [](const auto& entry) { return !entry.second.paired && entry.second.name != "br"; });
    return tags;
}

template <class T>
void PushOrPop(std::vector<T>& stack, bool pop, T value) {
    pop ? stack.pop_back() : stack.push_back(value);
}

}  // namespace

Markup::Markup(std::string_view source, const TextStyle& style) {
    const std::u32string text = ToUtf32(source);
    const std::map<size_t, Tag> tags = style.richText ? FindTags(text, style) : std::map<size_t, Tag>();
    // The bottom entries are the style's own look. They are never popped, since each closing tag
    // that gets here follows its opening.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1.0f};
    // Counters rather than flags: an inner closing tag does not end an outer bold, nor the bold of
    // the style.
    int bold = style.bold, italic = 0;
    const auto add = [&](char32_t character) {
        if (character == U'\t') character = U' ';
        // Other control characters, such as a carriage return, are dropped before either list
        // grows, which keeps one look for each character.
        if (character < U' ' && character != U'\n') return;
        characters += character;
        looks.push_back({scales.back(), bold > 0, italic > 0, colors.back()});
    };

    for (size_t at = 0; at < text.size();) {
        const auto found = tags.find(at);
        if (found == tags.end()) {
            add(text[at++]);
            continue;
        }
        const Tag& tag = found->second;
        at += tag.length;
        if (tag.name == "br") {
            add(U'\n');
        } else if (tag.name == "b" || tag.name == "i") {
            (tag.name == "b" ? bold : italic) += tag.closing ? -1 : 1;
        } else if (tag.name == "color") {
            PushOrPop(colors, tag.closing, ParseColor(tag.value));
        } else if (tag.name == "size") {
            // The innermost size replaces the outer ones and is not multiplied by them: "50%"
            // inside "200%" gives 0.5.
            PushOrPop(scales, tag.closing, ParseScale(tag.value, style.fontSize).value_or(1.0f));
        } else if (!tag.closing) {
            readings.push_back({characters.size(), characters.size(), ToUtf32(tag.value)});
        } else {
            // The last reading is the one being closed, because readings do not nest.
            readings.back().end = characters.size();
        }
    }
    // Later steps use the first and last character of each base, so a reading without a base must
    // not remain.
    std::erase_if(readings, [](const Reading& reading) {
        return reading.first == reading.end || reading.text.empty();
    });
}

}  // namespace engine
