#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace crosscheck {

// The sweeps draw from one fixed seed, so that a failure can be replayed;
// DENTAKU_CROSSCHECK_SEED picks another one. DENTAKU_CROSSCHECK_SCALE multiplies the number of
// values: 10 for a longer run, 0.1 for a short one (under an emulator).
std::uint64_t sweepSeed();
double sweepScale();
// `base` values at the scale, at least one.
long sweepCount(long base);

// Uniform draws built on the raw engine only, so that a seed gives the same values with every
// standard library.
class RandomSource {
public:
    RandomSource(std::uint64_t seed, std::uint64_t stream);

    std::uint64_t bits() { return engine_(); }
    // From `low` to `high`, both included.
    long between(long low, long high);
    bool chance(int inOf);
    char digit() { return static_cast<char>('0' + between(0, 9)); }
    std::string digits(long count);

private:
    std::mt19937_64 engine_;
};

} // namespace crosscheck
