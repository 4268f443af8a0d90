/*
 * Reads the seed and scale of the sweeps from the environment and implements RandomSource's draws
 * on top of the raw mt19937_64 output. between rejects draws above the largest multiple of the
 * span, and chance and digits are built on it.
 */
#include "random_source.h"

#include <cstdlib>

namespace crosscheck {

namespace {

std::uint64_t fromEnvironment(const char *name, std::uint64_t fallback)
{
    const char *text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    // Base 0 accepts decimal, 0x hex or a leading-0 octal. Text that does not parse gives 0.
    return std::strtoull(text, nullptr, 0);
}

} // namespace

std::uint64_t sweepSeed()
{
    return fromEnvironment("DENTAKU_CROSSCHECK_SEED", 0x64656e74616b75);
}

double sweepScale()
{
    const char *text = std::getenv("DENTAKU_CROSSCHECK_SCALE");
    const double scale = text != nullptr ? std::strtod(text, nullptr) : 1.0;
    // A missing, unparsable, zero or negative scale gives 1.0.
    return scale > 0 ? scale : 1.0;
}

long sweepCount(long base)
{
    // Truncates: 100000 at scale 0.1 gives 10000.
    const auto count = static_cast<long>(static_cast<double>(base) * sweepScale());
    return count > 0 ? count : 1;
}

RandomSource::RandomSource(std::uint64_t seed, std::uint64_t stream)
    : engine_(seed ^ (stream * 0x9e3779b97f4a7c15ULL))
{
}

long RandomSource::between(long low, long high)
{
    // When the range covers all 2^64 values, span wraps to 0 and the raw draw is used as it is.
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    // Rejection keeps the draw uniform when span does not divide 2^64.
    const std::uint64_t limit = span == 0 ? 0 : (~std::uint64_t{0} / span) * span;
    std::uint64_t draw = engine_();
    while (limit != 0 && draw >= limit)
        draw = engine_();
    return low + static_cast<long>(span == 0 ? draw : draw % span);
}

bool RandomSource::chance(int inOf)
{
    // True with probability 1 in inOf.
    return between(1, inOf) == 1;
}

std::string RandomSource::digits(long count)
{
    std::string text;
    for (long i = 0; i < count; ++i)
        text += digit();
    return text;
}

} // namespace crosscheck
