/*
 * Turns values and strings into report text and implements MismatchLog. The log counts every
 * mismatch but keeps the full text of only the first twelve. report joins those lines with the
 * sweep name and the counts of mismatched and checked values.
 */
#include "mismatch_log.h"

#include <cstdio>
#include <cstring>

namespace crosscheck {

std::string bitsText(double value)
{
    std::uint64_t bits;
    // memcpy copies the value's bytes into the integer, reading its bit pattern without converting
    // it.
    std::memcpy(&bits, &value, sizeof bits);
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(bits));
    return text;
}

std::string bitsText(long double value)
{
    // The low eight bytes are taken as the significand and the next two as sign and exponent, the
    // little-endian layout of the x87 extended format.
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t top;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&top, bytes + 8, 2);
    char text[40];
    std::snprintf(text, sizeof text, "0x%04x:%016llx", top,
                  static_cast<unsigned long long>(significand));
    return text;
}

std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, bytes of 0x7f and above, the quote and the backslash become \xNN, so a
        // report line stays on one line and reads without ambiguity. For example, a tab before 1
        // prints as \x091.
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

MismatchLog::MismatchLog(std::string sweep)
    : sweep_(std::move(sweep))
{
}

void MismatchLog::add(const std::string &family, const std::string &input,
                      const std::string &expected, const std::string &got, const std::string &note)
{
    ++count_;
    // From the thirteenth mismatch on, only the count grows.
    if (first_.size() >= 12)
        return;
    std::string line = "  [" + family + "] " + input + ": expected " + expected + ", got " + got;
    if (!note.empty())
        line += " (" + note + ")";
    first_.push_back(line);
}

std::string MismatchLog::report() const
{
    // Returns an empty string when there were no mismatches.
    if (count_ == 0)
        return "";
    std::string text = sweep_ + ": " + std::to_string(count_) + " of " + std::to_string(checked_) +
                       " values differ; the first ones:\n";
    for (const auto &line : first_)
        text += line + "\n";
    return text;
}

} // namespace crosscheck
