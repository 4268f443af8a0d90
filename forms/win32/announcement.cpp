// The display's announcements to screen readers.
#include "announcement.h"

#include <algorithm>

namespace forms::win32 {
namespace {

bool hasNotification(const AccessibilityLibrary &system)
{
    return system.uiaRaiseNotificationEvent && system.uiaClientsAreListening &&
           system.uiaHostProviderFromHwnd && system.sysAllocString && system.sysFreeString &&
           system.coInitializeEx;
}

} // namespace

ScreenReaderAnnouncer::ScreenReaderAnnouncer(const AccessibilityLibrary &system, ComApartment &com)
    : system_(system)
    , com_(com)
    , way_(hasNotification(system) ? AnnouncementWay::notification : AnnouncementWay::liveRegion)
{
}

ScreenReaderAnnouncer::~ScreenReaderAnnouncer()
{
    if (propertyServices_)
        propertyServices_->Release();
}

void ScreenReaderAnnouncer::announce(HWND display, const std::wstring &text)
{
    if (way_ == AnnouncementWay::notification) {
        raiseNotification(display, text);
        return;
    }
    if (std::find(liveRegions_.begin(), liveRegions_.end(), display) == liveRegions_.end()) {
        liveRegions_.push_back(display);
        markLiveRegion(display);
    }
    // A reader reads the text from the control itself; with no hook installed the system drops
    // the event at once.
    system_.notifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, display, OBJID_CLIENT, CHILDID_SELF);
}

bool ScreenReaderAnnouncer::startCom()
{
    return com_.enter(system_.coInitializeEx, system_.coUninitialize);
}

void ScreenReaderAnnouncer::raiseNotification(HWND display, const std::wstring &text)
{
    // With no client listening nothing is made, and COM is not started.
    if (!system_.uiaClientsAreListening() || !startCom())
        return;
    IRawElementProviderSimple *provider = nullptr;
    if (FAILED(system_.uiaHostProviderFromHwnd(display, &provider)) || !provider)
        return;
    const BSTR shown = system_.sysAllocString(text.c_str());
    const BSTR activity = system_.sysAllocString(displayUpdatedActivity);
    if (shown && activity)
        system_.uiaRaiseNotificationEvent(provider, notificationKindActionCompleted,
                                          notificationProcessingImportantMostRecent, shown,
                                          activity);
    system_.sysFreeString(activity);
    system_.sysFreeString(shown);
    provider->Release();
}

void ScreenReaderAnnouncer::markLiveRegion(HWND display)
{
    if (!propertyServices_ && system_.coCreateInstance && startCom())
        system_.coCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices,
                                 reinterpret_cast<void **>(&propertyServices_));
    if (!propertyServices_)
        return; // the change events still go
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = liveSettingPolite;
    propertyServices_->SetHwndProp(display, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   liveSettingProperty, polite);
}

} // namespace forms::win32
