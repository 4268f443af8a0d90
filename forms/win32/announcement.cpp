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

void ScreenReaderAnnouncer::announce(HWND display, const std::wstring &spoken)
{
    if (way_ == AnnouncementWay::notification) {
        raiseNotification(display, spoken);
        return;
    }
    HWND region = liveRegionOf(display);
    if (!region && !(region = makeLiveRegion(display)))
        return;
    SetWindowTextW(region, spoken.c_str());
    // A reader reads the words from the region itself; with no hook installed the system drops
    // the event at once.
    system_.notifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
}

HWND ScreenReaderAnnouncer::liveRegionOf(HWND display) const
{
    const auto found =
        std::find_if(liveRegions_.begin(), liveRegions_.end(),
                     [display](const LiveRegion &r) { return r.display == display; });
    return found != liveRegions_.end() && IsWindow(found->region) ? found->region : nullptr;
}

bool ScreenReaderAnnouncer::startCom()
{
    return com_.enter(system_.coInitializeEx, system_.coUninitialize);
}

void ScreenReaderAnnouncer::raiseNotification(HWND display, const std::wstring &spoken)
{
    // With no client listening nothing is made, and COM is not started.
    if (!system_.uiaClientsAreListening() || !startCom())
        return;
    IRawElementProviderSimple *provider = nullptr;
    if (FAILED(system_.uiaHostProviderFromHwnd(display, &provider)) || !provider)
        return;
    const BSTR shown = system_.sysAllocString(spoken.c_str());
    const BSTR activity = system_.sysAllocString(displayUpdatedActivity);
    if (shown && activity)
        system_.uiaRaiseNotificationEvent(provider, notificationKindActionCompleted,
                                          notificationProcessingImportantMostRecent, shown,
                                          activity);
    system_.sysFreeString(activity);
    system_.sysFreeString(shown);
    provider->Release();
}

HWND ScreenReaderAnnouncer::makeLiveRegion(HWND display)
{
    if (!(GetWindowLongW(display, GWL_STYLE) & WS_CHILD))
        return nullptr;
    // Shown, so that readers do not pass it over as hidden, but of no size, so never seen; no
    // tab stop, and "&" is a character like any other.
    const HWND region =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                        GetParent(display), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!region)
        return nullptr;
    std::erase_if(liveRegions_, [display](const LiveRegion &r) { return r.display == display; });
    liveRegions_.push_back({display, region});
    if (!propertyServices_ && system_.coCreateInstance && startCom())
        system_.coCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices,
                                 reinterpret_cast<void **>(&propertyServices_));
    if (propertyServices_) {
        VARIANT polite{};
        polite.vt = VT_I4;
        polite.lVal = liveSettingPolite;
        propertyServices_->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                       liveSettingProperty, polite);
    }
    // Without the annotation services the change events still go.
    return region;
}

} // namespace forms::win32
