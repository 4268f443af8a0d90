#pragma once

#include <QString>

class QWidget;

namespace forms {

// The system's error message box: `text` as plain text, `caption` as its title, one "OK"
// button, the error icon, modal for the whole program. Returns when the user closes it; the
// window that was active before is active again.
void showErrorBox(const QString &caption, const QString &text, QWidget *owner);

} // namespace forms
