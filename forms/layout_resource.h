#pragma once

#include <optional>
#include <string>

namespace forms {

// The bytes of the layout stored in the program under `name` (as "TFORM1"), or nothing when the
// program holds no such layout. Each toolkit layer finds it in its platform's resources: the
// Qt layer in the Qt resource ":/forms/<name>", the Win32 layer in the RCDATA resource <name>.
std::optional<std::string> storedLayout(const std::string &name);

} // namespace forms
