#include "platform_choice.h"

#include <string_view>

namespace forms {
namespace {

bool isSet(const char *value)
{
    return value && *value;
}

bool isWayland(const char *sessionType)
{
    return sessionType && std::string_view(sessionType) == "wayland";
}

const char *platformFor(const SessionVariables &session)
{
    const bool waylandSession = isSet(session.waylandDisplay) || isWayland(session.sessionType);
    if (isSet(session.platform) || !waylandSession)
        return nullptr;
    return isSet(session.display) ? "xcb" : "wayland";
}

} // namespace

PlatformChoice platformChoice(const SessionVariables &session)
{
    PlatformChoice choice;
    choice.platform = platformFor(session);
    // Without a platform named here or by the user, the session is not Wayland's (one is named
    // for every Wayland session), and the toolkit takes X11.
    const char *taken = choice.platform           ? choice.platform
                        : isSet(session.platform) ? session.platform
                                                  : nullptr;
    const bool wayland = taken && std::string_view(taken).starts_with("wayland");
    const bool usersScaling = isSet(session.highDpiScaling) || isSet(session.scaleFactor) ||
                              isSet(session.screenScaleFactors);
    choice.qtScalingOff = !wayland && !usersScaling;
    return choice;
}

} // namespace forms
