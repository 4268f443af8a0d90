#include "program_session.h"

#include "icon_match.h"
#include "input_events.h"
#include "text_codes.h"

#include <oleacc.h>

#include <atomic>
#include <cwctype>
#include <memory>
#include <thread>

namespace {

// The keys' accessible names by their captions.
const std::map<std::wstring, std::string> keyNames = {
    {L"0", "0"},     {L"1", "1"},      {L"2", "2"},     {L"3", "3"},      {L"4", "4"},
    {L"5", "5"},     {L"6", "6"},      {L"7", "7"},     {L"8", "8"},      {L"9", "9"},
    {L"+", "plus"},  {L"-", "minus"},  {L"*", "times"}, {L"/", "divide"}, {L"AC", "all clear"},
    {L".", "point"}, {L"=", "equals"},
};

bool sameClass(HWND window, const wchar_t *name)
{
    return _wcsicmp(windowClass(window).c_str(), name) == 0;
}

} // namespace

std::string accessibleName(HWND control)
{
    IAccessible *accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void **>(&accessible))) ||
        !accessible)
        return {};
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result;
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name) {
        result = utf8FromWide(name);
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

bool waitUntil(const std::function<bool()> &condition, DWORD limitMs)
{
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    while (!condition()) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(10);
    }
    return true;
}

std::wstring windowText(HWND window)
{
    // WM_GETTEXT with a time limit: a window whose thread is stuck must not stop the driver.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return L"<no answer>";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

std::wstring windowClass(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::string describeWindow(HWND window)
{
    if (!window)
        return "no window";
    char handle[32];
    snprintf(handle, sizeof handle, "%p", static_cast<void *>(window));
    return "window " + std::string(handle) + " of class " + utf8FromWide(windowClass(window)) +
           " \"" + utf8FromWide(windowText(window)) + "\"";
}

ProgramSession::ProgramSession(const std::wstring &program, int showCommand,
                               const std::wstring &wineTrace)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (showCommand >= 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showCommand);
    }
    if (!wineTrace.empty())
        SetEnvironmentVariableW(L"WINEDEBUG", wineTrace.c_str());
    std::wstring commandLine = L"\"" + program + L"\"";
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                                        FALSE, 0, nullptr, nullptr, &startup, &process_);
    if (!wineTrace.empty())
        SetEnvironmentVariableW(L"WINEDEBUG", L"-all");
    if (!started)
        throw StepFailure{"the program to start", "CreateProcessW failed with error " +
                                                      std::to_string(GetLastError()) + " for " +
                                                      utf8FromWide(program)};
    const bool minimised = showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_MINIMIZE ||
                           showCommand == SW_SHOWMINIMIZED;
    HWND found = nullptr;
    const bool shown = waitUntil([&] {
        for (HWND window : topLevelWindows())
            if (windowText(window) == L"Form1" && (minimised || IsWindowVisible(window))) {
                found = window;
                return true;
            }
        return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
    });
    if (!shown || !found) {
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        throw StepFailure{minimised ? "a window Form1" : "a visible window Form1",
                          shown ? "the program ended with exit code " + std::to_string(code)
                                : "none in time"};
    }
    main_ = found;
    mainThread_ = GetWindowThreadProcessId(main_, nullptr);
    WaitForInputIdle(process_.hProcess, 15000);
    for (HWND child = GetWindow(main_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        controls_.push_back(child);
        // By the accessible name where the system gives the program's own; otherwise by the
        // class (the display) or the caption (the keys).
        std::string name = accessibleName(child);
        bool known = name == "display";
        for (const auto &[caption, keyName] : keyNames)
            known = known || name == keyName;
        if (known) {
            ++namedByAccessibility_;
        } else if (sameClass(child, L"Edit")) {
            name = "display";
        } else if (const auto key = keyNames.find(windowText(child)); key != keyNames.end()) {
            name = key->second;
        } else {
            name.clear();
        }
        if (!name.empty() && !byName_.count(name))
            byName_[name] = child;
    }
}

ProgramSession::~ProgramSession()
{
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 15000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

std::vector<HWND> ProgramSession::topLevelWindows() const
{
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{process_.dwProcessId, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->processId)
                s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ProgramSession::control(const std::string &name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

std::string ProgramSession::nameOf(HWND window) const
{
    for (const auto &[name, control] : byName_)
        if (control == window)
            return "\"" + name + "\"";
    if (window == main_)
        return "the main window";
    return describeWindow(window);
}

GUITHREADINFO ProgramSession::threadInfo() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(mainThread_, &info);
    return info;
}

std::wstring ProgramSession::displayText() const
{
    return windowText(control("display"));
}

std::string ProgramSession::windowState() const
{
    if (IsIconic(main_))
        return "minimized";
    if (!IsWindowVisible(main_)) {
        // Minimised to the taskbar entry of a hidden owner window, the main window is hidden.
        HWND owner = GetWindow(main_, GW_OWNER);
        return owner && IsIconic(owner) ? "minimized" : "hidden";
    }
    return IsZoomed(main_) ? "maximized" : "normal";
}

bool ProgramSession::findErrorBox(ErrorBox &box) const
{
    for (HWND window : topLevelWindows()) {
        if (!IsWindowVisible(window) || !sameClass(window, L"#32770"))
            continue;
        box = ErrorBox{};
        box.window = window;
        box.caption = windowText(window);
        box.owner = GetWindow(window, GW_OWNER);
        for (HWND child = GetWindow(window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (!sameClass(child, L"Static"))
                continue;
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                box.iconSeen = "the " + shownSystemIcon(child) + " icon";
                box.errorIcon = box.iconSeen == "the error icon";
            } else {
                box.text = windowText(child);
            }
        }
        if (box.iconSeen.empty())
            box.iconSeen = "no icon";
        return true;
    }
    return false;
}

void ProgramSession::clickKey(HWND key) const
{
    // BM_CLICK is sent from a thread of its own: when the handler opens an error box, the send
    // returns only after the box is closed, and the driver must go on to read the box.
    struct Click {
        std::atomic<bool> done{false};
        std::atomic<bool> answered{false};
        std::atomic<unsigned long> error{0};
    };
    auto click = std::make_shared<Click>();
    std::thread([key, click] {
        DWORD_PTR result = 0;
        const bool answered =
            SendMessageTimeoutW(key, BM_CLICK, 0, 0, SMTO_NORMAL, 120000, &result) != 0;
        click->error = answered ? 0 : GetLastError();
        click->answered = answered;
        click->done = true;
    }).detach();
    const std::wstring before = displayText();
    const ULONGLONG start = GetTickCount64();
    ErrorBox box;
    // A click whose handler is still running when the next one is sent would take it inside
    // its own: the limit is for a program that is stuck, not for a slow one.
    if (!waitUntil([&] { return click->done.load() || findErrorBox(box); }, 60000))
        throw StepFailure{"the click on " + nameOf(key) + " to be handled",
                          "it is still running; the display shows \"" +
                              utf8FromWide(displayText()) + "\""};
    if (click->done && !click->answered)
        throw StepFailure{"the program to take the click on " + nameOf(key),
                          "BM_CLICK failed with error " + std::to_string(click->error)};
    clicks_.push_back(nameOf(key) + " " + std::to_string(GetTickCount64() - start) +
                      " ms, display \"" + utf8FromWide(before) + "\" -> \"" +
                      utf8FromWide(displayText()) + "\", focus on " +
                      nameOf(threadInfo().hwndFocus));
}

void ProgramSession::clickByMouse(HWND control) const
{
    RECT r{};
    GetWindowRect(control, &r);
    const std::wstring before = displayText();
    const ULONGLONG start = GetTickCount64();
    clickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    takeInput();
    clicks_.push_back(nameOf(control) + " by mouse " + std::to_string(GetTickCount64() - start) +
                      " ms, display \"" + utf8FromWide(before) + "\" -> \"" +
                      utf8FromWide(displayText()) + "\", focus on " +
                      nameOf(threadInfo().hwndFocus));
}

std::string ProgramSession::clickHistory() const
{
    std::string history;
    for (const std::string &click : clicks_)
        history += "\n    clicked " + click;
    return history;
}

void ProgramSession::settle() const
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, 15000, &result);
}

void ProgramSession::takeInput() const
{
    // SendInput has queued the input before it returns, but the program takes the messages sent
    // to it before its queued input: the reply to one says nothing of that input. A window is
    // painted only once its thread's queue holds no input, so a corner of the main window marked
    // for painting and then painted says that the program has taken all the input before it.
    RECT corner{0, 0, 1, 1};
    InvalidateRect(main_, &corner, FALSE);
    if (!waitUntil([&] { return !GetUpdateRect(main_, nullptr, FALSE); }))
        throw StepFailure{"the program to take the input sent to it",
                          "its main window was not painted again; the focus is on " +
                              nameOf(threadInfo().hwndFocus)};
    settle();
}

bool ProgramSession::waitForExit(DWORD &exitCode) const
{
    if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0)
        return false;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    return true;
}
