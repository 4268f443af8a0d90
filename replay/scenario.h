#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace replay {

// The longest input line, its line break not counted: far above any real scenario.
constexpr std::size_t maxLineBytes = 16 * 1024 * 1024;

// Runs one input line as a scenario on a fresh calculator, whose keys write and read
// `separator` as the decimal separator, and returns its output line.
//
// The line is a JSON array of steps: key names ("0" ... "9", ".", "+", "-", "*", "/", "=",
// "AC") or {"type": TEXT}, which replaces the display text as if the user selected it all and
// typed TEXT. The display holds at most calc::displayMaxLength characters, as the window's does.
// The answer is {"display": ..., "errors": [{"step": i, "text": ...}], "state": {...}} with
// texts in UTF-8 and the state as exactly round-tripping numbers; a line that is not such an
// array gives {"error": "..."} and runs nothing, and so does a step nested deeper than a step
// can be. The time a step takes does not grow with the steps before it once the display is full.
std::string runScenario(std::string_view line, char separator);

// The answer to a line longer than maxLineBytes.
std::string lineTooLongAnswer();

} // namespace replay
