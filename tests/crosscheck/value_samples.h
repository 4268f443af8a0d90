#pragma once

#include "random_source.h"

#include <vector>

namespace crosscheck {

// Families of values near the places where a format's rounding or notation changes. Each
// draw takes a random sign.
struct DoubleFamily {
    const char *name;
    double (*draw)(RandomSource &random);
};

struct ExtendedFamily {
    const char *name;
    long double (*draw)(RandomSource &random);
};

const std::vector<DoubleFamily> &doubleFamilies();
const std::vector<ExtendedFamily> &extendedFamilies();

} // namespace crosscheck
