#pragma once

#include "accessibility_library.h"
#include "com_apartment.h"

#include <windows.h>

#include <string>
#include <vector>

namespace forms::win32 {

// How a change of a display's text reaches screen readers: one way only, chosen once from what
// the system has, since both would have it spoken twice.
enum class AnnouncementWay {
    // UI Automation's notification event (Windows 10 1709 and later), as Windows's own
    // calculator raises it, which Narrator and NVDA speak; raised only while a UI Automation
    // client listens.
    notification,
    // Elsewhere a polite live region beside the display says it, and each announcement raises
    // its change event.
    liveRegion,
};

// UI Automation's values for the display's notification: the key's action is done, and its text
// is to be spoken at once, in place of any older one not yet spoken, since the user waits for
// it (NotificationKind_ActionCompleted, NotificationProcessing_ImportantMostRecent); the live
// region's setting is LiveSetting's Polite.
constexpr int notificationKindActionCompleted = 2;
constexpr int notificationProcessingImportantMostRecent = 1;
constexpr wchar_t displayUpdatedActivity[] = L"DisplayUpdated";
constexpr LONG liveSettingPolite = 1;
// LiveSetting_Property_GUID, which MinGW-w64's headers do not have yet.
constexpr GUID liveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

// Tells screen readers what a display now shows, through the system's functions in `system`,
// without moving the focus, in the thread's apartment `com`, which it enters at the first
// announcement that needs COM.
//
// The words said are the announcement's own, which need not be the display's text ("0 point"
// for "0."), so the live region is not the display itself, whose text and name a reader reads as
// they are: it is a static text of its own, of no size, on the display's window, whose text is
// set to the words before each change event, as Windows's calculator names a text of its own
// for its live region.
class ScreenReaderAnnouncer {
public:
    ScreenReaderAnnouncer(const AccessibilityLibrary &system, ComApartment &com);
    ~ScreenReaderAnnouncer();
    ScreenReaderAnnouncer(const ScreenReaderAnnouncer &) = delete;
    ScreenReaderAnnouncer &operator=(const ScreenReaderAnnouncer &) = delete;

    AnnouncementWay way() const { return way_; }
    // Says `spoken`, what `display` now shows (an empty text included). The live region's way
    // needs the display to be a child window (of a form): a display of its own says nothing.
    void announce(HWND display, const std::wstring &spoken);
    // The live region that speaks for `display`: made at its first announcement the live
    // region's way, a child of the display's parent; null before.
    HWND liveRegionOf(HWND display) const;

private:
    bool startCom();
    void raiseNotification(HWND display, const std::wstring &spoken);
    HWND makeLiveRegion(HWND display);

    AccessibilityLibrary system_;
    ComApartment &com_;
    AnnouncementWay way_;
    // Made once, kept while COM is.
    IAccPropServices *propertyServices_ = nullptr;
    // The live region of each display that has one. The region goes with its window; a window
    // handle is not given again soon after its window ends (it carries a count of the uses of
    // its slot), so a new display is not taken for one that had a region.
    struct LiveRegion {
        HWND display;
        HWND region;
    };
    std::vector<LiveRegion> liveRegions_;
};

} // namespace forms::win32
