#include "display.h"

#include "number_text.h"
#include "rtl/utf16.h"

namespace calc {
namespace {

// The start of `text` that holds at most `count` characters of the code page.
struct CharacterPrefix {
    std::size_t bytes = 0;
    std::size_t characters = 0;
    bool endsInLeadByte = false;
};

CharacterPrefix characterPrefix(std::string_view text, std::size_t count)
{
    CharacterPrefix prefix;
    while (prefix.bytes < text.size() && prefix.characters < count) {
        const bool lead = rtl::isLeadByte(static_cast<unsigned char>(text[prefix.bytes]));
        const bool whole = !lead || prefix.bytes + 1 < text.size();
        prefix.bytes += lead && whole ? 2 : 1;
        prefix.endsInLeadByte = lead && !whole;
        ++prefix.characters;
    }
    return prefix;
}

} // namespace

void Display::append(const rtl::AnsiString &tail)
{
    setText(text() + tail);
}

void TextDisplay::setText(const rtl::AnsiString &text)
{
    const CharacterPrefix kept = characterPrefix(text, displayMaxLength);
    text_.assign(text, 0, kept.bytes);
    length_ = kept.characters;
    endsInLeadByte_ = kept.endsInLeadByte;
}

void TextDisplay::append(const rtl::AnsiString &tail)
{
    // A lone lead byte at the end would pair with the tail's first byte: count afresh.
    if (endsInLeadByte_)
        return setText(text_ + tail);
    const CharacterPrefix kept = characterPrefix(tail, displayMaxLength - length_);
    text_.append(tail, 0, kept.bytes);
    length_ += kept.characters;
    endsInLeadByte_ = kept.endsInLeadByte;
}

rtl::AnsiString typedText(std::string_view utf8)
{
    std::u16string typed = rtl::utf16FromUtf8(utf8);
    // The box's limit counts code units: a pair cut there leaves its first half alone.
    if (typed.size() > static_cast<std::size_t>(displayMaxLength))
        typed.resize(displayMaxLength);
    // The held text's code-page form: what rtl::heldByCodePage reads back is this conversion.
    return rtl::toAnsi(typed);
}

} // namespace calc
