/*
 * Prepares the process for the Qt layer. The show command and session variables are read from the
 * environment. The toolkit's platform and scaling variables are set before the application object
 * exists. Then the application is built and the program's entry runs. The display-failure object
 * exists only while the application object is made.
 */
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
    environment.session = {std::getenv("QT_QPA_PLATFORM"),           std::getenv("WAYLAND_DISPLAY"),
                           std::getenv("XDG_SESSION_TYPE"),          std::getenv("DISPLAY"),
                           std::getenv("QT_ENABLE_HIGHDPI_SCALING"), std::getenv("QT_SCALE_FACTOR"),
                           std::getenv("QT_SCREEN_SCALE_FACTORS")};
    return environment;
}

int startProgram(int argc, char *argv[], std::span<const IconPicture> programIcon,
                 const StartEnvironment &environment, const std::function<int()> &entry)
{
    rtl::resetFloatingPointUnit();
    // Only the program's name reaches Qt: with argc 3, argumentCount is 1, so Qt parses none of
    // the user's options; argc 0 stays 0.
    int argumentCount = argc > 0 ? 1 : 0;
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    // Named in the environment, as the user would, before the toolkit reads it: so that the
    // toolkit tries no other plugin first and warns about none it lacks.
    const PlatformChoice choice = platformChoice(environment.session);
    if (choice.platform)
        qputenv("QT_QPA_PLATFORM", choice.platform);
    if (choice.qtScalingOff)
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    std::optional<DisplayFailureExit> noDisplay(std::in_place, argc > 0 ? argv[0] : nullptr);
    TApplication application(makeApplicationToolkit(argumentCount, argv, programIcon),
                             environment.showCommand);
    // Dropped once the application object is made, so it covers only that step and not the run of
    // entry().
    noDisplay.reset();
    return entry();
}

} // namespace forms::qt
