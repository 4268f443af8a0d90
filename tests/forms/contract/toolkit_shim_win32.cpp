// The contract's shim on Win32: real keyboard and mouse input through SendInput, events handled
// by the program's own step of its message loop (the forms' dialog keys first), the system's
// windows read with the system's calls, and the error box, a modal MessageBoxW, closed from a
// thread timer that its own message loop runs.
#include "toolkit_shim.h"

#include "listening_toolkit.h"

#include "forms/TApplication.h"
#include "forms/TButton.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "forms/show_command.h"
#include "forms/win32/message_loop.h"
#include "forms/win32/win32_application.h"
#include "forms/win32/window_registry.h"
#include "input_events.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>
#include <string_view>
#include <utility>

namespace contract {
namespace {

using forms::win32::hwndOf;

constexpr ULONGLONG waitLimitMs = 60000;

std::string utf8FromWide(std::wstring_view wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::wstring wideFromUtf8(std::string_view utf8)
{
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool hasClass(HWND window, const wchar_t *name)
{
    wchar_t found[64] = {};
    GetClassNameW(window, found, 64);
    return lstrcmpiW(found, name) == 0;
}

// The program's steps for each message; with DENTAKU_CONTRACT_WITHOUT_DIALOG_KEYS set, all but
// the dialog keys', to show that the contract fails without them.
std::span<const forms::win32::MessageStep> loopSteps()
{
    static const bool withoutDialogKeys =
        GetEnvironmentVariableW(L"DENTAKU_CONTRACT_WITHOUT_DIALOG_KEYS", nullptr, 0) != 0;
    static const forms::win32::MessageStep withoutThem[] = {forms::win32::translateAndDispatch};
    if (withoutDialogKeys)
        return withoutThem;
    return forms::win32::messageSteps;
}

// As the program's message loop, for what is queued now. False when the program is told to
// end: the quit is left for the event loop this one runs inside.
bool handleQueued()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        forms::win32::handleMessage(message, loopSteps());
    }
    return true;
}

// Handles what is queued, until the input sent so far has been taken in full. SendInput queues
// the input before it returns, and what it sets off (characters, commands) is queued as it is
// handled; the active window is painted only once no input is left before its paint.
void settle()
{
    const HWND active = GetActiveWindow();
    if (active && IsWindowVisible(active)) {
        RECT corner{0, 0, 1, 1};
        InvalidateRect(active, &corner, FALSE);
    }
    // The limit is for a window that is never painted, which is a failure of its own.
    const ULONGLONG deadline = GetTickCount64() + 15000;
    for (;;) {
        if (!handleQueued())
            return;
        const bool pending = HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE));
        const bool unpainted = active && IsWindow(active) && GetUpdateRect(active, nullptr, FALSE);
        if (!pending && !unpainted)
            return;
        if (GetTickCount64() > deadline) {
            ADD_FAILURE() << "the input sent was not taken within 15 s: the active window was "
                             "not painted again";
            return;
        }
        if (!pending)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
}

std::vector<std::string> announcements;

// What the forms were told of the focus cues: WM_CHANGEUISTATE is sent, so a hook on the calls
// to this thread's window procedures sees it.
bool cuesRevealed = false;

LRESULT CALLBACK watchUiState(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *call = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && call->message == WM_CHANGEUISTATE &&
        LOWORD(call->wParam) == UIS_CLEAR && (HIWORD(call->wParam) & UISF_HIDEFOCUS))
        cuesRevealed = true;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Every error box is closed with OK as it opens; the box's own message loop runs this timer.
std::vector<ErrorBox> errorBoxes;

BOOL CALLBACK closeIfErrorBox(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || !hasClass(window, L"#32770"))
        return TRUE;
    ErrorBox seen{utf8FromWide(windowText(window)), {}};
    // The text is the static control that is not the icon.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (hasClass(child, L"Static") && (style & SS_TYPEMASK) != SS_ICON)
            seen.text += utf8FromWide(windowText(child));
    }
    errorBoxes.push_back(seen);
    // What the OK button sends when it is clicked.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
    return TRUE;
}

void CALLBACK watchForErrorBoxes(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), closeIfErrorBox, 0);
}

std::map<UINT_PTR, std::function<void()>> timedActions;

void CALLBACK runTimedAction(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    const auto found = timedActions.find(timer);
    if (found == timedActions.end())
        return;
    const std::function<void()> action = std::move(found->second);
    timedActions.erase(found);
    action();
}

// The clipboard's owner must be a window: with none, the system refuses the new data.
bool putOnClipboard(const std::wstring &text)
{
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"clipboard", 0, 0, 0, 0, 0,
                                              HWND_MESSAGE, nullptr, nullptr, nullptr);
    // Another program may hold it open a moment.
    const ULONGLONG deadline = GetTickCount64() + waitLimitMs;
    while (!OpenClipboard(owner)) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(10);
    }
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (void *locked = memory ? GlobalLock(memory) : nullptr) {
        std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t *>(locked));
        GlobalUnlock(memory);
        put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    }
    if (memory && !put)
        GlobalFree(memory);
    CloseClipboard();
    return put;
}

WORD virtualKeyOf(Key key)
{
    switch (key) {
    case Key::Tab:
        return VK_TAB;
    case Key::Enter:
        return VK_RETURN;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::Space:
        return VK_SPACE;
    case Key::Left:
        return VK_LEFT;
    case Key::Right:
        return VK_RIGHT;
    case Key::Up:
        return VK_UP;
    case Key::Down:
        return VK_DOWN;
    }
    return 0;
}

} // namespace

std::string prepareTestWorld()
{
    // Under Wine the windows need an X display; without one there is nothing to show.
    const bool onWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
    if (onWine && !GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) &&
        !GetEnvironmentVariableW(L"WAYLAND_DISPLAY", nullptr, 0))
        return "no display for the windows (scripts/test-windows.sh gives one)";
    SetTimer(nullptr, 0, 10, watchForErrorBoxes);
    SetWindowsHookExW(WH_CALLWNDPROC, watchUiState, nullptr, GetCurrentThreadId());
    return {};
}

std::optional<std::string> environmentText(const char *name)
{
    const std::wstring wide = wideFromUtf8(name);
    const DWORD size = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(wide.c_str(), value.data(), size));
    return utf8FromWide(value);
}

std::unique_ptr<TApplication> makeApplication()
{
    return std::make_unique<TApplication>(
        std::make_unique<ListeningToolkit>(forms::win32::makeApplicationToolkit(), announcements),
        forms::ShowCommand::Normal);
}

void processEvents()
{
    handleQueued();
}

void after(int milliseconds, std::function<void()> action)
{
    const UINT_PTR timer =
        SetTimer(nullptr, 0, static_cast<UINT>(std::max(milliseconds, 1)), runTimedAction);
    timedActions[timer] = std::move(action);
}

bool waitUntilActive(const TForm &form)
{
    const HWND window = hwndOf(form);
    const ULONGLONG start = GetTickCount64();
    bool asked = false;
    for (;;) {
        processEvents();
        const HWND focus = GetFocus();
        if (GetForegroundWindow() == window && GetActiveWindow() == window && focus &&
            IsChild(window, focus))
            return true;
        const ULONGLONG waited = GetTickCount64() - start;
        if (waited > waitLimitMs)
            return false;
        // The window manager may keep the focus where it was; the program may ask for it.
        if (!asked && waited > 1000) {
            SetForegroundWindow(window);
            asked = true;
        }
        Sleep(10);
    }
}

bool isVisible(const TForm &form)
{
    return IsWindowVisible(hwndOf(form));
}

void closeWindow(const TForm &form)
{
    SendMessageW(hwndOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    settle();
}

std::string focusName()
{
    const HWND focus = GetFocus();
    const forms::win32::WindowRegistry *registry = forms::win32::windowRegistry();
    const std::wstring *name = focus && registry ? registry->accessibleName(focus) : nullptr;
    return name ? utf8FromWide(*name) : "(none)";
}

void setFocus(const TControl &control)
{
    SetFocus(hwndOf(control));
    settle();
}

void press(Key key, Modifiers modifiers)
{
    pressVirtualKey(virtualKeyOf(key), modifiers.shift, modifiers.control, modifiers.alt);
    settle();
}

void typeText(const std::string &text)
{
    typeWideText(wideFromUtf8(text));
    settle();
}

void click(const TButton &button)
{
    RECT place;
    GetWindowRect(hwndOf(button), &place);
    clickAt(POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    settle();
}

void paste(const std::string &text)
{
    if (!putOnClipboard(wideFromUtf8(text)))
        ADD_FAILURE() << "the clipboard took no text";
    pressVirtualKey('V', false, true, false);
    settle();
}

std::string shownTitle()
{
    auto *application = forms::win32::win32Application();
    const auto *window = application ? application->applicationWindow() : nullptr;
    return window ? utf8FromWide(windowText(window->handle())) : std::string();
}

std::string caption(const TControl &control)
{
    return utf8FromWide(windowText(hwndOf(control)));
}

std::string shownText(const TEdit &edit)
{
    return utf8FromWide(windowText(hwndOf(edit)));
}

forms::Rect bounds(const TControl &control)
{
    const HWND window = hwndOf(control);
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT *>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

bool hasBoldFont(const TControl &control)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwndOf(control), WM_GETFONT, 0, 0));
    LOGFONTW description{};
    return font && GetObjectW(font, sizeof description, &description) &&
           description.lfWeight >= FW_BOLD;
}

std::vector<const TControl *> controlsInCreationOrder(const TForm &form)
{
    // The system keeps the tab order among the siblings; a dialog item's identifier counts up
    // in the order the form made its controls.
    // Windows of the form that stand for no control (a screen reader's live region) are not
    // among them.
    std::vector<std::pair<int, const TControl *>> made;
    for (HWND child = GetWindow(hwndOf(form), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        if (const TControl *control = forms::win32::controlOf(child))
            made.emplace_back(GetDlgCtrlID(child), control);
    std::sort(made.begin(), made.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<const TControl *> controls;
    for (const auto &entry : made)
        controls.push_back(entry.second);
    return controls;
}

void select(const TEdit &edit, Selection selection)
{
    SendMessageW(hwndOf(edit), EM_SETSEL, static_cast<WPARAM>(selection.start),
                 static_cast<LPARAM>(selection.end));
}

Selection selectionOf(const TEdit &edit)
{
    DWORD start = 0, end = 0;
    SendMessageW(hwndOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

std::vector<ErrorBox> takeErrorBoxes()
{
    return std::exchange(errorBoxes, {});
}

bool focusCuesRevealed()
{
    return std::exchange(cuesRevealed, false);
}

std::vector<std::string> takeScreenReaderAnnouncements()
{
    return std::exchange(announcements, {});
}

void announce(Notice notice)
{
    const wchar_t *area = notice == Notice::RegionalSettings ? L"intl" : L"Environment";
    SendMessageW(forms::win32::win32Application()->applicationWindow()->handle(), WM_SETTINGCHANGE,
                 0, reinterpret_cast<LPARAM>(area));
}

} // namespace contract
