#pragma once

#include "modal_watchdog.h"

#include <QStringList>

#include <functional>
#include <memory>

// Watches a program whose application object the test does not create itself, as when it runs
// the entry function's steps (runProgram): a modal watchdog comes up with the next application
// object and goes just before it. `prepare` gets the watchdog as soon as it is up, to say which
// box it expects and to schedule what the user does. A program still running after ten seconds
// is told to end.
class ProgramWatch {
public:
    explicit ProgramWatch(std::function<void(ModalWatchdog &)> prepare);
    ~ProgramWatch();
    ProgramWatch(const ProgramWatch &) = delete;
    ProgramWatch &operator=(const ProgramWatch &) = delete;

    // What went wrong: boxes nobody expected, an expected box that never came, a program that
    // did not end in time.
    const QStringList &problems() const { return problems_; }

private:
    static void start();
    static void stop();

    std::function<void(ModalWatchdog &)> prepare_;
    std::unique_ptr<ModalWatchdog> watchdog_;
    QStringList problems_;
};
