#include "start_up.h"

#include "display_failure.h"
#include "forms/TApplication.h"
#include "qt_application.h"
#include "rtl/extended.h"

#include <QGuiApplication>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace forms::qt {

StartEnvironment startEnvironmentOfProcess()
{
    const char *showCommand = std::getenv("DENTAKU_SHOWCMD");
    StartEnvironment environment;
    environment.showCommand = showCommandFromText(
        showCommand ? std::optional<std::string_view>(showCommand) : std::nullopt);
    environment.session = {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                           std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY")};
    return environment;
}

int startProgram(int argc, char *argv[], std::span<const IconPicture> programIcon,
                 const StartEnvironment &environment, const std::function<int()> &entry)
{
    rtl::resetFloatingPointUnit();
    int argumentCount = argc > 0 ? 1 : 0;
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    // Named in the environment, as the user would, before the toolkit reads it: so that the
    // toolkit tries no other plugin first and warns about none it lacks.
    const char *platform = platformChoice(environment.session);
    if (platform)
        qputenv("QT_QPA_PLATFORM", platform);
    // On X11 the window is laid out by the program's own scaling rule, from the screen's
    // resolution, at its stored place in screen pixels; Qt's scaling of the whole window would
    // scale the place too. Wayland keeps Qt's: there the desktop places the window, and a window
    // it scales by itself is drawn blurred. A scaling the user asked Qt for is kept.
    // Without a platform named here or by the user, the session is not Wayland's
    // (platformChoice names one for every Wayland session), and the toolkit takes X11.
    const char *chosen = platform ? platform : environment.session.platform;
    const bool wayland = chosen && std::string_view(chosen).starts_with("wayland");
    if (!wayland && !qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING") &&
        !qEnvironmentVariableIsSet("QT_SCALE_FACTOR") &&
        !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    std::optional<DisplayFailureExit> noDisplay(std::in_place, argc > 0 ? argv[0] : nullptr);
    TApplication application(makeApplicationToolkit(argumentCount, argv, programIcon),
                             environment.showCommand);
    noDisplay.reset();
    return entry();
}

} // namespace forms::qt
