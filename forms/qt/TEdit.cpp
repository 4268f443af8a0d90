#include "forms/TEdit.h"

#include "ansi_qstring.h"
#include "qt_widgets.h"

#include <QFocusEvent>
#include <QRegularExpression>

namespace {

class EditBox : public QLineEdit, public forms::qt::ControlWidget {
public:
    EditBox(TEdit &edit, QWidget *parent)
        : QLineEdit(parent)
        , ControlWidget(edit)
    {
        connect(this, &QLineEdit::textEdited, this, &EditBox::takeEdit);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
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

private:
    void takeEdit()
    {
        QString edited = text();
        qsizetype caret = cursorPosition();
        // The box holds no line break before an edit, and an edit ends at the caret: a break
        // now came with a pasted or dropped text, of which only the first line is taken.
        const qsizetype lineBreak = edited.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (lineBreak >= 0 && lineBreak < caret) {
            edited.remove(lineBreak, caret - lineBreak);
            caret = lineBreak;
        }
        const QString held = forms::toQString(forms::toAnsiString(edited));
        if (held == text())
            return;
        // The caret stays after the same characters; each one that became "?" is one character.
        const qsizetype heldCaret =
            forms::toQString(forms::toAnsiString(edited.left(caret))).size();
        setText(held);
        setCursorPosition(static_cast<int>(heldCaret));
    }
};

} // namespace

TEdit::TEdit(TForm *Parent)
    : TControl(Parent, Parent)
{
    SetHandle(static_cast<QWidget *>(new EditBox(*this, forms::qt::widgetOf(Parent))));
}

rtl::AnsiString TEdit::Text() const
{
    return forms::toAnsiString(forms::qt::widgetOf(this)->text());
}

void TEdit::SetText(const rtl::AnsiString &text)
{
    if (Text() != text)
        forms::qt::widgetOf(this)->setText(forms::toQString(text));
}

int TEdit::MaxLength() const
{
    return forms::qt::widgetOf(this)->maxLength();
}

void TEdit::SetMaxLength(int length)
{
    forms::qt::widgetOf(this)->setMaxLength(length);
}
