#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QMessageBox;

// Watches for modal boxes so that a test can never hang on one. A box the test expects is
// handed to it; any other is closed at once and recorded, and the test fails on it.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog();

    // The next modal box goes to `handle`, which inspects it and closes it.
    void expectBox(std::function<void(QMessageBox &box)> handle);
    bool expecting() const { return bool(expected_); }

    // The boxes that appeared unexpected since the last call, each as "caption: text".
    QStringList takeUnexpected();

private:
    void poll();

    QTimer timer_;
    std::function<void(QMessageBox &)> expected_;
    QStringList unexpected_;
};
