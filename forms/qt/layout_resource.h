#pragma once

#include <optional>
#include <string>

namespace forms::qt {

// The bytes of the Qt resource ":/forms/<name>", where the program carries its stored layouts.
std::optional<std::string> storedLayout(const std::string &name);

} // namespace forms::qt
