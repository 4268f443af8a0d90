#pragma once

#include "ansi_string.h"

namespace rtl {

// The error box's text for a message: a "." is appended unless the message is empty or ends
// in a single-byte character from 0x01 to 0x2E ("." itself, "-", ",", " ", "!", ")", ...).
//   "abc" -> "abc.", "abc-" -> "abc-", "a/b" -> "a/b."
AnsiString errorBoxText(std::string_view message);

} // namespace rtl
