#include "platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace forms {
namespace {

bool isSet(const char *name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

bool isWaylandSession()
{
    return isSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace

void choosePlatform()
{
    if (isSet("QT_QPA_PLATFORM") || !isWaylandSession())
        return;
    // Named in the environment, as the user would, so that the toolkit tries no other plugin
    // first and warns about none it lacks.
    qputenv("QT_QPA_PLATFORM", isSet("DISPLAY") ? "xcb" : "wayland");
}

} // namespace forms
