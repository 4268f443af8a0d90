#pragma once

namespace forms {

// The Windows fonts the stored layouts name, mapped to the fonts Debian has for them.
void registerFontSubstitutes();

} // namespace forms
