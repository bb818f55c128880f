#include "content/package/QelVariableCrasher.h"

#include <array>
#include <chrono>
#include <limits>
#include <mutex>
#include <random>

#include "content/package/QelEncryptKeyword.h"

namespace QelEngineBase {
namespace {

class Wiper {
public:
    static Wiper& Get() {
        static Wiper wiper;
        return wiper;
    }

    /// Both ends are possible.
    template <class T>
    T Draw(T min = std::numeric_limits<T>::min(), T max = std::numeric_limits<T>::max()) {
        const std::lock_guard lock(m_Mutex);
        return static_cast<T>(std::uniform_int_distribution<int64_t>(min, max)(m_RandomGenerator));
    }

    template <class Container>
    void Wipe(Container& container) const {
        // Volatile, or the compiler would drop writes that nobody reads.
        volatile typename Container::value_type* const items = container.data();
        for (size_t i = 0; i < container.size(); ++i) items[i] = items[i] ^ m_RandomTableA[i & 7];
        container.clear();
    }

private:
    Wiper() : m_RandomGenerator(Seed()) {
        for (size_t i = 0; i < m_RandomTableA.size(); ++i) {
            m_RandomTableA[i] = Draw<uint8_t>();
            m_RandomTableB[i] = Draw<uint8_t>();
        }
    }

    void RandomNext() {
        for (size_t i = 0; i < m_RandomTableA.size(); ++i) m_RandomTableA[i] ^= m_RandomTableB[i];
    }

    static uint32_t Seed() {
        using namespace std::chrono;
        const auto ticks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        return static_cast<uint32_t>(ticks) ^
               QelEncryptKeyword::GetInt(QelEncryptKeyword::LABEL::VARIABLE_CRASHER_SEED);
    }

    std::mutex m_Mutex;
    std::mt19937 m_RandomGenerator;
    std::array<uint8_t, 8> m_RandomTableA;
    std::array<uint8_t, 8> m_RandomTableB;
};

}  // namespace

void QelVariableCrasher::Erase(char16_t& v) {
    v = Wiper::Get().Draw<char16_t>();
}

void QelVariableCrasher::Erase(int8_t& v) {
    v = Wiper::Get().Draw<int8_t>();
}

void QelVariableCrasher::Erase(uint8_t& v) {
    v = Wiper::Get().Draw<uint8_t>();
}

void QelVariableCrasher::Erase(int16_t& v) {
    v = Wiper::Get().Draw<int16_t>();
}

void QelVariableCrasher::Erase(uint16_t& v) {
    v = Wiper::Get().Draw<uint16_t>();
}

void QelVariableCrasher::Erase(int32_t& v) {
    v = Wiper::Get().Draw<int32_t>(INT32_MIN, INT32_MAX - 1);
}

void QelVariableCrasher::Erase(uint32_t& v) {
    v = Wiper::Get().Draw<uint32_t>(0, INT32_MAX - 1);
}

void QelVariableCrasher::Erase(std::vector<uint8_t>& v) {
    Wiper::Get().Wipe(v);
}

void QelVariableCrasher::Erase(std::string& v) {
    Wiper::Get().Wipe(v);
}

void QelVariableCrasher::Erase(std::u16string& v) {
    Wiper::Get().Wipe(v);
}

}  // namespace QelEngineBase
