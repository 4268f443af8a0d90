#include "program_watch.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

ProgramWatch *current = nullptr;

} // namespace

ProgramWatch::ProgramWatch(std::function<void(ModalWatchdog &)> prepare)
    : prepare_(std::move(prepare))
{
    current = this;
    // Qt keeps its start-up routines for every later application object; one is enough.
    static const bool added = (qAddPreRoutine(&ProgramWatch::start), true);
    (void)added;
}

ProgramWatch::~ProgramWatch()
{
    stop();
    current = nullptr;
}

void ProgramWatch::start()
{
    if (!current || current->watchdog_)
        return;
    current->watchdog_ = std::make_unique<ModalWatchdog>();
    // Generous, for a loaded machine: it only stops a program that would never end.
    QTimer::singleShot(60000, qApp, [] {
        current->problems_ << "waited 60 s for the program to end; it was still running";
        QCoreApplication::exit(1);
    });
    // Called as the application object is destroyed, while its event loop's timers still work.
    qAddPostRoutine(&ProgramWatch::stop);
    current->prepare_(*current->watchdog_);
}

void ProgramWatch::stop()
{
    if (!current || !current->watchdog_)
        return;
    if (current->watchdog_->expecting())
        current->problems_ << "an expected box did not appear";
    current->problems_ << current->watchdog_->takeUnexpected();
    current->watchdog_.reset();
}
