#pragma once

#include <QString>
#include <QtGlobal>

namespace forms {

// Guards the construction of the application object. When the toolkit can open no display
// there, it would abort with advice to reinstall the program; instead the program ends with a
// plain message on standard error that names DISPLAY, and exit status 1. Messages the toolkit
// writes meanwhile are held back: dropped when no display opens, passed on when the guard goes.
class DisplayFailureExit {
public:
    // `program` names the program in the message: its path, of which the file name is used.
    explicit DisplayFailureExit(const char *program);
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit &) = delete;
    DisplayFailureExit &operator=(const DisplayFailureExit &) = delete;

    // "dentaku: no display can be opened (DISPLAY is not set)", or with DISPLAY's value, and
    // QT_QPA_PLATFORM and WAYLAND_DISPLAY when they are set.
    static QString message(const QString &programName);

private:
    QtMessageHandler previous_;
};

} // namespace forms
