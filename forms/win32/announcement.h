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
    // Elsewhere the display is a polite live region, and each change its change event.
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
class ScreenReaderAnnouncer {
public:
    ScreenReaderAnnouncer(const AccessibilityLibrary &system, ComApartment &com);
    ~ScreenReaderAnnouncer();
    ScreenReaderAnnouncer(const ScreenReaderAnnouncer &) = delete;
    ScreenReaderAnnouncer &operator=(const ScreenReaderAnnouncer &) = delete;

    AnnouncementWay way() const { return way_; }
    // `display` now shows `text`, an empty text included.
    void announce(HWND display, const std::wstring &text);

private:
    bool startCom();
    void raiseNotification(HWND display, const std::wstring &text);
    void markLiveRegion(HWND display);

    AccessibilityLibrary system_;
    ComApartment &com_;
    AnnouncementWay way_;
    // Made once, kept while COM is.
    IAccPropServices *propertyServices_ = nullptr;
    // The windows marked as live regions. A window handle is not given again soon after its
    // window ends (it carries a count of the uses of its slot), so a new display is not taken
    // for a marked one.
    std::vector<HWND> liveRegions_;
};

} // namespace forms::win32
