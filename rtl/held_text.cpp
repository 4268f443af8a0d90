#include "held_text.h"

#include "ansi_string.h"

namespace rtl {

HeldText heldByCodePage(std::u16string_view text, std::size_t caret)
{
    HeldText held;
    held.text = toUtf16(toAnsi(text));
    // Each character becomes one character, so the text before the caret becomes the start of
    // the held text.
    held.caret =
        caret >= text.size() ? held.text.size() : toUtf16(toAnsi(text.substr(0, caret))).size();
    return held;
}

} // namespace rtl
