#pragma once

#include "calc/decimal_separator.h"

#include <cstdint>
#include <iostream>

namespace crosscheck {

// Every sweep writes a slice of its values with "," as the separator, and leaves "." behind.
class SeparatorScope {
public:
    ~SeparatorScope() { calc::setDecimalSeparator('.'); }
    char select(long index)
    {
        const char separator = index % 16 == 15 ? ',' : '.';
        calc::setDecimalSeparator(separator);
        return separator;
    }
};

inline std::uint64_t announceSeed(std::uint64_t seed)
{
    std::cout << "crosscheck seed " << seed << " (DENTAKU_CROSSCHECK_SEED replays another)\n";
    return seed;
}

} // namespace crosscheck
