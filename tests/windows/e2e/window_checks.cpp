#include "window_checks.h"

#include "clipboard_text.h"
#include "icon_match.h"
#include "input_events.h"
#include "program_session.h"
#include "text_codes.h"
#include "thread_context.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

using nlohmann::json;

namespace {

// What the system the driver runs on cannot show; the check then says so and is skipped.
struct CannotShow {
    std::string why;
};

bool onWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

json readLayout(const std::wstring &path)
{
    std::ifstream in{std::filesystem::path(path)};
    if (!in)
        throw StepFailure{"the form's layout", "cannot read " + utf8FromWide(path)};
    return json::parse(in);
}

std::string rectText(const RECT &r)
{
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right - r.left) + ", " + std::to_string(r.bottom - r.top) + "]";
}

// The control's rectangle in its parent's client area.
RECT placeInParent(HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

// The stored control a window of the program is: the display by its class, a key by its caption.
const json *storedControlOf(const json &layout, HWND window)
{
    const bool edit = _wcsicmp(windowClass(window).c_str(), L"Edit") == 0;
    const std::string caption = utf8FromWide(windowText(window));
    for (const json &control : layout.at("Controls"))
        if (edit ? control.at("Class") == "TEdit"
                 : control.at("Class") == "TButton" && control.value("Caption", "") == caption)
            return &control;
    return nullptr;
}

void clickAll(const ProgramSession &session, const std::vector<HWND> &keys)
{
    for (HWND key : keys)
        session.clickKey(key);
    session.settle();
}

void expectDisplay(const ProgramSession &session, HWND display, const std::wstring &wanted,
                   const std::string &after)
{
    std::wstring seen;
    if (!waitUntil([&] { return (seen = windowText(display)) == wanted; }))
        throw StepFailure{"the display to show \"" + utf8FromWide(wanted) + "\" after " + after,
                          "it shows \"" + utf8FromWide(seen) + "\"" + session.clickHistory()};
}

void closeAndExpectExitCode0(const ProgramSession &session)
{
    PostMessageW(session.mainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD code = 0;
    if (!session.waitForExit(code))
        throw StepFailure{"the program to end after its window was closed", "it still runs"};
    if (code != 0)
        throw StepFailure{"exit code 0", "exit code " + std::to_string(code)};
}

// Every control is found by the name a screen reader reads, and works when used by it.
void accessibleNames(const CheckContext &context)
{
    const json layout = readLayout(context.layout);
    ProgramSession session(context.program, SW_SHOWNORMAL);
    std::map<std::string, HWND> byName;
    std::string wrong;
    for (HWND control : session.controls()) {
        const json *stored = storedControlOf(layout, control);
        const std::string name = accessibleName(control);
        const std::string wanted = stored ? stored->value("AccessibleName", "") : "";
        if (name.empty() || name != wanted)
            wrong += "\n    " + describeWindow(control) + " reads \"" + name + "\", not \"" +
                     wanted + "\"";
        else
            byName[name] = control;
    }
    const size_t storedCount = layout.at("Controls").size();
    if (!wrong.empty() || byName.size() != storedCount)
        throw StepFailure{std::to_string(storedCount) +
                              " controls, each with its own accessible name",
                          std::to_string(byName.size()) + " named rightly:" + wrong};
    clickAll(session, {byName.at("all clear"), byName.at("7"), byName.at("times"), byName.at("6"),
                       byName.at("equals")});
    expectDisplay(session, byName.at("display"), L"42", "AC 7 times 6 equals, by name");
    closeAndExpectExitCode0(session);
}

std::string handleText(HICON icon)
{
    char text[32];
    snprintf(text, sizeof text, "%p", static_cast<void *>(icon));
    return text;
}

// The icon the system shows for a window: the one it was given, or its class's.
HICON iconOfWindow(HWND window, bool small)
{
    DWORD_PTR icon = 0;
    SendMessageTimeoutW(window, WM_GETICON, small ? ICON_SMALL : ICON_BIG, 0, SMTO_ABORTIFHUNG,
                        5000, &icon);
    if (!icon)
        icon = GetClassLongPtrW(window, small ? GCLP_HICONSM : GCLP_HICON);
    return reinterpret_cast<HICON>(icon);
}

// The main window and the application window (the taskbar entry) show MAINICON, large and small.
void windowIcons(const CheckContext &context)
{
    HMODULE resources = LoadLibraryExW(context.program.c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!resources)
        throw StepFailure{"the program's resources",
                          "LoadLibraryExW failed with error " + std::to_string(GetLastError())};
    ProgramSession session(context.program, SW_SHOWNORMAL);
    HWND main = session.mainWindow();
    HWND application = GetWindow(main, GW_OWNER);
    const std::pair<HWND, const char *> windows[] = {{main, "the main window"},
                                                     {application, "the application window"}};
    std::string wrong;
    for (const bool small : {false, true}) {
        const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
        const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
        HICON wanted = static_cast<HICON>(
            LoadImageW(resources, L"MAINICON", IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
        // Two backgrounds: a mask that differs shows on one of them.
        for (const COLORREF background : {RGB(0, 0, 0), RGB(255, 255, 255)}) {
            const auto expected = drawnIconPixels(wanted, width, height, background);
            if (expected.empty() || expected == drawnIconPixels(LoadIconW(nullptr, IDI_APPLICATION),
                                                                width, height, background))
                throw StepFailure{"MAINICON, told apart from the system's application icon",
                                  "no picture to compare with"};
            for (const auto &[window, what] : windows) {
                if (!iconOfWindow(window, small) && onWine())
                    throw CannotShow{"Wine gives no icon handle for a window of another process "
                                     "(WM_GETICON and GetClassLongPtrW answer 0)"};
                const auto shown =
                    drawnIconPixels(iconOfWindow(window, small), width, height, background);
                if (shown != expected)
                    wrong += std::string("\n    ") + what + "'s " + (small ? "small" : "large") +
                             " icon " + handleText(iconOfWindow(window, small)) +
                             (shown.empty() ? " cannot be drawn here" : " is another picture");
            }
        }
    }
    FreeLibrary(resources);
    if (!wrong.empty())
        throw StepFailure{"MAINICON on both windows", wrong.substr(5)};
    closeAndExpectExitCode0(session);
}

// The taskbar entry is the application window's: unowned, shown, titled with the application
// title; the main window "Form1" is owned by it and has none of its own.
void taskbarEntry(const CheckContext &context)
{
    ProgramSession session(context.program, SW_SHOWNORMAL);
    HWND main = session.mainWindow();
    HWND application = GetWindow(main, GW_OWNER);
    // The application title: the file name up to its first ".", lower case after the first
    // character.
    std::wstring title = std::filesystem::path(context.program).filename().wstring();
    title = title.substr(0, title.find(L'.'));
    for (size_t i = 1; i < title.size(); ++i)
        title[i] = towlower(title[i]);
    DWORD applicationProcess = 0;
    GetWindowThreadProcessId(application, &applicationProcess);
    auto exStyle = [](HWND w) { return static_cast<DWORD>(GetWindowLongW(w, GWL_EXSTYLE)); };
    struct Fact {
        const char *what;
        bool holds;
    };
    const Fact facts[] = {
        {"the main window captioned \"Form1\"", windowText(main) == L"Form1"},
        {"the main window owned by another window of the program",
         application && applicationProcess == session.processId()},
        {"the main window without an entry of its own (no WS_EX_APPWINDOW)",
         !(exStyle(main) & WS_EX_APPWINDOW)},
        {"the application window titled with the application title",
         windowText(application) == title},
        {"the application window unowned", application && !GetWindow(application, GW_OWNER)},
        {"the application window shown, for its entry",
         application && IsWindowVisible(application)},
        {"the application window not a tool window (which has no entry)",
         !(exStyle(application) & WS_EX_TOOLWINDOW)},
    };
    for (const Fact &fact : facts)
        if (!fact.holds)
            throw StepFailure{fact.what, "main: " + describeWindow(main) +
                                             "; its owner: " + describeWindow(application)};
    closeAndExpectExitCode0(session);
}

// However the application window (the taskbar entry) is restored, the main window comes back
// with it: shown, not minimised, active, at the place it had, or after a minimised start at its
// stored place and size. The taskbar's own restore command is the shared scenarios' part.
void restorePaths(const CheckContext &context)
{
    const struct {
        const char *way;
        // False when the call itself was refused.
        bool (*restore)(HWND application);
    } ways[] = {
        {"SwitchToThisWindow",
         [](HWND application) {
             SwitchToThisWindow(application, TRUE);
             return true;
         }},
        {"ShowWindow(SW_RESTORE)",
         [](HWND application) {
             ShowWindow(application, SW_RESTORE);
             return true;
         }},
        {"SetWindowPlacement",
         [](HWND application) {
             WINDOWPLACEMENT placement{};
             placement.length = sizeof placement;
             GetWindowPlacement(application, &placement);
             placement.showCmd = SW_RESTORE;
             return SetWindowPlacement(application, &placement) != FALSE;
         }},
    };
    const json layout = readLayout(context.layout);
    const RECT stored{layout.at("Left"), layout.at("Top"),
                      layout.at("Left").get<int>() + layout.at("Width").get<int>(),
                      layout.at("Top").get<int>() + layout.at("Height").get<int>()};
    for (const auto &way : ways) {
        for (const bool minimisedStart : {false, true}) {
            const std::string when =
                std::string(" by ") + way.way + (minimisedStart ? " after a minimised start" : "");
            ProgramSession session(context.program,
                                   minimisedStart ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
            HWND main = session.mainWindow();
            HWND application = GetWindow(main, GW_OWNER);
            RECT place = stored;
            if (!minimisedStart) {
                // Moved first, so that the place it comes back to is its own, not the stored one.
                SetWindowPos(main, nullptr, 150, 120, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                session.settle();
                GetWindowRect(main, &place);
                // The main window's own minimise command, as its minimise box gives it.
                PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            }
            if (!waitUntil([&] { return !IsWindowVisible(main) && IsIconic(application); }))
                throw StepFailure{"the program minimised, before the restore" + when,
                                  "main: " + describeWindow(main) +
                                      "; application: " + describeWindow(application)};
            if (!way.restore(application)) {
                const unsigned long error = GetLastError();
                if (!onWine())
                    throw StepFailure{std::string(way.way) + " to restore the program" + when,
                                      "it failed with error " + std::to_string(error)};
                // Wine refuses SetWindowPlacement on another program's window (FALSE, error 0).
                // What the program sees of it on Windows, a WM_SIZE that restores, is what
                // ShowWindow(SW_RESTORE) gives it above.
                std::printf("note: Wine refused %s%s (error %lu); not checked\n", way.way,
                            when.c_str(), error);
                closeAndExpectExitCode0(session);
                continue;
            }
            RECT now{};
            const bool back = waitUntil([&] {
                GetWindowRect(main, &now);
                return IsWindowVisible(main) && !IsIconic(main) && GetForegroundWindow() == main &&
                       EqualRect(&now, &place);
            });
            if (!back)
                throw StepFailure{"Form1 shown, active and at " + rectText(place) + when,
                                  "main: " + describeWindow(main) + " at " + rectText(now) +
                                      "; foreground: " + describeWindow(GetForegroundWindow())};
            closeAndExpectExitCode0(session);
        }
    }
}

// a * b / c rounded to the nearest integer, halves away from zero.
int scaled(int a, int b, int c)
{
    const double exact = double(a) * b / c;
    return static_cast<int>(exact < 0 ? -std::floor(-exact + 0.5) : std::floor(exact + 0.5));
}

// A registry value changed for a check and put back as it was, or removed if it was not there.
class ChangedRegistryValue {
public:
    ChangedRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name, DWORD value)
        : ChangedRegistryValue(root, path, name, REG_DWORD, &value, sizeof value)
    {
    }
    ChangedRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name,
                         const std::wstring &value)
        : ChangedRegistryValue(root, path, name, REG_SZ, value.c_str(),
                               (value.size() + 1) * sizeof(wchar_t))
    {
    }
    ~ChangedRegistryValue()
    {
        if (old_)
            RegSetValueExW(key_, name_.c_str(), 0, oldType_, old_->data(),
                           static_cast<DWORD>(old_->size()));
        else
            RegDeleteValueW(key_, name_.c_str());
        RegCloseKey(key_);
    }
    ChangedRegistryValue(const ChangedRegistryValue &) = delete;
    ChangedRegistryValue &operator=(const ChangedRegistryValue &) = delete;

private:
    ChangedRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name, DWORD type,
                         const void *value, size_t size)
        : name_(name)
    {
        if (RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_,
                            nullptr) != ERROR_SUCCESS)
            throw StepFailure{"the registry key " + utf8FromWide(path), "it cannot be opened"};
        DWORD oldSize = 0;
        if (RegQueryValueExW(key_, name, nullptr, &oldType_, nullptr, &oldSize) == ERROR_SUCCESS) {
            std::vector<BYTE> old(oldSize);
            if (RegQueryValueExW(key_, name, nullptr, &oldType_, old.data(), &oldSize) ==
                ERROR_SUCCESS) {
                old.resize(oldSize);
                old_ = std::move(old);
            }
        }
        RegSetValueExW(key_, name, 0, type, static_cast<const BYTE *>(value),
                       static_cast<DWORD>(size));
    }

    HKEY key_ = nullptr;
    std::wstring name_;
    DWORD oldType_ = 0;
    std::optional<std::vector<BYTE>> old_;
};

// The font's character cell height in pixels, as the program measures its layout font.
int measuredTextHeight(const json &font, int height)
{
    const bool shiftJis = font.value("Charset", "") == "SHIFTJIS_CHARSET";
    HFONT created = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                shiftJis ? SHIFTJIS_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                wideFromUtf8(font.at("Name")).c_str());
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, created);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(created);
    return metrics.tmHeight;
}

// The screens the window is checked on, each at a resolution: the display as it is ({0, 0}), or
// a screen of a size of its own.
struct ScreenCase {
    int resolution;
    SIZE screen;
};
constexpr ScreenCase screenCases[] = {
    {96, {0, 0}},        {120, {0, 0}},     {144, {0, 0}},      {192, {0, 0}},
    {240, {1280, 1024}}, {96, {1024, 768}}, {120, {1024, 768}},
};

std::string sizeText(LONG width, LONG height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

bool inside(const RECT &r, const RECT &area)
{
    RECT common{};
    return IntersectRect(&common, &r, &area) && EqualRect(&common, &r);
}

// Every control where the scaling rule puts it at the text height `textHeight`: what is not, a
// line each.
std::string misplacedAt(const ProgramSession &session, const json &layout, int textHeight)
{
    const int storedTextHeight = layout.at("TextHeight");
    std::string wrong;
    for (HWND control : session.controls()) {
        const json *stored = storedControlOf(layout, control);
        if (!stored) {
            wrong += "\n    " + describeWindow(control) + ", which the layout has not";
            continue;
        }
        auto place = [&](const char *key) {
            return scaled(stored->at(key), textHeight, storedTextHeight);
        };
        const int left = place("Left"), top = place("Top");
        const RECT wanted{left, top, left + place("Width"), top + place("Height")};
        const RECT seen = placeInParent(control);
        if (!EqualRect(&wanted, &seen))
            wrong += "\n    " + stored->at("Name").get<std::string>() + " at " + rectText(seen) +
                     ", not " + rectText(wanted);
    }
    return wrong;
}

// The window at `resolution` on the screen the driver has. The font follows the ratio of the
// resolutions and every control's place and size the ratio of a font's text height to the
// stored one: the resolution's font, or where the window would not fit the work area with it,
// the largest smaller one with which it fits (never below the stored scale). The window stays
// at its stored place, or moves left and up just as far as the work area asks; at the design
// resolution it is as stored. Every control lies inside the client area with its centre on the
// screen, is what the mouse hits there, and 1 2 + 3 = clicked there shows 15.
void checkOnThisScreen(const CheckContext &context, const json &layout, int resolution)
{
    const int designResolution = layout.at("PixelsPerInch");
    const int storedTextHeight = layout.at("TextHeight");
    const json &font = layout.at("Font");
    const ChangedRegistryValue logPixels(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels",
                                         DWORD(resolution));
    const int fontHeight = scaled(font.at("Height"), resolution, designResolution);
    const int fullTextHeight =
        resolution == designResolution ? storedTextHeight : measuredTextHeight(font, fontHeight);
    ProgramSession session(context.program, SW_SHOWNORMAL);
    HWND main = session.mainWindow();
    const int storedLeft = layout.at("Left"), storedTop = layout.at("Top");
    const RECT stored{storedLeft, storedTop, storedLeft + int(layout.at("Width")),
                      storedTop + int(layout.at("Height"))};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{storedLeft, storedTop}, MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT &screen = monitor.rcMonitor, &work = monitor.rcWork;
    const std::string at = std::to_string(resolution) + " dpi on a screen of " +
                           sizeText(screen.right - screen.left, screen.bottom - screen.top);

    // The one text height every control follows, and the font that has it.
    int textHeight = 0;
    std::string wrongAtFull;
    for (int t = fullTextHeight; t >= storedTextHeight && !textHeight; --t) {
        const std::string wrong = misplacedAt(session, layout, t);
        if (wrong.empty())
            textHeight = t;
        else if (t == fullTextHeight)
            wrongAtFull = wrong;
    }
    if (!textHeight)
        throw StepFailure{at + " (font height " + std::to_string(fontHeight) + ", text height " +
                              std::to_string(fullTextHeight) + " px) the controls scaled by " +
                              std::to_string(fullTextHeight) + "/" +
                              std::to_string(storedTextHeight) + ", or by less where it must",
                          wrongAtFull.substr(5)};
    const int smaller = fontHeight < 0 ? 1 : -1;
    int fontTaken = fontHeight;
    while (textHeight < fullTextHeight && fontTaken != font.at("Height") &&
           measuredTextHeight(font, fontTaken) != textHeight)
        fontTaken += smaller;

    RECT outer{}, client{};
    GetWindowRect(main, &outer);
    GetClientRect(main, &client);
    const std::string wherever = "it is at " + rectText(outer) + " in the work area " +
                                 rectText(work) + "; controls scaled by " +
                                 std::to_string(textHeight) + "/" +
                                 std::to_string(storedTextHeight);
    if (resolution == designResolution) {
        if (!EqualRect(&outer, &stored))
            throw StepFailure{at + " the window as stored, " + rectText(stored), wherever};
    } else {
        // Inside the work area, on each axis at its stored place or against the far edge.
        if (!inside(outer, work) || (outer.left != stored.left && outer.right != work.right) ||
            (outer.top != stored.top && outer.bottom != work.bottom))
            throw StepFailure{at + " the window inside the work area, at its stored place or "
                                   "moved left and up just as far as it must",
                              wherever};
        // No smaller than it must be: with the next larger font the window would not fit. Its
        // client area at the stored scale is one of those that give the one it has.
        if (textHeight < fullTextHeight) {
            const int nextTextHeight = measuredTextHeight(font, fontTaken - smaller);
            const LONG frameWidth = (outer.right - outer.left) - client.right;
            const LONG frameHeight = (outer.bottom - outer.top) - client.bottom;
            bool couldFit = false;
            for (int w = client.right * storedTextHeight / textHeight - 2;
                 w <= client.right * storedTextHeight / textHeight + 2; ++w)
                for (int h = client.bottom * storedTextHeight / textHeight - 2;
                     h <= client.bottom * storedTextHeight / textHeight + 2; ++h)
                    if (scaled(w, textHeight, storedTextHeight) == client.right &&
                        scaled(h, textHeight, storedTextHeight) == client.bottom)
                        couldFit = couldFit ||
                                   (scaled(w, nextTextHeight, storedTextHeight) + frameWidth <=
                                        work.right - work.left &&
                                    scaled(h, nextTextHeight, storedTextHeight) + frameHeight <=
                                        work.bottom - work.top);
            if (couldFit)
                throw StepFailure{at + " the largest font with which the window fits",
                                  wherever + ", but with the font " +
                                      std::to_string(fontTaken - smaller) + " (text height " +
                                      std::to_string(nextTextHeight) + " px) it would fit too"};
        }
    }
    std::string wrong;
    for (HWND control : session.controls()) {
        const RECT seen = placeInParent(control);
        if (!inside(seen, client))
            wrong += "\n    " + session.nameOf(control) + " at " + rectText(seen) +
                     ", outside the client area " + rectText(client);
    }
    if (!wrong.empty())
        throw StepFailure{at + " every control inside the window", wrong.substr(5)};
    // Every control's centre is on the screen, and the mouse hits that control there.
    for (HWND control : session.controls()) {
        RECT r{};
        GetWindowRect(control, &r);
        const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        const HWND hit = WindowFromPoint(centre);
        if (!PtInRect(&screen, centre))
            wrong += "\n    " + session.nameOf(control) + ": its centre " +
                     rectText(RECT{centre.x, centre.y, centre.x, centre.y}) + " is off the screen";
        else if (hit != control)
            wrong += "\n    " + session.nameOf(control) + ": the mouse at its centre hits " +
                     describeWindow(hit);
    }
    if (!wrong.empty())
        throw StepFailure{at + " every control under the mouse where it is shown", wrong.substr(5)};
    // Started as from a desktop, the window comes up active, and then takes every click.
    if (!waitUntil([&] { return GetForegroundWindow() == main; }))
        throw StepFailure{at + " the window active",
                          "the active window is " + describeWindow(GetForegroundWindow())};
    for (const char *key : {"1", "2", "plus", "3", "equals"})
        session.clickByMouse(session.control(key));
    if (session.displayText() != L"15")
        throw StepFailure{at + " 1 2 + 3 = by mouse showing 15",
                          "the display shows \"" + utf8FromWide(session.displayText()) + "\"" +
                              session.clickHistory()};
    std::printf("note: %s (work area %s): font height %d (text height %d px)", at.c_str(),
                rectText(work).c_str(), fontHeight, fullTextHeight);
    if (fontTaken != fontHeight)
        std::printf(", the window fits with %d (%d px)", fontTaken, textHeight);
    std::printf("; controls scaled by %d/%d, window %s with a client area of %s\n", textHeight,
                storedTextHeight, rectText(outer).c_str(),
                sizeText(client.right, client.bottom).c_str());
    closeAndExpectExitCode0(session);
}

std::wstring quoted(const std::wstring &text)
{
    return L"\"" + text + L"\"";
}

// A screen of another size than the display's is, under Wine, one of Wine's virtual desktops,
// named with its size in the registry (HKCU\Software\Wine\Explorer\Desktops): a process started
// on it has it for its screen, so the driver runs the case again in a copy of itself started
// there. Windows has no such screen to make for a test: the case is left out with a note.
void checkOnScreenOfItsOwn(const CheckContext &context, const ScreenCase &screenCase, size_t index)
{
    const std::string at = std::to_string(screenCase.resolution) + " dpi on a screen of " +
                           sizeText(screenCase.screen.cx, screenCase.screen.cy);
    if (context.screenCase >= 0)
        throw StepFailure{
            "a screen of " + sizeText(screenCase.screen.cx, screenCase.screen.cy),
            "one of " + sizeText(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))};
    if (!onWine()) {
        std::printf("note: %s not checked: the display is another size, and only Wine makes a "
                    "screen of a size of its own\n",
                    at.c_str());
        return;
    }
    const std::wstring size =
        std::to_wstring(screenCase.screen.cx) + L"x" + std::to_wstring(screenCase.screen.cy);
    std::wstring desktop = L"Dentaku test screen " + size;
    const ChangedRegistryValue desktopSize(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops",
                                           desktop.c_str(), size);
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = quoted(self) + L" --program " + quoted(context.program) +
                               L" --layout " + quoted(context.layout) +
                               L" --check \"screen resolutions\" --screen-case " +
                               std::to_wstring(index);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktop.data();
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::printf("note: %s, on Wine's virtual desktop of that size, by a copy of the driver:\n",
                at.c_str());
    std::fflush(stdout);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        throw StepFailure{at + ": the driver started on a desktop of that size",
                          "CreateProcessW failed with error " + std::to_string(GetLastError())};
    DWORD code = 1;
    const bool ended = WaitForSingleObject(process.hProcess, 240000) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(process.hProcess, 1);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The desktop goes with its last process, and its window with it, before the next test.
    const bool gone = waitUntil(
        [&] {
            HDESK open = OpenDesktopW(desktop.c_str(), 0, FALSE, DESKTOP_READOBJECTS);
            if (open)
                CloseDesktop(open);
            return !open;
        },
        60000);
    if (!gone)
        std::printf("note: Wine's virtual desktop \"%s\" is still there after 60 s\n",
                    utf8FromWide(desktop).c_str());
    if (code != 0)
        throw StepFailure{at + ", on Wine's virtual desktop of that size",
                          ended ? "it failed (above)" : "it did not end within 240 s"};
}

void screenResolutions(const CheckContext &context)
{
    const json layout = readLayout(context.layout);
    for (size_t i = 0; i < std::size(screenCases); ++i) {
        if (context.screenCase >= 0 && size_t(context.screenCase) != i)
            continue;
        const SIZE screen = screenCases[i].screen;
        if (screen.cx == 0 || (screen.cx == GetSystemMetrics(SM_CXSCREEN) &&
                               screen.cy == GetSystemMetrics(SM_CYSCREEN)))
            checkOnThisScreen(context, layout, screenCases[i].resolution);
        else
            checkOnScreenOfItsOwn(context, screenCases[i], i);
    }
}

std::wstring userDecimalSymbol()
{
    wchar_t symbol[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 16);
    return symbol;
}

void setUserDecimalSymbolInRegistry(const std::wstring &symbol)
{
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, nullptr, 0, KEY_WRITE,
                    nullptr, &key, nullptr);
    RegSetValueExW(key, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE *>(symbol.c_str()),
                   DWORD((symbol.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

// What the regional settings' dialog does when it is applied: tells every window.
void announceRegionalSettings()
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &result);
}

// The user's decimal symbol, changed for a check and put back (and announced) afterwards.
class ChangedDecimalSymbol {
public:
    ChangedDecimalSymbol()
        : old_(userDecimalSymbol())
    {
    }
    ~ChangedDecimalSymbol()
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_.c_str());
        announceRegionalSettings();
    }
    ChangedDecimalSymbol(const ChangedDecimalSymbol &) = delete;
    ChangedDecimalSymbol &operator=(const ChangedDecimalSymbol &) = delete;
    const std::wstring &old() const { return old_; }

private:
    std::wstring old_;
};

// The decimal symbol changed while the program runs is the one the next result is written and
// read back with, once the change is announced; and so is the old one once it comes back.
void decimalSymbolChange(const CheckContext &context)
{
    const ChangedDecimalSymbol restore;
    const std::wstring original = restore.old();
    const std::wstring other = original == L"," ? L"." : L",";
    // Wine keeps the regional settings a process has read: one changed by another process is seen
    // only by programs started afterwards. What the running program does with the notice is then
    // told by Wine's trace of its reads of the decimal symbol.
    const bool traced = onWine() && !context.wineTraceFile.empty();
    ProgramSession session(context.program, SW_SHOWNORMAL, traced ? L"+nls" : L"");
    auto decimalSymbolReads = [&] {
        std::ifstream in{std::filesystem::path(context.wineTraceFile)};
        int reads = 0;
        for (std::string line; std::getline(in, line);)
            reads += line.find(":nls:GetLocaleInfoEx") != std::string::npos &&
                     line.find(" 0xe ") != std::string::npos; // LOCALE_SDECIMAL
        return reads;
    };
    auto key = [&](const char *name) {
        HWND control = session.control(name);
        if (!control)
            throw StepFailure{std::string("a control named \"") + name + "\"", "none"};
        return control;
    };
    HWND display = key("display");
    for (const std::wstring &symbol : {original, other, original}) {
        if (symbol != userDecimalSymbol()) {
            setUserDecimalSymbolInRegistry(symbol);
            if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.c_str()))
                throw StepFailure{"the decimal symbol set to \"" + utf8FromWide(symbol) + "\"",
                                  "SetLocaleInfoW failed with error " +
                                      std::to_string(GetLastError())};
            const int readsBefore = decimalSymbolReads();
            announceRegionalSettings();
            session.settle();
            if (traced && !waitUntil([&] { return decimalSymbolReads() > readsBefore; }))
                throw StepFailure{"the program to read the decimal symbol again on the notice",
                                  "no read of it in Wine's trace after the notice"};
        }
        const std::string with = " with the decimal symbol \"" + utf8FromWide(symbol) + "\"";
        // The result is written with the symbol; the next key reads it back with it.
        const std::vector<std::pair<std::vector<const char *>, std::wstring>> steps = {
            {{"all clear", "1", "divide", "4", "equals"}, L"0" + symbol + L"25"},
            {{"plus", "1", "equals"}, L"1" + symbol + L"25"},
        };
        std::string after;
        bool staleOnWine = false;
        for (const auto &[keys, shown] : steps) {
            if (staleOnWine)
                break;
            for (const char *name : keys) {
                session.clickKey(key(name));
                after += std::string(after.empty() ? "" : " ") + name;
            }
            session.settle();
            try {
                expectDisplay(session, display, shown, after + with);
            } catch (StepFailure &f) {
                // Which half is missing: the setting, or the notice of it.
                ProgramSession fresh(context.program, SW_SHOWNORMAL);
                for (const char *name : {"all clear", "1", "divide", "4", "equals"})
                    fresh.clickKey(fresh.control(name));
                fresh.settle();
                const std::wstring freshShows = fresh.displayText();
                if (onWine() && freshShows == L"0" + symbol + L"25") {
                    const std::string limit =
                        "Wine keeps the decimal symbol a running program has read; a program "
                        "started after the change writes \"" +
                        utf8FromWide(freshShows) + "\"";
                    if (!traced)
                        throw CannotShow{limit};
                    std::printf("note: %s, and the running one read the symbol again on the "
                                "notice (Wine's trace)\n",
                                limit.c_str());
                    staleOnWine = true;
                    break;
                }
                f.saw += "; a copy started now shows \"" + utf8FromWide(freshShows) +
                         "\" after 1 divide 4 equals";
                throw;
            }
        }
    }
    closeAndExpectExitCode0(session);
}

HWND needControl(const ProgramSession &session, const char *name)
{
    HWND control = session.control(name);
    if (!control)
        throw StepFailure{std::string("a control named \"") + name + "\"", "none"};
    return control;
}

// The live region's change events as an out-of-context WinEvent hook gets them, each with the
// text its window gives when the event arrives, as a screen reader reads it.
struct RegionEvent {
    HWND window;
    LONG object, child;
    std::wstring text;
};
std::vector<RegionEvent> liveRegionEvents;

void CALLBACK onLiveRegionChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                  DWORD)
{
    liveRegionEvents.push_back({window, object, child, windowText(window)});
}

// Out-of-context events come to this thread as it looks at its messages.
void takeWinEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

bool systemHasUiaNotification()
{
    HMODULE automation =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const bool has = automation && GetProcAddress(automation, "UiaRaiseNotificationEvent");
    if (automation)
        FreeLibrary(automation);
    return has;
}

// Pastes `text` into the display as a user does: a click on it, its text selected, Ctrl+V.
void pasteIntoDisplay(const ProgramSession &session, HWND display, const std::wstring &text)
{
    if (!putOnClipboard(text))
        throw StepFailure{"the text on the clipboard", "the clipboard refused it"};
    RECT r;
    GetWindowRect(display, &r);
    clickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    // The click first: a selection made before the program takes it would be undone by it.
    session.takeInput();
    DWORD_PTR result = 0;
    SendMessageTimeoutW(display, EM_SETSEL, 0, -1, SMTO_NORMAL, 15000, &result);
    pressNamedKey("ctrl+v");
    session.takeInput();
}

// Each digit and point key, each key that changes the display, and a paste raise one change
// event of the form's live region, whose text then is the words for the display: a final point
// said by name ("0 point" for "0."), the same words again after a key that left the display as it
// was; an operator that leaves the display as it was raises none. The display keeps its own
// text, and the focus stays where it was. That is the program's way where the system has no UI
// Automation notification (Wine 8, Windows before 10 1709); a notification reaches no WinEvent
// hook.
void displayAnnouncements(const CheckContext &context)
{
    if (systemHasUiaNotification())
        throw CannotShow{"this system has UiaRaiseNotificationEvent: the program announces the "
                         "display by UI Automation notifications, which a WinEvent hook does not "
                         "get"};
    std::printf("note: this system's uiautomationcore has no UiaRaiseNotificationEvent: the "
                "program takes the live region\n");
    ProgramSession session(context.program, SW_SHOWNORMAL);
    HWND display = session.control("display");
    if (!display)
        throw StepFailure{"a control named \"display\"", "none"};
    liveRegionEvents.clear();
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        onLiveRegionChanged, session.processId(), 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        throw StepFailure{"a hook for EVENT_OBJECT_LIVEREGIONCHANGED", "SetWinEventHook failed"};
    struct Unhook {
        HWINEVENTHOOK hook;
        ~Unhook() { UnhookWinEvent(hook); }
    } unhook{hook};

    // 1 2 + 2 + 2 = shows 16, the third 2 leaving the display at "2"; AC 0 . . / 0 = shows
    // 入力ミス, the second point leaving "0."; then 123 pasted. No words: the key leaves the
    // display as it was and says nothing.
    constexpr char pasted[] = "paste 123";
    const struct {
        const char *step;
        const wchar_t *shown;
        const wchar_t *words;
    } steps[] = {
        {"1", L"1", L"1"},
        {"2", L"12", L"12"},
        {"plus", L"12", nullptr},
        {"2", L"2", L"2"},
        {"plus", L"2", nullptr},
        {"2", L"2", L"2"},
        {"equals", L"16", L"16"},
        {"all clear", L"", L""},
        {"0", L"0", L"0"},
        {"point", L"0.", L"0 point"},
        {"point", L"0.", L"0 point"},
        {"divide", L"0.", nullptr},
        {"0", L"0", L"0"},
        {"equals", L"入力ミス", L"入力ミス"},
        {pasted, L"123", L"123"},
    };
    std::string after;
    HWND region = nullptr;
    for (const auto &[step, shown, words] : steps) {
        const bool paste = step == std::string(pasted);
        HWND focused = display;
        const size_t before = liveRegionEvents.size();
        if (paste) {
            pasteIntoDisplay(session, display, L"123");
        } else {
            focused = needControl(session, step);
            session.clickKey(focused);
            session.settle();
        }
        after += std::string(after.empty() ? "" : " ") + step;
        if (words) {
            waitUntil([&] {
                takeWinEvents();
                return liveRegionEvents.size() > before;
            });
        } else {
            // An event raised would be on its way by now: a short look is enough.
            waitUntil(
                [&] {
                    takeWinEvents();
                    return liveRegionEvents.size() > before;
                },
                500);
        }
        const size_t wanted = before + (words ? 1 : 0);
        std::string seen;
        for (size_t i = before; i < liveRegionEvents.size(); ++i) {
            const RegionEvent &e = liveRegionEvents[i];
            seen += "; on " + describeWindow(e.window) + " (object " + std::to_string(e.object) +
                    ", child " + std::to_string(e.child) + ") reading \"" + utf8FromWide(e.text) +
                    "\"";
        }
        if (liveRegionEvents.size() != wanted)
            throw StepFailure{words ? "one EVENT_OBJECT_LIVEREGIONCHANGED after " + after
                                    : "no EVENT_OBJECT_LIVEREGIONCHANGED after " + after +
                                          ", which leaves the display as it was",
                              std::to_string(liveRegionEvents.size() - before) + " events" + seen};
        if (words) {
            const RegionEvent &e = liveRegionEvents.back();
            if (!region)
                region = e.window;
            const auto &controls = session.controls();
            const bool besideTheControls =
                GetParent(e.window) == session.mainWindow() &&
                _wcsicmp(windowClass(e.window).c_str(), L"Static") == 0 &&
                std::find(controls.begin(), controls.end(), e.window) == controls.end();
            if (e.window != region || !besideTheControls || e.object != OBJID_CLIENT ||
                e.child != CHILDID_SELF || e.text != words)
                throw StepFailure{"the event on the client object of the one live region, a "
                                  "static text of Form1 beside its controls, after " +
                                      after + ", its text \"" + utf8FromWide(words) + "\"",
                                  "the event" + seen.substr(1)};
        }
        if (session.displayText() != shown)
            throw StepFailure{"the display showing \"" + utf8FromWide(shown) + "\" after " + after,
                              "\"" + utf8FromWide(session.displayText()) + "\""};
        if (session.threadInfo().hwndFocus != focused)
            throw StepFailure{"the focus on " + session.nameOf(focused) + " after " + after,
                              "it is on " + session.nameOf(session.threadInfo().hwndFocus)};
    }
    putOnClipboard(L"");
    closeAndExpectExitCode0(session);
}

// Code of others in the program's UI thread (an input method, a hook, a shell extension) may
// leave the x87 unit at a double's 53-bit precision, as 64-bit Windows starts a thread (0x027F).
// Set so from outside between "-" and "0.5", the word does not change the result: the keys
// compute at the program's 64 bits, which 1E16 - 0.5 needs.
void foreignFloatingPointWord(const CheckContext &context)
{
    ProgramSession session(context.program, SW_SHOWNORMAL);
    HWND display = needControl(session, "display");
    DWORD_PTR result = 0;
    SendMessageTimeoutW(display, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1E16"), SMTO_NORMAL,
                        15000, &result);
    clickAll(session, {needControl(session, "minus")});
    const DWORD uiThread = GetWindowThreadProcessId(session.mainWindow(), nullptr);
    const std::uint16_t programs = exchangeX87ControlWord(uiThread, 0x027F);
    // The thread runs (it answers a message), then is read again: what it kept of the change.
    session.settle();
    const std::uint16_t kept = exchangeX87ControlWord(uiThread);
    std::printf("note: the UI thread's x87 control word was 0x%04X; after SetThreadContext with "
                "0x027F and a message answered it reads 0x%04X\n",
                programs, kept);
    clickAll(session, {needControl(session, "0"), needControl(session, "point"),
                       needControl(session, "5"), needControl(session, "equals")});
    expectDisplay(session, display, L"9999999999999999.5",
                  "1E16 minus, the UI thread's x87 control word set to 0x027F, 0.5 equals");
    closeAndExpectExitCode0(session);
}

// A paste of 64 MB of text: the display takes the first line as far as its limit, and the
// program goes on answering.
void largePaste(const CheckContext &context)
{
    ProgramSession session(context.program, SW_SHOWNORMAL);
    HWND display = needControl(session, "display");
    constexpr size_t limit = 32767;
    // 32 Mi UTF-16 units with the NUL: a first line longer than the limit, then more lines.
    std::wstring text(32 * 1024 * 1024 - 1, L'2');
    text.replace(0, limit + 10, limit + 10, L'1');
    text.replace(limit + 10, 2, L"\r\n");
    const bool put = putOnClipboard(text);
    text = std::wstring();
    if (!put)
        throw StepFailure{"64 MB of text on the clipboard", "the clipboard refused it"};
    DWORD_PTR result = 0;
    SendMessageTimeoutW(display, EM_SETSEL, 0, -1, SMTO_NORMAL, 15000, &result);
    // What Ctrl+V and the context menu's Paste send the display.
    const bool answered =
        SendMessageTimeoutW(display, WM_PASTE, 0, 0, SMTO_NORMAL, 60000, &result) != 0;
    putOnClipboard(L"");
    if (!answered)
        throw StepFailure{"the display to answer the paste", "no answer within 60 s"};
    expectDisplay(session, display, std::wstring(limit, L'1'), "a paste of 64 MB");
    clickAll(session, {needControl(session, "all clear"), needControl(session, "7"),
                       needControl(session, "times"), needControl(session, "6"),
                       needControl(session, "equals")});
    expectDisplay(session, display, L"42", "the paste, then AC 7 times 6 equals");
    closeAndExpectExitCode0(session);
}

// Every check by its name, in the order they run.
const struct {
    const char *name;
    void (*run)(const CheckContext &);
} checks[] = {
    {"accessible names", accessibleNames},
    {"icons", windowIcons},
    {"taskbar entry", taskbarEntry},
    {"restore paths", restorePaths},
    {"screen resolutions", screenResolutions},
    {"decimal symbol change", decimalSymbolChange},
    {"display announcements", displayAnnouncements},
    {"foreign floating-point word", foreignFloatingPointWord},
    {"large paste", largePaste},
};

} // namespace

std::vector<std::string> windowCheckNames()
{
    std::vector<std::string> names;
    for (const auto &check : checks)
        names.emplace_back(check.name);
    return names;
}

std::string runWindowCheck(const std::string &name, const CheckContext &context,
                           std::string &cannotShow)
{
    cannotShow.clear();
    const auto found = std::find_if(std::begin(checks), std::end(checks),
                                    [&](const auto &check) { return name == check.name; });
    if (found == std::end(checks))
        return "no check named \"" + name + "\"";
    try {
        found->run(context);
    } catch (const CannotShow &limit) {
        cannotShow = limit.why;
    } catch (const StepFailure &f) {
        return "check \"" + name + "\":\n  waited for: " + f.waitedFor + "\n  saw:        " + f.saw;
    } catch (const std::exception &e) {
        return "check \"" + name + "\": " + e.what();
    }
    return {};
}
