#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace crosscheck {

// The raw bits of a value, for replaying a failure exactly: "0x3fb999999999999a" for a
// double, "0x3ffb:cccccccccccccccd" (sign and exponent, then significand) for an extended one.
std::string bitsText(double value);
std::string bitsText(long double value);

// Keeps the first few mismatches of a sweep in full and counts the rest, so that a fault shows
// its first inputs without flooding the output.
class MismatchLog {
public:
    explicit MismatchLog(std::string sweep);
    void add(const std::string &family, const std::string &input, const std::string &expected,
             const std::string &got, const std::string &note = "");
    void countChecked() { ++checked_; }
    long count() const { return count_; }
    // Empty when nothing mismatched.
    std::string report() const;

private:
    std::string sweep_;
    std::vector<std::string> first_;
    long count_ = 0;
    long checked_ = 0;
};

std::string quoted(const std::string &text);

} // namespace crosscheck
