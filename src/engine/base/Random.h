#pragma once

#include <cstdint>
#include <deque>

namespace engine {

/// A small generator whose sequence depends only on its seed.
class Random {
public:
    explicit Random(uint64_t seed = 0) : m_State(seed) {}

    /// The generator that game rules draw from. What is only for show uses one of its own.
    static Random& Shared();

    /// Also drops scripted draws.
    void Seed(uint64_t seed) { *this = Random(seed); }
    /// From `min` up to, but not including, `max`. An empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are possible.
    float Range(float min, float max);

    /// The next draws, of either kind, return exactly these values.
    void Script(std::deque<double> draws) { m_Scripted = std::move(draws); }

private:
    uint32_t Next();
    double TakeScripted();

    uint64_t m_State;
    std::deque<double> m_Scripted;
};

}  // namespace engine
