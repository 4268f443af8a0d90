#include "TEdit.h"

#include "ansi_qstring.h"

#include <QFocusEvent>

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

rtl::AnsiString TEdit::Text() const
{
    return forms::toAnsiString(text());
}

void TEdit::SetText(const rtl::AnsiString &text)
{
    if (Text() != text)
        setText(forms::toQString(text));
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Entering the box selects its text, except by a mouse click, which places the caret.
    // Coming back to the window keeps whatever selection the user left.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        selectAll();
    }
}
