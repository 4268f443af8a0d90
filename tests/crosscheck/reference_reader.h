#pragma once

#include <string>
#include <string_view>

namespace crosscheck {

enum class ReadOutcome {
    number,
    notANumber,
    overflow,
    // Between the largest extended value and 2^16384: "beyond the extended range" may be taken
    // from either end of that gap.
    overflowOrNotANumber,
};

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::notANumber;
    double value = 0; // for ReadOutcome::number
};

// What the reader must make of a text, from its grammar and the exact value of the text:
// the double nearest that value, ties to even.
ReadResult referenceRead(std::string_view text, char separator);

// The double nearest to 0.digits x 10^exponent (digits a non-empty decimal string), with
// overflow and the extended range decided on the exact value.
ReadResult nearestDouble(bool negative, const std::string &digits, long exponent);

std::string describe(const ReadResult &result);

} // namespace crosscheck
