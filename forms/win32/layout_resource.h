#pragma once

#include <optional>
#include <string>

namespace forms::win32 {

// The bytes of the program's RCDATA resource `name`, where it carries its stored layouts.
std::optional<std::string> storedLayout(const std::string &name);

} // namespace forms::win32
