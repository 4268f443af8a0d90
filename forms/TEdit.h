#pragma once

#include "TControl.h"
#include "rtl/ansi_string.h"

// The one-line edit box. Its text is code-page text: what the user types or pastes takes its
// code-page form as it enters, so a character the code page cannot hold shows as "?". Of a
// pasted text of several lines only the first line enters; "\r\n", "\n" and a lone "\r" each
// end a line. Entering the box other than by a mouse click selects its whole text.
class TEdit : public TControl {
public:
    // On `Parent`, which owns it; without one, a window of its own that this object owns.
    explicit TEdit(TForm *Parent);

    rtl::AnsiString Text() const;
    // Setting the text it already holds changes nothing: caret and selection stay.
    void SetText(const rtl::AnsiString &text);

    // The most characters the user can enter; the toolkit's own default until set.
    void SetMaxLength(int length);
};
