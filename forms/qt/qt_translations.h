#pragma once

class QCoreApplication;

namespace forms {

// Installs Qt's own translations for the user's language, so that the texts Qt itself provides
// (the edit box's context menu: Undo, Cut, Copy, Paste, ...) are in that language. Nothing is
// read when the first language of the user's locale is English or the C locale: Qt's built-in
// texts are already English.
void installQtTranslations(QCoreApplication &application);

} // namespace forms
