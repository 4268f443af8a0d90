#include "TButton.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QEvent::Type clickEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Outside a dialog, an auto-default button becomes the default one while it has the focus.
    setAutoDefault(true);
    connect(this, &QAbstractButton::clicked, this, [this] {
        QEvent click(clickEventType);
        QCoreApplication::sendEvent(this, &click);
    });
}

void TButton::SetOnClick(std::function<void(TObject *Sender)> handler)
{
    onClick_ = std::move(handler);
}

bool TButton::event(QEvent *event)
{
    if (event->type() == clickEventType) {
        if (onClick_)
            onClick_(this);
        return true;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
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
