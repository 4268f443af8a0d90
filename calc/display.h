#pragma once

#include "rtl/ansi_string.h"

namespace calc {

// The one-line display as the keys see it: read whole, replaced whole.
class Display {
public:
    virtual ~Display() = default;
    virtual rtl::AnsiString text() const = 0;
    virtual void setText(const rtl::AnsiString &text) = 0;
};

// A display that is only its text, for running the keys without a window.
class TextDisplay final : public Display {
public:
    rtl::AnsiString text() const override { return text_; }
    void setText(const rtl::AnsiString &text) override { text_ = text; }

private:
    rtl::AnsiString text_;
};

} // namespace calc
