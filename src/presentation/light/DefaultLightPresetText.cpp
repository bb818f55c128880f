/*
 * Parses the preset text of a light group into sets. Read asks a Reader for one set after another
 * until the limit is reached or a set can't be completed. The Reader moves a single line index
 * forward through NextSet and NextRow, so the order of the reads is the text's format.
 */
#include "presentation/light/DefaultLightPresetText.h"

#include <fmt/core.h>

#include "engine/base/Text.h"

using namespace engine;

namespace DefaultLightPresetText {
namespace {

using LIGHT_SET = DefaultLightSetReciever::LIGHT_SET;

class Reader {
public:
    explicit Reader(std::string_view text) : m_Lines(Split(text, '\n')) {}

    std::optional<LIGHT_SET> NextSet() {
        LIGHT_SET set;
        Vector3 ambient(0.0f);
        for (auto& light : set.Set) {
            // The rows of a light come in this order: ambient, diffuse, direction. Four lights
            // make twelve rows a set.
            if (!NextRow(light.AmbientColor) || !NextRow(light.DiffuseColor) || !NextRow(light.Direction)) {
                return std::nullopt;
            }
            // The text's x axis runs the other way. This also mirrors the position of a point
            // light.
            light.Direction.x = -light.Direction.x;
            // Takes the light's ambient colour into the sum and leaves black, so that adding up
            // the four lights later doesn't count it twice.
            ambient += Vector3(std::exchange(light.AmbientColor, Color::Black().ToVector()));
        }
        set.Set[0].AmbientColor = {ambient, 1.0f};
        // Skips one line unread, so a set that follows without a separator would lose its first
        // line.
        ++m_Next;  // The separator, whatever it holds.
        return set;
    }

private:
    bool NextRow(Vector4& row) {
        while (m_Next < m_Lines.size()) {
            const std::string_view line = m_Lines[m_Next++];
            if (!line.starts_with('/') && !Trim(line).empty()) return ParseRow(line, row);
        }
        return false;
    }

    static bool ParseRow(std::string_view line, Vector4& row) {
        for (int i = 0; i < 4; ++i) {
            line = Trim(line);
            const std::string_view word = line.substr(0, line.find_first_of(" \t\r\v\f"));
            const std::optional<float> hundredths = ParseNumber<float>(word);
            if (!hundredths || !std::isfinite(*hundredths)) return false;
            // The text holds hundredths: "150" becomes 1.5.
            row[i] = *hundredths / 100.0f;
            line.remove_prefix(word.size());
        }
        return true;
    }

    std::vector<std::string_view> m_Lines;
    size_t m_Next = 0;
};

}  // namespace

std::string PathOf(int groupNo) {
    // Widened to 64 bits so that adding 1 can't overflow. Group 0 gives
    // "DefaultLight/DefaultLight_01".
    return fmt::format("DefaultLight/DefaultLight_{:02}", int64_t{groupNo} + 1);
}

std::vector<LIGHT_SET> Read(std::string_view text) {
    Reader reader(text);
    std::vector<LIGHT_SET> sets;
    while (std::ssize(sets) < DefaultLightSetReciever::SET_MAX) {
        const std::optional<LIGHT_SET> set = reader.NextSet();
        if (!set) break;
        sets.push_back(*set);
    }
    return sets;
}

}  // namespace DefaultLightPresetText
