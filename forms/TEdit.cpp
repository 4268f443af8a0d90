#include "TEdit.h"

#include "ansi_qstring.h"

#include <QFocusEvent>

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TEdit::keepToCodePage);
}

void TEdit::keepToCodePage()
{
    const QString held = forms::toQString(Text());
    if (held == text())
        return;
    // The caret stays after the same characters; each one that became "?" is one character.
    const int caret = forms::toQString(forms::toAnsiString(text().left(cursorPosition()))).size();
    setText(held);
    setCursorPosition(caret);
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
