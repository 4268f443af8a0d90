#include "forms/TButton.h"

#include "qt_widgets.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QEvent::Type clickEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// A click, by mouse or keyboard, is sent to the button as an event of its own, so that the
// handler runs where the application delivers events and catches what they raise.
class PushButton : public QPushButton, public forms::qt::ControlWidget {
public:
    PushButton(TButton &button, QWidget *parent)
        : QPushButton(parent)
        , ControlWidget(button)
        , button_(button)
    {
        setFocusPolicy(Qt::StrongFocus);
        // Outside a dialog, an auto-default button becomes the default one while it has the
        // focus.
        setAutoDefault(true);
        connect(this, &QAbstractButton::clicked, this, [this] {
            QEvent click(clickEventType);
            QCoreApplication::sendEvent(this, &click);
        });
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == clickEventType) {
            if (const TButton::ClickHandler &handler = button_.OnClick())
                handler(&button_);
            return true;
        }
        return QPushButton::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (event->modifiers() & Qt::AltModifier) {
                event->ignore();
                return;
            }
            focusNextPrevChild(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down);
            event->accept();
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }

private:
    TButton &button_;
};

} // namespace

TButton::TButton(TForm *Parent)
    : TControl(Parent, Parent)
{
    SetHandle(static_cast<QWidget *>(new PushButton(*this, forms::qt::widgetOf(Parent))));
}

void TButton::Click()
{
    forms::qt::widgetOf(this)->click();
}
