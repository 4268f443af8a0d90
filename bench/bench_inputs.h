#pragma once

#include <string>
#include <vector>

namespace bench {

// What the calculator meets in use, built from numbers a user types (12, 0.1, 1/3, 123456.789,
// 1e-5, 1e300, ...): sums, products and quotients stored as doubles, differences kept in
// extended precision, and display texts as typed and as the formats write them.
const std::vector<double> &calculatorResults();
const std::vector<long double> &extendedDifferences();
const std::vector<std::string> &displayTexts();

} // namespace bench
