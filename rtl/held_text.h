#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// A text as an edit box of code-page text holds it, and where its caret is.
struct HeldText {
    std::u16string text;
    std::size_t caret = 0;
};

// What an edit box of code-page text holds of `text` (UTF-16, as typed or pasted into it) with
// the caret after its first `caret` code units: the code page's conversion of the text
// (toAnsi), read back (toUtf16), so that the box shows exactly the text it will give. Each
// character stays one character: itself when the code page holds it, one "?" when it cannot (a
// surrogate pair is one character, and so is a lone surrogate), or, where the system's
// conversion writes a character as a look-alike's code, that look-alike (glibc: U+00A5 as "\";
// Windows writes none). The caret stays after the same characters; beyond the text it is at
// the end.
//   heldByCodePage(u"1€表", 2) -> {u"1?表", 2}; heldByCodePage(u"😀5", 2) -> {u"?5", 1}
HeldText heldByCodePage(std::u16string_view text, std::size_t caret);

} // namespace rtl
