#pragma once

namespace forms {

// The variables that tell which kind of desktop session the program starts in, and whether the
// user chose Qt's scaling: null for one that is not set. A variable set empty counts as not set,
// as it does for Qt.
struct SessionVariables {
    const char *platform = nullptr;           // QT_QPA_PLATFORM: the user's own choice
    const char *waylandDisplay = nullptr;     // WAYLAND_DISPLAY
    const char *sessionType = nullptr;        // XDG_SESSION_TYPE
    const char *display = nullptr;            // DISPLAY: XWayland's, on a Wayland session
    const char *highDpiScaling = nullptr;     // QT_ENABLE_HIGHDPI_SCALING
    const char *scaleFactor = nullptr;        // QT_SCALE_FACTOR
    const char *screenScaleFactors = nullptr; // QT_SCREEN_SCALE_FACTORS
};

// What the program sets in its environment for the toolkit, before the application object is
// made, for a session.
struct PlatformChoice {
    // The toolkit's platform, or null to leave the choice to the toolkit (or to the user's
    // QT_QPA_PLATFORM). On a Wayland session the program runs through XWayland, as an X11
    // client ("xcb"): only there can a window ask for its stored place, and it gets the
    // desktop's own frame. A platform the user chose is kept; a Wayland session without
    // XWayland (no DISPLAY) gets native Wayland ("wayland") rather than no window at all.
    const char *platform = nullptr;
    // Whether Qt's own scaling is turned off (QT_ENABLE_HIGHDPI_SCALING=0). On X11 the window is
    // laid out by the program's scaling rule, from the screen's resolution, at its stored place
    // in screen pixels, which Qt's scaling of the whole window would scale too. On native
    // Wayland Qt's scaling stays: there the desktop places the window, and a window it scales
    // by itself is drawn blurred. A scaling the user asked Qt for (any of the three variables)
    // stays as well.
    bool qtScalingOff = false;
};

PlatformChoice platformChoice(const SessionVariables &session);

} // namespace forms
