#include "start_up.h"

#include "display_failure.h"
#include "forms/TApplication.h"
#include "platform_choice.h"
#include "rtl/extended.h"

#include <QGuiApplication>

#include <optional>

namespace forms::qt {

int startProgram(int argc, char *argv[], const char *const programIcon[],
                 const std::function<int(const EntryArguments &)> &entry)
{
    rtl::resetFloatingPointUnit();
    int argumentCount = argc > 0 ? 1 : 0;
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    // Before the application object opens the display.
    choosePlatform();
    std::optional<DisplayFailureExit> noDisplay(std::in_place, argc > 0 ? argv[0] : nullptr);
    TApplication application(argumentCount, argv, programIcon);
    noDisplay.reset();
    return entry(EntryArguments{});
}

} // namespace forms::qt
