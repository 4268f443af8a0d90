#include "push_button.h"

#include "form_window.h"
#include "forms/TButton.h"
#include "own_font_first.h"
#include "toolkit/button_click.h"
#include "widget_peer.h"

#include <QCoreApplication>

namespace forms::qt {
namespace {

const QEvent::Type clickEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// A click, by mouse or keyboard, is sent to the button as an event of its own, so that the
// handler runs where the application delivers events and catches what they raise.
class PushButton : public QPushButton, public ControlWidget {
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
            runClickHandler(button_);
            return true;
        }
        return QPushButton::event(event);
    }

private:
    TButton &button_;
};

class PushButtonPeer final : public WidgetPeer<ButtonPeer, PushButton> {
public:
    using WidgetPeer::WidgetPeer;

    void setCaption(const std::string &caption) override
    {
        const QString text = QString::fromStdString(caption);
        mergeFallbacksFor(widget(), text);
        widget().setText(text);
    }
    void click() override { widget().click(); }
};

} // namespace

std::unique_ptr<ButtonPeer> makePushButton(TButton &button, TForm *parent)
{
    auto *pushButton = new PushButton(button, widgetOf(parent));
    if (parent)
        routeKeysThroughForm(*pushButton);
    return std::make_unique<PushButtonPeer>(pushButton);
}

} // namespace forms::qt
