#pragma once
// The game's random source: one seedable generator, so a replay with --seed plays the same.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Inline: particles ask it a dozen times each as they are born.
    static Random& instance() {
        static Random r;
        return r;
    }
    void seed(uint32_t s) { _gen.seed(s); }
    // A non-negative integer, like the C library's rand().
    int next() { return static_cast<int>(_gen() & 0x7fffffff); }
    // Uniform in [0, 1).
    float nextFloat() { return static_cast<float>((_gen() >> 8) * (1.0 / 16777216.0)); }
    // Uniform in [-1, 1].
    float nextSigned() { return nextFloat() * 2.0f - 1.0f; }

private:
    std::mt19937 _gen{5489u};
};

}  // namespace engine
