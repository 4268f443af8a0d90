#include "held_text.h"

#include "ansi_string.h"
#include "utf16.h"

namespace rtl {

HeldText heldByCodePage(std::u16string_view text, std::size_t caret)
{
    HeldText held;
    held.text = toUtf16(toAnsi(text));
    // Each character becomes one code unit, so the caret stays after as many units as there
    // are characters before it.
    const std::size_t before = caret < text.size() ? caret : text.size();
    for (std::size_t at = 0; at < before; at += utf16CharacterLength(text.substr(at, before - at)))
        ++held.caret;
    return held;
}

} // namespace rtl
