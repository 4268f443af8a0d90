#include "form_window.h"

#include "font_substitutes.h"
#include "forms/TForm.h"
#include "forms/dialog_keys.h"
#include "forms/layout_scaling.h"
#include "own_font_first.h"
#include "toolkit/form_fit.h"
#include "widget_peer.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

namespace forms::qt {
namespace {

// The system's colour, in the palette's colour group `group` (a disabled window's text is grey).
QColor systemColour(SystemColour colour, QPalette::ColorGroup group)
{
    const QPalette system;
    switch (colour) {
    case SystemColour::ButtonFace:
        return system.color(group, QPalette::Button);
    case SystemColour::ButtonText:
        return system.color(group, QPalette::ButtonText);
    case SystemColour::Window:
        return system.color(group, QPalette::Base);
    case SystemColour::WindowText:
        return system.color(group, QPalette::WindowText);
    }
    return {};
}

QFont layoutFont(const FontLayout &stored)
{
    QFont font;
    font.setFamilies(familiesToAsk(QString::fromStdString(stored.name)));
    // A negative height is the character height without internal leading, the em size.
    font.setPixelSize(std::max(1, std::abs(stored.height)));
    font.setBold(stored.style.bold);
    font.setItalic(stored.style.italic);
    font.setUnderline(stored.style.underline);
    font.setStrikeOut(stored.style.strikeOut);
    return withoutFallbacks(font);
}

// The dialog-key rule's name for a Qt key, and the modifiers held. Shift+Tab comes as Backtab,
// with or without the Shift flag.
DialogKey dialogKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return DialogKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return DialogKey::Enter;
    case Qt::Key_Escape:
        return DialogKey::Escape;
    case Qt::Key_Left:
        return DialogKey::Left;
    case Qt::Key_Right:
        return DialogKey::Right;
    case Qt::Key_Up:
        return DialogKey::Up;
    case Qt::Key_Down:
        return DialogKey::Down;
    default:
        return DialogKey::Other;
    }
}

KeyModifiers modifiersOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return {held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
            held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

// The form's top-level window. It gives the first focus to the first control in tab order,
// brings itself to the outer place and size its form was fitted to once its frame is known, and
// closes its form when the user closes it.
class FormWindow : public QWidget, public ControlWidget {
public:
    FormWindow(TForm &form, QWidget *owner)
        : QWidget(owner, Qt::Window)
        , ControlWidget(form)
        , form_(form)
    {
    }

    // The outer place and size the window is to have. The frame is only known once the window
    // manager has drawn it: until the window is shown the client area takes the whole of it,
    // and it is fitted then.
    void setOuterBounds(const QRect &bounds)
    {
        outerBounds_ = bounds;
        if (!isVisible()) {
            move(bounds.topLeft());
            resize(bounds.size());
        }
    }
    void setFirstInTabOrder(QWidget *first) { firstInTabOrder_ = first; }
    // The frame the window manager drew around the window; {0, 0} while it has drawn none.
    QSize frame() const { return frameGeometry().size() - geometry().size(); }

protected:
    // Every key press on a control of this window, before the control or Qt's own Tab and Backtab
    // handling sees it: the dialog-key rule decides, with the kind of the focused control, and
    // Qt's focus chain only carries out the move the rule asks for.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::KeyPress || !control || control->window() != this)
            return QWidget::eventFilter(watched, event);
        auto &key = static_cast<QKeyEvent &>(*event);
        const DialogKey dialogKey = dialogKeyOf(key.key());
        const bool display = qobject_cast<QLineEdit *>(control) != nullptr;
        const DialogAction action = dialogAction(
            dialogKey, modifiersOf(key), display ? FocusedControl::Display : FocusedControl::Key);
        switch (action) {
        case DialogAction::PassOn:
            // A key's own handling of the arrows would move the focus: of the dialog keys that the
            // rule leaves alone, only the display gets any.
            if (display || dialogKey == DialogKey::Other)
                return false;
            break;
        case DialogAction::FocusNext:
        case DialogAction::FocusPrevious:
            focusNextPrevChild(action == DialogAction::FocusNext);
            break;
        case DialogAction::ClickFocused:
            // What an auto-default button does with Enter.
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->click();
            break;
        case DialogAction::Ignore:
            break;
        }
        key.accept();
        return true;
    }

    bool event(QEvent *event) override
    {
        // The focus chain is a ring that starts at the first control created; the first focus
        // goes to the first control in tab order instead.
        if (event->type() == QEvent::WindowActivate && !focusWidget() && firstInTabOrder_)
            firstInTabOrder_->setFocus(Qt::ActiveWindowFocusReason);
        bool handled = QWidget::event(event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            fitToStoredBounds();
            break;
        default:
            break;
        }
        return handled;
    }

    void closeEvent(QCloseEvent *event) override
    {
        QWidget::closeEvent(event);
        if (event->isAccepted())
            form_.Close();
    }

private:
    // Brings the window, once it is first seen in the normal state with its frame, to the
    // outer place and size the scaling rule gives with that frame: at a start in the normal
    // state, or at the first restore after a start maximised or minimised.
    void fitToStoredBounds()
    {
        if (boundsFitted_ || !isVisible() || windowState() != Qt::WindowNoState)
            return;
        const QSize frame = this->frame();
        if (frame.isNull())
            return;
        // The form was fitted before the frame was known: once for each frame, it is fitted
        // again with it, which may give the font and the controls another scale.
        if (frame != fittedFrame_) {
            fittedFrame_ = frame;
            refitForm(form_);
        }
        const QRect wanted = outerBounds_;
        // At the restore after a start maximised the toolkit still knows the maximised frame,
        // and learns the new one later without an event: so the window is fitted again with
        // each new frame, and checked for a second after each fit before it counts as fitted.
        // A frame once tried is not tried again, so a window manager that places the window
        // otherwise is not fought.
        if (frameGeometry() != wanted && frame != triedFrame_) {
            triedFrame_ = frame;
            rechecksLeft_ = 20;
            move(wanted.topLeft());
            resize(wanted.size() - frame);
        }
        if (rechecksLeft_ == 0) {
            boundsFitted_ = true;
            return;
        }
        --rechecksLeft_;
        QTimer::singleShot(50, this, [this] { fitToStoredBounds(); });
    }

    TForm &form_;
    QPointer<QWidget> firstInTabOrder_;
    QRect outerBounds_;
    QSize fittedFrame_;
    QSize triedFrame_;
    int rechecksLeft_ = 0;
    bool boundsFitted_ = false;
};

class FormWindowPeer final : public WidgetPeer<FormPeer, FormWindow> {
public:
    using WidgetPeer::WidgetPeer;

    void setCaption(const std::string &caption) override
    {
        widget().setWindowTitle(QString::fromStdString(caption));
    }
    void show() override { widget().show(); }
    void hide() override { widget().hide(); }

    int screenPixelsPerInch() const override
    {
        const QScreen *screen = widget().screen();
        return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    }

    int textHeightOf(const FontLayout &font) const override
    {
        return QFontMetrics(layoutFont(font)).height();
    }

    // The screen at the stored place, or the window's own where none is there. The window
    // manager's frame is the same at any resolution.
    WindowRoom roomAt(int left, int top, int) const override
    {
        const QScreen *screen = QGuiApplication::screenAt(QPoint(left, top));
        if (!screen)
            screen = widget().screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QSize frame = widget().frame();
        const Size frameSize{frame.width(), frame.height()};
        return {{area.x(), area.y(), area.width(), area.height()}, frameSize, frameSize};
    }

    // A form's bounds are its outer window's.
    void setBounds(const Rect &bounds) override
    {
        widget().setOuterBounds(QRect(bounds.left, bounds.top, bounds.width, bounds.height));
    }

    void applyWindowLayout(const FormLayout &layout) override
    {
        FormWindow &window = widget();
        window.setObjectName(QString::fromStdString(layout.name));
        window.setWindowTitle(QString::fromStdString(layout.caption));
        QPalette palette = window.palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Window, systemColour(layout.color, group));
            palette.setColor(group, QPalette::WindowText, systemColour(layout.font.color, group));
        }
        // A palette set on the window is worked out again for each control, and the style then
        // draws each key afresh instead of from its cache: where the colours are the system's own
        // (the button face is the window colour in most themes), the system's palette is kept as it
        // is.
        if (palette != window.palette())
            window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.setFont(layoutFont(layout.font));
        setBounds(layout.bounds);
    }

    void applyTabOrder(const std::vector<TControl *> &controls) override
    {
        for (size_t i = 1; i < controls.size(); ++i)
            QWidget::setTabOrder(widgetOf(controls[i - 1]), widgetOf(controls[i]));
        if (!controls.empty())
            widget().setFirstInTabOrder(widgetOf(controls.front()));
    }
};

} // namespace

std::unique_ptr<FormPeer> makeFormWindow(TForm &form, TComponent *owner)
{
    // Owned by another form, the window stays above it; owned by the application, it is a
    // window of its own.
    auto *ownerControl = dynamic_cast<TControl *>(owner);
    return std::make_unique<FormWindowPeer>(new FormWindow(form, widgetOf(ownerControl)));
}

void routeKeysThroughForm(QWidget &control)
{
    control.installEventFilter(control.window());
}

} // namespace forms::qt
