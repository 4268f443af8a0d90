#pragma once

#include <string>

namespace replay {

// Runs one input line as a scenario on a fresh calculator, whose keys write and read
// `separator` as the decimal separator, and returns its output line.
//
// The line is a JSON array of steps: key names ("0" ... "9", ".", "+", "-", "*", "/", "=",
// "AC") or {"type": TEXT}, which replaces the display text as if the user selected it all and
// typed TEXT. The answer is {"display": ..., "errors": [{"step": i, "text": ...}], "state":
// {...}} with texts in UTF-8 and the state as exactly round-tripping numbers; a line that is
// not such an array gives {"error": "..."} and runs nothing.
std::string runScenario(const std::string &line, char separator);

} // namespace replay
