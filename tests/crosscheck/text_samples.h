#pragma once

#include "random_source.h"

#include <string>
#include <vector>

namespace crosscheck {

// Families of texts for the reader, each written with the given decimal separator. Most are
// numbers near a rounding boundary in some layout; some are not numbers at all.
struct TextFamily {
    const char *name;
    std::string (*draw)(RandomSource &random, char separator);
};

const std::vector<TextFamily> &textFamilies();

// 0.digits x 10^exponent in a random layout: fixed or scientific, the point anywhere, with
// optional leading and trailing zeros, sign, spaces, "e" or "E".
std::string layOut(RandomSource &random, const std::string &digits, long exponent, bool negative,
                   char separator);

} // namespace crosscheck
