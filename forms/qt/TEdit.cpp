#include "TEdit.h"

#include "ansi_qstring.h"

#include <QFocusEvent>
#include <QRegularExpression>

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TEdit::takeEdit);
}

void TEdit::takeEdit()
{
    QString edited = text();
    qsizetype caret = cursorPosition();
    // The box holds no line break before an edit, and an edit ends at the caret: a break now
    // came with a pasted or dropped text, of which only the first line is taken.
    const qsizetype lineBreak = edited.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineBreak >= 0 && lineBreak < caret) {
        edited.remove(lineBreak, caret - lineBreak);
        caret = lineBreak;
    }
    const QString held = forms::toQString(forms::toAnsiString(edited));
    if (held == text())
        return;
    // The caret stays after the same characters; each one that became "?" is one character.
    const qsizetype heldCaret = forms::toQString(forms::toAnsiString(edited.left(caret))).size();
    setText(held);
    setCursorPosition(static_cast<int>(heldCaret));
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
