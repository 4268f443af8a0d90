#include "display.h"

#include "number_text.h"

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
    constexpr std::size_t limit = displayMaxLength;
    std::size_t units = 0;
    std::size_t bytes = 0;
    bool halfPair = false;
    while (bytes < utf8.size()) {
        const std::size_t length = rtl::utf8SequenceLength(utf8.substr(bytes));
        const std::size_t needed = length == 4 ? 2 : 1;
        if (units + needed > limit) {
            halfPair = units < limit;
            break;
        }
        units += needed;
        bytes += length;
    }
    rtl::AnsiString text = rtl::toAnsi(utf8.substr(0, bytes));
    if (halfPair)
        text += '?';
    return text;
}

} // namespace calc
