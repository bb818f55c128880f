#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QelEngineBase {

class QelStringUtil {
public:
    static constexpr char PathSeparator = '/';

    /// Mixes random bytes into the mask, once a run. The other functions call it.
    static void Initialize();

    /// Each backslash becomes a "/", and a "/" that follows a separator is dropped.
    static std::string NormalizePath(std::string_view FilePath);
    /// Joins with exactly one "/"; without a second path it only normalises.
    static std::string PathCombine(std::string_view Path1, std::optional<std::string_view> Path2);
    /// The same, and wipes its working buffer.
    static std::string PathCombineSafe(std::string_view Path1, std::optional<std::string_view> Path2);

    /// Masks a text, a byte for each character. Only characters below 256 come back, and only in this run.
    static std::vector<uint8_t> EncodeString(std::string_view s);
    static std::string DecodeString(const std::vector<uint8_t>& b);
};

namespace StringExtensions {

/// PLAYER_MAX_HP gives PlayerMaxHp and playerMaxHp.
std::string SnakeToUpperCamel(std::string_view self);
std::string SnakeToLowerCamel(std::string_view self);
/// playerHP2Max gives player_hp_2_max.
std::string CamelToSnake(std::string_view self);

}  // namespace StringExtensions
}  // namespace QelEngineBase
