#pragma once

#include "rtl/ansi_string.h"

#include <QLineEdit>

// The one-line edit box. Its text is code-page text: what the user types or pastes takes its
// code-page form as it enters, so a character the code page cannot hold shows as "?". Of a
// pasted text of several lines only the first line enters; "\r\n", "\n" and a lone "\r" each
// end a line.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget *parent = nullptr);

    rtl::AnsiString Text() const;
    // Setting the text it already holds changes nothing: caret and selection stay.
    void SetText(const rtl::AnsiString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void takeEdit();
};
