#include "edit_box.h"

#include "ansi_qstring.h"
#include "form_window.h"
#include "forms/TEdit.h"
#include "forms/pasted_text.h"
#include "own_font_first.h"
#include "rtl/held_text.h"
#include "toolkit/announcement.h"
#include "widget_peer.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>
#include <string_view>

namespace forms::qt {
namespace {

class EditBox : public QLineEdit, public ControlWidget {
public:
    EditBox(TEdit &edit, QWidget *parent)
        : QLineEdit(parent)
        , ControlWidget(edit)
    {
        connect(this, &QLineEdit::textEdited, this, &EditBox::takeEdit);
        connect(this, &QLineEdit::textChanged, this,
                [this](const QString &text) { mergeFallbacksFor(*this, text); });
    }

protected:
    // A paste is heard once the box has taken it: by its keys (Ctrl+V, Shift+Insert) and on X11
    // by the middle button, which pastes the selection. One chosen in the context menu is heard
    // as the focus comes back to the box from the menu.
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool paste = event->matches(QKeySequence::Paste);
        QLineEdit::keyPressEvent(event);
        if (paste)
            pasted();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool paste = event->button() == Qt::MiddleButton && !isReadOnly() &&
                           QGuiApplication::clipboard()->supportsSelection();
        QLineEdit::mouseReleaseEvent(event);
        if (paste)
            pasted();
    }
    // What an input method is composing is drawn in the box too.
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        mergeFallbacksFor(*this, text() + event->preeditString());
        QLineEdit::inputMethodEvent(event);
    }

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
    void pasted() { pasteTaken(static_cast<TEdit &>(control())); }

    void takeEdit()
    {
        // The box has cut a pasted text at its maximum length already; only what it keeps of
        // the paste is read and converted here.
        const QString edited = text();
        const std::u16string_view box = utf16Of(edited);
        auto caret = static_cast<std::size_t>(cursorPosition());
        // The box holds no line break before an edit, and an edit ends at the caret: a break
        // before it came with a pasted or dropped text, of which only the first line is taken.
        const std::u16string_view line = firstLine(box, caret);
        std::u16string taken(line);
        taken += box.substr(caret);
        caret = line.size();
        const rtl::HeldText held = rtl::heldByCodePage(taken, caret);
        if (held.text == box)
            return;
        setText(fromUtf16(held.text));
        setCursorPosition(static_cast<int>(held.caret));
    }
};

class EditBoxPeer final : public WidgetPeer<EditPeer, EditBox> {
public:
    using WidgetPeer::WidgetPeer;

    void setCaption(const std::string &caption) override
    {
        widget().setText(QString::fromStdString(caption));
    }
    rtl::AnsiString text() const override { return toAnsiString(widget().text()); }
    void setText(const rtl::AnsiString &text) override { widget().setText(toQString(text)); }
    void setMaxLength(int length) override { widget().setMaxLength(length); }
};

// The application's font for as long as it lives: `font`. Set as QGuiApplication's, not
// QApplication's, which would also forget the fonts the platform's theme gives each kind of
// widget (the menus', the message boxes') and send every window a font change.
class ApplicationFontWhile {
public:
    explicit ApplicationFontWhile(const QFont &font)
        : kept_(QGuiApplication::font())
    {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontWhile() { QGuiApplication::setFont(kept_); }
    ApplicationFontWhile(const ApplicationFontWhile &) = delete;
    ApplicationFontWhile &operator=(const ApplicationFontWhile &) = delete;

private:
    QFont kept_;
};

} // namespace

std::unique_ptr<EditPeer> makeEditBox(TEdit &edit, TForm *parent)
{
    QWidget *window = widgetOf(parent);
    EditBox *box;
    {
        // A new QLineEdit lays out its empty text in the application's font before it takes its
        // window's: made under the window's font, it loads no font the window does not draw
        // with. The application's font (the error box's) is the system's again after.
        const ApplicationFontWhile made(window ? window->font() : QGuiApplication::font());
        box = new EditBox(edit, window);
    }
    if (parent)
        routeKeysThroughForm(*box);
    return std::make_unique<EditBoxPeer>(box);
}

} // namespace forms::qt
