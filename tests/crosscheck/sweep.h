#pragma once

#include <cstdint>
#include <iostream>

namespace crosscheck {

// Every sweep writes and reads a slice of its values with "," as the separator.
inline char separatorFor(long index)
{
    return index % 16 == 15 ? ',' : '.';
}

inline std::uint64_t announceSeed(std::uint64_t seed)
{
    std::cout << "crosscheck seed " << seed << " (DENTAKU_CROSSCHECK_SEED replays another)\n";
    return seed;
}

} // namespace crosscheck
