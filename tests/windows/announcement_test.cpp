// The display's announcements to screen readers, and the COM apartment they and the accessible
// names share, over stand-ins for the system's functions that record what they are given: which
// way is taken, what each call carries, and when COM is started and ended. The live region is a
// real window beside a real display.
#include "forms/win32/announcement.h"
#include "forms/win32/com_apartment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using forms::win32::AccessibilityLibrary;
using forms::win32::AnnouncementWay;
using forms::win32::ComApartment;
using forms::win32::ScreenReaderAnnouncer;

namespace {

struct Notification {
    HWND window;
    int kind, processing;
    std::wstring text, activity;
};

struct WinEvent {
    DWORD event;
    HWND window;
    LONG object, child;
};

struct HwndProperty {
    HWND window;
    DWORD object, child;
    GUID property;
    VARIANT value;
};

// What the stand-ins were given.
struct Calls {
    bool listening = true;
    std::vector<Notification> notifications;
    std::vector<WinEvent> winEvents;
    std::vector<HwndProperty> hwndProperties;
    std::vector<DWORD> comStarts;
    HRESULT comStartResult = S_OK;
    int comEnds = 0;
    int servicesMade = 0;
    int providersHeld = 0;
    int stringsHeld = 0;
} calls;

// The host provider of one window: it knows its window, and counts the references it hands out.
class Provider final : public IRawElementProviderSimple {
public:
    explicit Provider(HWND window)
        : window(window)
    {
        ++calls.providersHeld;
    }
    HWND window;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        --calls.providersHeld;
        delete this;
        return 0;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **) override
    {
        return E_NOTIMPL;
    }
};

// The annotation services, of which only SetHwndProp is used.
class PropertyServices final : public IAccPropServices {
public:
    HRESULT WINAPI QueryInterface(REFIID, void **) override { return E_NOINTERFACE; }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI SetHwndProp(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                               VARIANT value) override
    {
        calls.hwndProperties.push_back({window, object, child, property, value});
        return S_OK;
    }
    HRESULT WINAPI SetPropValue(const BYTE *, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetPropServer(const BYTE *, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                 AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE *, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndPropStr(HWND, DWORD, DWORD, MSAAPROPID, LPCWSTR) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                     AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE **, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE *, DWORD, HWND *, DWORD *,
                                               DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                      AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID *, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE **, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE *, DWORD, HMENU *, DWORD *) override
    {
        return E_NOTIMPL;
    }
} propertyServices;

BOOL WINAPI clientsAreListening()
{
    return calls.listening;
}

HRESULT WINAPI hostProviderFromHwnd(HWND window, IRawElementProviderSimple **provider)
{
    *provider = new Provider(window);
    return S_OK;
}

HRESULT WINAPI raiseNotificationEvent(IRawElementProviderSimple *provider, int kind, int processing,
                                      BSTR text, BSTR activity)
{
    calls.notifications.push_back(
        {static_cast<Provider *>(provider)->window, kind, processing, text, activity});
    return S_OK;
}

BSTR WINAPI allocString(const OLECHAR *text)
{
    ++calls.stringsHeld;
    return SysAllocString(text);
}

void WINAPI freeString(BSTR text)
{
    calls.stringsHeld -= text != nullptr;
    SysFreeString(text);
}

HRESULT WINAPI startCom(LPVOID, DWORD model)
{
    calls.comStarts.push_back(model);
    return calls.comStartResult;
}

void WINAPI endCom()
{
    ++calls.comEnds;
}

HRESULT WINAPI createInstance(REFCLSID made, LPUNKNOWN outer, DWORD context, REFIID asked,
                              LPVOID *object)
{
    ++calls.servicesMade;
    const bool services = IsEqualCLSID(made, CLSID_AccPropServices) && !outer &&
                          context == CLSCTX_INPROC_SERVER &&
                          IsEqualIID(asked, IID_IAccPropServices);
    *object = services ? static_cast<IAccPropServices *>(&propertyServices) : nullptr;
    return services ? S_OK : E_NOINTERFACE;
}

void WINAPI notifyWinEvent(DWORD event, HWND window, LONG object, LONG child)
{
    calls.winEvents.push_back({event, window, object, child});
}

// Windows 10 1709 and later.
AccessibilityLibrary withNotification()
{
    AccessibilityLibrary system;
    system.uiaClientsAreListening = clientsAreListening;
    system.uiaHostProviderFromHwnd = hostProviderFromHwnd;
    system.uiaRaiseNotificationEvent = raiseNotificationEvent;
    system.sysAllocString = allocString;
    system.sysFreeString = freeString;
    system.coInitializeEx = startCom;
    system.coUninitialize = endCom;
    system.coCreateInstance = createInstance;
    system.notifyWinEvent = notifyWinEvent;
    return system;
}

// Earlier systems, and Wine 8.
AccessibilityLibrary withoutNotification()
{
    AccessibilityLibrary system = withNotification();
    system.uiaRaiseNotificationEvent = nullptr;
    return system;
}

HWND window(std::uintptr_t number)
{
    return reinterpret_cast<HWND>(number);
}

class Announcement : public testing::Test {
protected:
    void SetUp() override { calls = Calls{}; }

    ComApartment com_;
};

TEST_F(Announcement, IsANotificationOfTheDisplaysTextWhereTheSystemHasIt)
{
    ScreenReaderAnnouncer announcer(withNotification(), com_);
    EXPECT_EQ(announcer.way(), AnnouncementWay::notification);
    const HWND display = window(0x10);
    const std::wstring texts[] = {L"14", L"0 point", L"入力ミス", L""};
    for (const std::wstring &text : texts)
        announcer.announce(display, text);

    ASSERT_EQ(calls.notifications.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Notification &n = calls.notifications[i];
        EXPECT_EQ(n.window, display);
        EXPECT_EQ(n.kind, 2) << "NotificationKind_ActionCompleted";
        EXPECT_EQ(n.processing, 1) << "NotificationProcessing_ImportantMostRecent";
        EXPECT_EQ(n.text, texts[i]);
        EXPECT_EQ(n.activity, L"DisplayUpdated");
    }
    EXPECT_TRUE(calls.winEvents.empty()) << "a live region's event too would be spoken twice";
    EXPECT_TRUE(calls.hwndProperties.empty());
    EXPECT_EQ(calls.comStarts, std::vector<DWORD>{COINIT_APARTMENTTHREADED});
    EXPECT_EQ(calls.providersHeld, 0);
    EXPECT_EQ(calls.stringsHeld, 0);
}

TEST_F(Announcement, MakesNothingWhileNoUiAutomationClientListens)
{
    ScreenReaderAnnouncer announcer(withNotification(), com_);
    calls.listening = false;
    announcer.announce(window(0x10), L"1");
    EXPECT_TRUE(calls.notifications.empty());
    EXPECT_TRUE(calls.winEvents.empty());
    EXPECT_TRUE(calls.comStarts.empty());
    EXPECT_EQ(calls.stringsHeld, 0);

    // A reader started later hears the next change.
    calls.listening = true;
    announcer.announce(window(0x10), L"12");
    ASSERT_EQ(calls.notifications.size(), 1u);
    EXPECT_EQ(calls.notifications[0].text, L"12");
}

// A form's window with a display on it, and a second display on a form of its own: real
// windows, never shown, since the live region is a window beside the display.
struct Forms {
    HWND form = nullptr, display = nullptr, otherForm = nullptr, otherDisplay = nullptr;

    Forms()
    {
        for (HWND *made : {&form, &otherForm})
            *made = CreateWindowExW(0, L"STATIC", L"form", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (form && otherForm) {
            display = CreateWindowExW(0, L"EDIT", L"0.", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20, form,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
            otherDisplay = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20,
                                           otherForm, nullptr, GetModuleHandleW(nullptr), nullptr);
        }
    }
    ~Forms()
    {
        for (HWND window : {form, otherForm})
            if (window)
                DestroyWindow(window);
    }
    bool made() const { return display && otherDisplay; }
};

std::wstring textOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// Where the system has no notification, each form gets a live region beside its display: a
// static text of no size, shown, marked polite once, whose text is the words the announcement
// says, and each announcement raises the region's change event. The display keeps its own text.
TEST_F(Announcement, IsALiveRegionsChangeWhereTheSystemHasNoNotification)
{
    const Forms forms;
    if (!forms.made())
        GTEST_SKIP() << "no windows can be made here";
    ScreenReaderAnnouncer announcer(withoutNotification(), com_);
    EXPECT_EQ(announcer.way(), AnnouncementWay::liveRegion);
    EXPECT_EQ(announcer.liveRegionOf(forms.display), nullptr);
    const struct {
        HWND display;
        const wchar_t *spoken;
    } steps[] = {{forms.display, L"1"},
                 {forms.display, L"0 point"},
                 {forms.otherDisplay, L""},
                 {forms.display, L"0 point"}};
    std::vector<std::wstring> heard;
    for (const auto &step : steps) {
        announcer.announce(step.display, step.spoken);
        const HWND region = announcer.liveRegionOf(step.display);
        ASSERT_NE(region, nullptr);
        ASSERT_FALSE(calls.winEvents.empty());
        // What a reader reads when the event comes: the region's own text.
        EXPECT_EQ(calls.winEvents.back().window, region);
        heard.push_back(textOf(calls.winEvents.back().window));
    }
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"1", L"0 point", L"", L"0 point"}));
    EXPECT_EQ(textOf(forms.display), L"0.") << "the display's own text";

    const HWND region = announcer.liveRegionOf(forms.display),
               other = announcer.liveRegionOf(forms.otherDisplay);
    for (const auto &[made, form] : {std::pair{region, forms.form}, {other, forms.otherForm}}) {
        EXPECT_EQ(GetParent(made), form);
        wchar_t className[16] = {};
        GetClassNameW(made, className, 16);
        EXPECT_EQ(_wcsicmp(className, L"Static"), 0);
        const LONG style = GetWindowLongW(made, GWL_STYLE);
        EXPECT_TRUE(style & WS_VISIBLE) << "a reader passes a hidden window over";
        EXPECT_FALSE(style & WS_TABSTOP);
        RECT bounds{};
        GetWindowRect(made, &bounds);
        EXPECT_TRUE(IsRectEmpty(&bounds)) << "never seen";
    }
    EXPECT_NE(region, other);

    // Each region is marked a polite live region once, before its first change event.
    ASSERT_EQ(calls.hwndProperties.size(), 2u);
    const GUID liveSetting = {
        0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
    for (size_t i = 0; i < 2; ++i) {
        const HwndProperty &p = calls.hwndProperties[i];
        EXPECT_EQ(p.window, i == 0 ? region : other);
        EXPECT_EQ(p.object, static_cast<DWORD>(OBJID_CLIENT));
        EXPECT_EQ(p.child, static_cast<DWORD>(CHILDID_SELF));
        EXPECT_TRUE(IsEqualGUID(p.property, liveSetting)) << "LiveSetting_Property_GUID";
        EXPECT_EQ(p.value.vt, VT_I4);
        EXPECT_EQ(p.value.lVal, 1) << "Polite";
    }
    EXPECT_EQ(calls.servicesMade, 1);
    EXPECT_EQ(calls.comStarts, std::vector<DWORD>{COINIT_APARTMENTTHREADED});

    // One change event for each announcement, on the region's client object.
    ASSERT_EQ(calls.winEvents.size(), 4u);
    for (const WinEvent &e : calls.winEvents) {
        EXPECT_EQ(e.event, DWORD{EVENT_OBJECT_LIVEREGIONCHANGED});
        EXPECT_EQ(e.object, OBJID_CLIENT);
        EXPECT_EQ(e.child, CHILDID_SELF);
    }
    EXPECT_TRUE(calls.notifications.empty());
}

// A display that is a window of its own, on no form, has nowhere for its region: nothing is said
// and nothing is made.
TEST_F(Announcement, SaysNothingTheLiveRegionsWayForADisplayOnNoForm)
{
    const HWND alone = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (!alone)
        GTEST_SKIP() << "no windows can be made here";
    ScreenReaderAnnouncer announcer(withoutNotification(), com_);
    announcer.announce(alone, L"1");
    EXPECT_EQ(announcer.liveRegionOf(alone), nullptr);
    EXPECT_TRUE(calls.winEvents.empty());
    DestroyWindow(alone);
}

// Code that ran before the program (a hook, a shell extension) may have started COM on the
// thread in the other model: it serves the announcements as well, both ways, and is left to that
// code to end.
TEST_F(Announcement, IsMadeInAnApartmentOfTheOtherModel)
{
    const Forms forms;
    if (!forms.made())
        GTEST_SKIP() << "no windows can be made here";
    calls.comStartResult = RPC_E_CHANGED_MODE;
    {
        ComApartment com;
        ScreenReaderAnnouncer notifying(withNotification(), com);
        notifying.announce(forms.display, L"1");
        ScreenReaderAnnouncer marking(withoutNotification(), com);
        marking.announce(forms.display, L"2");
    }
    ASSERT_EQ(calls.notifications.size(), 1u);
    EXPECT_EQ(calls.notifications[0].text, L"1");
    ASSERT_EQ(calls.hwndProperties.size(), 1u);
    EXPECT_EQ(calls.winEvents.size(), 1u);
    // Asked once: the apartment is known to serve from then on.
    EXPECT_EQ(calls.comStarts, std::vector<DWORD>{COINIT_APARTMENTTHREADED});
    EXPECT_EQ(calls.comEnds, 0);
}

// The one apartment of the thread, for the announcements and the accessible names: started once
// it serves, ended by its owner only where the start was its own, tried again after a failure.
TEST(ComApartmentRule, EndsOnlyWhatItStartedAndRetriesAFailure)
{
    const struct {
        const char *name;
        HRESULT result;
        bool serves;
        size_t startsAfterTwoRequests;
        int ends;
    } cases[] = {
        {"started here", S_OK, true, 1, 1},
        {"started before in the same model", S_FALSE, true, 1, 1},
        {"started before in the other model", RPC_E_CHANGED_MODE, true, 1, 0},
        {"failed", E_OUTOFMEMORY, false, 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        calls = Calls{};
        calls.comStartResult = c.result;
        {
            ComApartment com;
            EXPECT_EQ(com.enter(startCom, endCom), c.serves);
            EXPECT_EQ(com.enter(startCom, endCom), c.serves);
            EXPECT_EQ(calls.comEnds, 0) << "ended while its owner lives";
        }
        EXPECT_EQ(calls.comStarts.size(), c.startsAfterTwoRequests);
        EXPECT_EQ(calls.comEnds, c.ends);
    }
    ComApartment none;
    EXPECT_FALSE(none.enter(nullptr, nullptr)) << "a system without ole32";
}

// The entry points are looked up by name: every one this system has is found. Wine 8 has no
// UiaRaiseNotificationEvent, so the program takes the live region there.
TEST(AccessibilityLibrary, FindsTheSystemsFunctions)
{
    const AccessibilityLibrary system = forms::win32::loadAccessibilityLibrary();
    EXPECT_TRUE(system.namesObjects());
    EXPECT_TRUE(system.coUninitialize);
    EXPECT_TRUE(system.uiaClientsAreListening);
    EXPECT_TRUE(system.uiaHostProviderFromHwnd);
    EXPECT_TRUE(system.sysAllocString);
    EXPECT_TRUE(system.sysFreeString);
    EXPECT_TRUE(system.coInitializeEx);
    EXPECT_TRUE(system.coCreateInstance);
    EXPECT_TRUE(system.notifyWinEvent);
    std::printf("note: this system's uiautomationcore %s UiaRaiseNotificationEvent\n",
                system.uiaRaiseNotificationEvent ? "has" : "has no");
}

} // namespace
