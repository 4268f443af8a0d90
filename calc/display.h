#pragma once

#include "rtl/ansi_string.h"

#include <cstddef>
#include <string_view>

namespace calc {

// The most characters the display holds: the maximum length of the window's edit box, which the
// window and the replay driver both take from here. A text put there by a key or typed by the
// user is cut to its first displayMaxLength characters; once the display is full, further
// characters are dropped.
constexpr int displayMaxLength = 32767;

// The one-line display as the keys see it: read whole, replaced whole.
class Display {
public:
    virtual ~Display() = default;
    virtual const rtl::AnsiString &text() const = 0;
    virtual void setText(const rtl::AnsiString &text) = 0;
    // The same as setText(text() + tail), for a display with a quicker way there.
    virtual void append(const rtl::AnsiString &tail);
};

// A display that is only its text, for running the keys without a window. It holds what the
// window's edit box holds after the same calls: texts are cut to displayMaxLength characters,
// counted as the box counts them (a lead byte and its trail byte are one). Appending to a full
// display costs the same however long it has been full.
class TextDisplay final : public Display {
public:
    const rtl::AnsiString &text() const override { return text_; }
    void setText(const rtl::AnsiString &text) override;
    void append(const rtl::AnsiString &tail) override;

private:
    rtl::AnsiString text_;
    std::size_t length_ = 0;      // in characters
    bool endsInLeadByte_ = false; // the last byte is a lead byte without its trail byte
};

// What the display holds after the user selects its whole text and types or pastes `utf8` over
// it: the edit box keeps the first displayMaxLength UTF-16 code units, a character beyond
// U+FFFF counting two, and a character cut in half there becomes "?"; then each character takes
// the form rtl::heldByCodePage gives it ("?" for one the code page cannot hold), in the code page.
//   typedText("12") -> "12"; typedText(40000 times "1") -> 32767 times "1";
//   typedText(32766 times "1", then U+1F600) -> 32766 times "1", then "?".
rtl::AnsiString typedText(std::string_view utf8);

} // namespace calc
