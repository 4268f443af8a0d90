#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

// What the calculator meets in use, built from numbers a user types (12, 0.1, 1/3, 123456.789,
// 1e-5, 1e300, ...): sums, products and quotients stored as doubles, differences kept in
// extended precision, and display texts as typed and as the formats write them.
const std::vector<double> &calculatorResults();
// The operands of the differences, each kept in extended precision by rtl::extendedDifference.
const std::vector<std::pair<double, double>> &differencePairs();
// The same differences in the C library's long double, for printf.
const std::vector<long double> &longDoubleDifferences();
const std::vector<std::string> &displayTexts();

} // namespace bench
