#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// UTF-16 text: what the window systems' edit boxes hold (Win32's wide characters, Qt's
// QString), between them and the program's UTF-8 and code-page texts.

// The code units of the character that `utf16` starts with: 2 for a surrogate pair, else 1 (a
// lone surrogate is one character too). `utf16` is not empty.
std::size_t utf16CharacterLength(std::u16string_view utf16);

// UTF-8 into UTF-16. Each sequence that utf8SequenceLength delimits and that is not a
// well-formed character (a stray byte, an overlong form, a surrogate, beyond U+10FFFF) becomes
// one U+FFFD.
std::u16string utf16FromUtf8(std::string_view utf8);

// UTF-16 into UTF-8. A lone surrogate becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view utf16);

} // namespace rtl
