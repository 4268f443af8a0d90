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

} // namespace

const char *platformChoice(const SessionVariables &session)
{
    const bool waylandSession = isSet(session.waylandDisplay) || isWayland(session.sessionType);
    if (isSet(session.platform) || !waylandSession)
        return nullptr;
    return isSet(session.display) ? "xcb" : "wayland";
}

} // namespace forms
