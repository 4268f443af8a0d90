#include "modal_watchdog.h"

#include <QApplication>
#include <QMessageBox>

ModalWatchdog::ModalWatchdog()
{
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::poll);
    timer_.start(10);
}

void ModalWatchdog::expectBox(std::function<void(QMessageBox &box)> handle)
{
    expected_ = std::move(handle);
}

QStringList ModalWatchdog::takeUnexpected()
{
    return std::exchange(unexpected_, {});
}

void ModalWatchdog::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (box && expected_) {
        std::exchange(expected_, {})(*box);
        if (!box->isVisible())
            return;
    }
    unexpected_ << modal->windowTitle() + ": " + (box ? box->text() : modal->objectName());
    if (box)
        box->done(QMessageBox::Cancel);
    else
        modal->close();
}
