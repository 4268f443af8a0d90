#pragma once

#include "forms/TApplication.h"
#include "forms/display_failure.h"
#include "forms/platform_choice.h"
#include "rtl/extended.h"
#include "ui/program_icon.h"

#include <QGuiApplication>

#include <optional>

// The name of the program's desktop entry (io.github.dentaku.Dentaku.desktop) without its
// suffix, by which a desktop matches the window to its launcher and icon.
inline constexpr char desktopFileName[] = "io.github.dentaku.Dentaku";

// The entry function's steps with `MainForm` as the main window's class: start-up, the main
// window, the event loop, and the error box for an error raised outside any event, such as a
// layout that cannot be read, or for a code page missing at start, before any window opens.
// Returns the exit code, 0; a program that can open no display ends with a message and exit
// status 1 before any of this.
template <class MainForm> int runProgram(int argc, char *argv[], MainForm *&reference)
{
    rtl::resetFloatingPointUnit();
    // The command line is not read, not even the toolkit's own options: only the program's
    // name is passed on.
    int argumentCount = argc > 0 ? 1 : 0;
    forms::choosePlatform();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    std::optional<forms::DisplayFailureExit> noDisplay(std::in_place, argc > 0 ? argv[0] : nullptr);
    TApplication application(argumentCount, argv, ui::programIcon());
    noDisplay.reset();
    if (Application->ReportStartError())
        return 0;
    try {
        Application->CreateForm(reference);
        Application->Run();
    } catch (...) {
        Application->ShowCaughtException();
    }
    return 0;
}
