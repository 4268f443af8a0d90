#include "error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace forms {

void showErrorBox(const QString &caption, const QString &text, QWidget *owner)
{
    QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    // The message may quote what the user typed; never let it be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A message box has a title and a close box, nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.exec();
    if (active) {
        active->activateWindow();
        active->raise();
    }
}

} // namespace forms
