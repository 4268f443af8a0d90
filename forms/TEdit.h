#pragma once

#include "rtl/ansi_string.h"

#include <QLineEdit>

// The one-line edit box. Its text, as the program sees it, is code-page text.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget *parent = nullptr);

    rtl::AnsiString Text() const;
    // Setting the text it already holds changes nothing: caret and selection stay.
    void SetText(const rtl::AnsiString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
