#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QelEngineBase {

/// Overwrites a sensitive value once its user is done with it. Any thread may call it.
class QelVariableCrasher {
public:
    // Numbers get a random value.
    static void Erase(char16_t& v);
    static void Erase(int8_t& v);
    static void Erase(uint8_t& v);
    static void Erase(int16_t& v);
    static void Erase(uint16_t& v);
    static void Erase(int32_t& v);
    static void Erase(uint32_t& v);

    // These are scrambled in place with a table that differs from run to run, and then emptied.
    static void Erase(std::vector<uint8_t>& v);
    static void Erase(std::string& v);
    static void Erase(std::u16string& v);
};

}  // namespace QelEngineBase
