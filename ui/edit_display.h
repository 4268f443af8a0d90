#pragma once

#include "calc/display.h"

class TEdit;

// The calculator's display as the keys see it: the text of the edit box.
class EditDisplay final : public calc::Display {
public:
    explicit EditDisplay(TEdit &edit)
        : edit_(edit)
    {
    }
    const rtl::AnsiString &text() const override;
    void setText(const rtl::AnsiString &text) override;

private:
    TEdit &edit_;
    // The edit box's text as last read, so that text() can hand out a reference.
    mutable rtl::AnsiString read_;
};
