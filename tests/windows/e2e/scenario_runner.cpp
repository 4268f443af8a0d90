// Runs the shared window scenarios (tests/e2e/scenarios.json) against dentaku.exe: starts the
// program for each scenario, drives it with BM_CLICK and real keyboard and mouse input, and reads
// its windows back. Prints every failure with its scenario, step, what it waited for and what it
// saw; exits 0 when every scenario that applies to Windows passes, 1 otherwise.
//
//     dentaku_win_e2e --program PATH --scenarios PATH [--scenario NAME ...]
//     dentaku_win_e2e --program PATH --layout PATH [--wine-trace PATH] --check NAME|all
//
// The second form runs the checks of what only the Windows window has (window_checks.h).
// Paths may be Unix paths under Wine (mapped through drive Z:).
#include "clipboard_text.h"
#include "input_events.h"
#include "program_session.h"
#include "text_codes.h"
#include "window_checks.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

using nlohmann::json;

namespace {

struct Scenario {
    const json &entry;
    std::wstring program;
    std::string title; // the application title this scenario expects
};

std::wstring windowsPath(std::wstring path)
{
    if (!path.empty() && path[0] == L'/')
        path = L"Z:" + path;
    for (wchar_t &c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

// The title the program derives from its file name: up to the first ".", lower case after the
// first character.
std::string titleOf(const std::string &baseName)
{
    std::string title = baseName.substr(0, baseName.find('.'));
    for (size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

std::string inQuotes(const std::wstring &text)
{
    return "\"" + utf8FromWide(text) + "\"";
}

RECT rectOf(const json &outer)
{
    const int x = outer.at(0), y = outer.at(1), w = outer.at(2), h = outer.at(3);
    return RECT{x, y, x + w, y + h};
}

std::string rectText(const RECT &r)
{
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right - r.left) + ", " + std::to_string(r.bottom - r.top) + "]";
}

bool sameRect(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

HWND needControl(const ProgramSession &session, const std::string &name)
{
    HWND control = session.control(name);
    if (!control)
        throw StepFailure{"a control named \"" + name + "\"",
                          std::to_string(session.controls().size()) +
                              " controls, none of that name"};
    return control;
}

// Keyboard input goes to the foreground window: the program's window (or its box) must be it.
void needForeground(const ProgramSession &session)
{
    HWND foreground = GetForegroundWindow();
    DWORD owner = 0;
    GetWindowThreadProcessId(foreground, &owner);
    if (owner != session.processId())
        throw StepFailure{"the program's window to be active for keyboard input",
                          "the active window is " + describeWindow(foreground)};
}

class StepRunner {
public:
    StepRunner(const Scenario &scenario, ProgramSession &session)
        : scenario_(scenario)
        , session_(session)
    {
    }
    void run(const json &step);
    bool closed() const { return closed_; }

private:
    void expectDisplay(const std::string &expected);
    void expectError(const json &expected);
    void dismissError();
    void expectWindow(const json &expected);
    void setDisplay(const std::string &text);
    void close();

    const Scenario &scenario_;
    ProgramSession &session_;
    bool closed_ = false;
};

void StepRunner::run(const json &step)
{
    if (step.size() != 1)
        throw StepFailure{"a step with exactly one key", step.dump()};
    const auto &[kind, value] = *step.items().begin();
    if (kind == "click") {
        const std::string name = value;
        HWND control = needControl(session_, name);
        if (name == "display") {
            RECT r;
            GetWindowRect(control, &r);
            needForeground(session_);
            clickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            session_.takeInput();
        } else {
            session_.clickKey(control);
        }
    } else if (kind == "keys") {
        for (const std::string name : value) {
            needForeground(session_);
            if (!pressNamedKey(name))
                throw StepFailure{"a key name this driver knows", name};
            session_.takeInput();
        }
    } else if (kind == "type") {
        needForeground(session_);
        typeText(value);
        session_.takeInput();
    } else if (kind == "set_display") {
        setDisplay(value);
    } else if (kind == "expect_display") {
        expectDisplay(value);
    } else if (kind == "expect_focus") {
        HWND control = needControl(session_, value);
        HWND seen = nullptr;
        if (!waitUntil([&] { return (seen = session_.threadInfo().hwndFocus) == control; }))
            throw StepFailure{"the focus on \"" + value.get<std::string>() + "\"",
                              "the focus on " + session_.nameOf(seen)};
    } else if (kind == "expect_default") {
        HWND control = needControl(session_, value);
        std::string seen;
        const bool ok = waitUntil([&] {
            seen.clear();
            for (HWND key : session_.controls())
                if ((GetWindowLongW(key, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    seen += (seen.empty() ? "" : ", ") + session_.nameOf(key);
            return seen == session_.nameOf(control);
        });
        if (!ok)
            throw StepFailure{"only \"" + value.get<std::string>() +
                                  "\" drawn as the default button",
                              seen.empty() ? "no default button" : "default: " + seen};
    } else if (kind == "expect_error") {
        expectError(value);
    } else if (kind == "dismiss_error") {
        dismissError();
    } else if (kind == "expect_window") {
        expectWindow(value);
    } else if (kind == "restore") {
        HWND main = session_.mainWindow();
        HWND owner = GetWindow(main, GW_OWNER);
        // What the taskbar entry does when clicked: restore the window that carries it.
        HWND target = !IsIconic(main) && !IsZoomed(main) && owner && IsIconic(owner) ? owner : main;
        PostMessageW(target, WM_SYSCOMMAND, SC_RESTORE, 0);
        std::string state;
        if (!waitUntil([&] { return (state = session_.windowState()) == "normal"; }))
            throw StepFailure{"the main window restored to its normal state", "state " + state};
        session_.settle();
    } else if (kind == "close") {
        close();
    } else {
        throw StepFailure{"a step this driver knows", kind};
    }
}

void StepRunner::expectDisplay(const std::string &expected)
{
    const std::wstring wanted = wideFromUtf8(expected);
    std::wstring seen;
    if (!waitUntil([&] { return (seen = session_.displayText()) == wanted; }))
        throw StepFailure{"the display to show " + inQuotes(wanted),
                          "it shows " + inQuotes(seen) + session_.clickHistory()};
    // The program's text is code page 932: what it holds must be what that code page makes of
    // the expected text, byte for byte.
    if (cp932FromWide(seen) != cp932FromWide(wanted))
        throw StepFailure{"the display's code page 932 bytes " +
                              escapedBytes(cp932FromWide(wanted)),
                          escapedBytes(cp932FromWide(seen))};
}

void StepRunner::expectError(const json &expected)
{
    std::string caption = expected.at("caption");
    if (caption == "$TITLE")
        caption = scenario_.title;
    const std::wstring wantedCaption = wideFromUtf8(caption);
    const std::wstring wantedText = wideFromUtf8(expected.at("text").get<std::string>());
    ErrorBox box;
    if (!waitUntil([&] { return session_.findErrorBox(box); }))
        throw StepFailure{"an error box",
                          "none; the display shows " + inQuotes(session_.displayText())};
    if (!waitUntil([&] {
            session_.findErrorBox(box);
            return box.caption == wantedCaption && box.text == wantedText;
        }))
        throw StepFailure{"an error box " + inQuotes(wantedCaption) + ": " + inQuotes(wantedText),
                          "an error box " + inQuotes(box.caption) + ": " + inQuotes(box.text)};
    // The icon is read from the screen: it may be drawn a moment after the box appears.
    if (!waitUntil([&] { return session_.findErrorBox(box) && box.errorIcon; }))
        throw StepFailure{"the error icon in the box", box.iconSeen};
    HWND main = session_.mainWindow();
    HWND application = GetWindow(main, GW_OWNER);
    if (!application || box.owner != application)
        throw StepFailure{"the box owned by the hidden application window, the main window's owner",
                          "box owner: " + describeWindow(box.owner) +
                              "; main window's owner: " + describeWindow(application)};
    // Unseen: hidden, or shown with no size so that it can carry the taskbar entry.
    RECT place{};
    GetWindowRect(application, &place);
    const bool unseen = !IsWindowVisible(application) || IsRectEmpty(&place);
    if (!unseen || windowText(application) != wantedCaption)
        throw StepFailure{"an unseen application window titled " + inQuotes(wantedCaption),
                          describeWindow(application) + " at " + rectText(place) +
                              (IsWindowVisible(application) ? ", visible" : ", hidden")};
    if (IsWindowEnabled(main))
        throw StepFailure{"the main window disabled while the box is open", "it is enabled"};
    for (HWND button = GetWindow(box.window, GW_CHILD); button;
         button = GetWindow(button, GW_HWNDNEXT))
        if (_wcsicmp(windowClass(button).c_str(), L"Button") == 0 && GetDlgCtrlID(button) != IDOK)
            throw StepFailure{"one button, OK", "also " + describeWindow(button)};
}

void StepRunner::dismissError()
{
    ErrorBox box;
    if (!session_.findErrorBox(box))
        throw StepFailure{"an error box to dismiss", "none"};
    HWND ok = GetDlgItem(box.window, IDOK);
    if (!ok)
        throw StepFailure{"an OK button in the box", "none"};
    PostMessageW(ok, BM_CLICK, 0, 0);
    HWND main = session_.mainWindow();
    if (!waitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }))
        throw StepFailure{"the error box to close after OK", "it is still open"};
    HWND active = nullptr;
    if (!waitUntil([&] {
            active = session_.threadInfo().hwndActive;
            return active == main && IsWindowEnabled(main) && GetForegroundWindow() == main;
        }))
        throw StepFailure{"the main window enabled and active again after OK",
                          "active: " + describeWindow(active) +
                              (IsWindowEnabled(main) ? "" : "; the main window is disabled")};
    session_.settle();
}

void StepRunner::expectWindow(const json &expected)
{
    const std::string wanted = expected.at("state");
    HWND main = session_.mainWindow();
    std::string state;
    if (!waitUntil([&] { return (state = session_.windowState()) == wanted; }))
        throw StepFailure{"the main window " + wanted, "it is " + state};
    if (wanted == "minimized" && GetForegroundWindow() == main)
        throw StepFailure{"the minimised window not activated", "it is the active window"};
    if (!expected.contains("outer"))
        return;
    const RECT outer = rectOf(expected.at("outer"));
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    RECT seen{};
    // A normal window's outer rectangle is where it is; a minimised or maximised one's is the
    // place it comes back to, which the window placement holds.
    RECT now{};
    const bool ok = waitUntil([&] {
        GetWindowRect(main, &now);
        if (wanted == "normal") {
            seen = now;
        } else {
            GetWindowPlacement(main, &placement);
            seen = placement.rcNormalPosition;
        }
        return sameRect(seen, outer);
    });
    // Wine keeps no separate normal place for a window that has not yet been shown normal: its
    // placement is then the window's present rectangle, and only the restore step can tell.
    if (!ok && wanted != "normal" && sameRect(seen, now)) {
        std::printf("note: the placement of a window that starts %s is its present rectangle "
                    "here; its place is checked once it is restored\n",
                    wanted.c_str());
        return;
    }
    if (!ok)
        throw StepFailure{"the outer rectangle " + rectText(outer), rectText(seen)};
}

void StepRunner::setDisplay(const std::string &text)
{
    HWND display = needControl(session_, "display");
    const std::wstring wide = wideFromUtf8(text);
    if (!putOnClipboard(wide))
        throw StepFailure{"the text on the clipboard", "the clipboard refused it"};
    RECT r;
    GetWindowRect(display, &r);
    needForeground(session_);
    clickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    // The click first: a selection made before the program takes it would be undone by it.
    session_.takeInput();
    HWND focus = nullptr;
    if (!waitUntil([&] { return (focus = session_.threadInfo().hwndFocus) == display; }))
        throw StepFailure{"the focus on the display after a click on it",
                          "the focus on " + session_.nameOf(focus)};
    const std::wstring before = session_.displayText();
    DWORD_PTR result = 0;
    SendMessageTimeoutW(display, EM_SETSEL, 0, -1, SMTO_NORMAL, 15000, &result);
    pressNamedKey("ctrl+v");
    session_.takeInput();
    // What a paste leaves may differ from the text (its first line, in code page 932), but a
    // display that did not change at all took no paste.
    if (before != wide && !waitUntil([&] { return session_.displayText() != before; }))
        throw StepFailure{"the display to take the pasted " + inQuotes(wide),
                          "it still shows " + inQuotes(before)};
}

void StepRunner::close()
{
    HWND main = session_.mainWindow();
    PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD code = 0;
    if (!session_.waitForExit(code))
        throw StepFailure{"the program to end after its window was closed", "it still runs"};
    if (code != 0)
        throw StepFailure{"exit code 0", "exit code " + std::to_string(code)};
    closed_ = true;
}

// Runs one scenario; returns its failure message, empty when it passed.
std::string runScenario(const json &entry, const std::wstring &program)
{
    const std::string name = entry.value("name", "(unnamed)");
    const json start = entry.value("start", json::object());
    std::optional<std::filesystem::path> copy;
    std::wstring started = program;
    std::string baseName = std::filesystem::path(program).stem().string();
    if (start.contains("program_name")) {
        baseName = start["program_name"].get<std::string>();
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        const auto folder =
            std::filesystem::path(temp) / ("dentaku-e2e-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder);
        copy = folder / (wideFromUtf8(baseName) + L".exe");
        CopyFileW(program.c_str(), copy->wstring().c_str(), FALSE);
        started = copy->wstring();
    }
    Scenario scenario{entry, started, start.value("title", titleOf(baseName))};
    const int show = start.value("show", -1);
    std::string failure;
    size_t index = 0;
    try {
        ProgramSession session(started, show);
        static bool namesNoted = false;
        if (!namesNoted) {
            namesNoted = true;
            std::printf("note: %d of %zu controls found by their accessible names, the others "
                        "by class and caption\n",
                        session.namedByAccessibility(), session.controls().size());
        }
        // Started as from a desktop, the window comes up active, unless it starts minimised.
        if (show != SW_SHOWMINNOACTIVE && show != SW_MINIMIZE && show != SW_SHOWMINIMIZED) {
            HWND active = nullptr;
            if (!waitUntil(
                    [&] { return (active = GetForegroundWindow()) == session.mainWindow(); }))
                throw StepFailure{"the main window active after the start",
                                  "the active window is " + describeWindow(active)};
        }
        StepRunner steps(scenario, session);
        for (const json &step : entry.at("steps")) {
            ++index;
            steps.run(step);
        }
    } catch (const StepFailure &f) {
        failure = "scenario \"" + name + "\", " +
                  (index == 0 ? std::string("start")
                              : "step " + std::to_string(index) + " " +
                                    entry.at("steps").at(index - 1).dump()) +
                  ":\n  waited for: " + f.waitedFor + "\n  saw:        " + f.saw;
    } catch (const std::exception &e) {
        failure = "scenario \"" + name + "\", step " + std::to_string(index) + ": " + e.what();
    }
    if (copy) {
        std::error_code ignored;
        std::filesystem::remove(*copy, ignored);
    }
    return failure;
}

// Counts and prints the results of a run, a line each, and its summary.
class ResultTally {
public:
    void record(const std::string &name, const std::string &failure)
    {
        if (failure.empty()) {
            ++passed_;
            std::printf("ok   %s\n", name.c_str());
        } else {
            ++failed_;
            std::printf("FAIL %s\n", failure.c_str());
        }
        std::fflush(stdout);
    }

    // why: what this system cannot show, said on a line of its own; empty for an entry that
    // was not asked for, which is counted but not said.
    void skip(const std::string &name, const std::string &why)
    {
        ++skipped_;
        if (!why.empty()) {
            ++cannotShow_;
            std::printf("skip %s: %s\n", name.c_str(), why.c_str());
            std::fflush(stdout);
        }
    }

    // Prints the summary and gives the exit code: 0 when something passed and nothing failed,
    // 77 (skipped) when all that was asked for cannot be shown here, 1 otherwise (a failure,
    // or nothing run at all, as when a name matches nothing).
    int finish() const
    {
        std::printf("%d passed, %d failed, %d skipped\n", passed_, failed_, skipped_);
        if (failed_ > 0)
            return 1;
        if (passed_ > 0)
            return 0;
        return cannotShow_ > 0 ? 77 : 1;
    }

private:
    int passed_ = 0, failed_ = 0, skipped_ = 0, cannotShow_ = 0;
};

int runChecks(const CheckContext &context, const std::set<std::string> &chosen)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ResultTally tally;
    for (const std::string &name : windowCheckNames()) {
        if (!chosen.count("all") && !chosen.count(name))
            continue;
        std::string cannotShow;
        const std::string failure = runWindowCheck(name, context, cannotShow);
        if (!cannotShow.empty())
            tally.skip(name, cannotShow);
        else
            tally.record(name, failure);
    }
    return tally.finish();
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    std::wstring program, scenarios, layout, wineTrace;
    std::set<std::string> chosen, checks;
    int screenCase = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::wstring option = argv[i];
        if (option == L"--program")
            program = windowsPath(argv[i + 1]);
        else if (option == L"--scenarios")
            scenarios = windowsPath(argv[i + 1]);
        else if (option == L"--scenario")
            chosen.insert(utf8FromWide(argv[i + 1]));
        else if (option == L"--layout")
            layout = windowsPath(argv[i + 1]);
        else if (option == L"--wine-trace")
            wineTrace = windowsPath(argv[i + 1]);
        else if (option == L"--check")
            checks.insert(utf8FromWide(argv[i + 1]));
        else if (option == L"--screen-case")
            screenCase = std::stoi(argv[i + 1]);
    }
    if (program.empty() || (checks.empty() ? scenarios.empty() : layout.empty())) {
        std::fprintf(stderr, "usage: dentaku_win_e2e --program PATH --scenarios PATH "
                             "[--scenario NAME ...]\n"
                             "       dentaku_win_e2e --program PATH --layout PATH "
                             "--check NAME|all\n");
        return 2;
    }
    // Under Wine the windows need an X display; without one there is nothing to drive.
    const bool onWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
    if (onWine && !GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) &&
        !GetEnvironmentVariableW(L"WAYLAND_DISPLAY", nullptr, 0)) {
        std::printf("no display for the program's windows (scripts/test-windows.sh --display "
                    "gives one): skipped\n");
        return 77;
    }
    if (!checks.empty())
        return runChecks(CheckContext{program, layout, wineTrace, screenCase}, checks);
    std::ifstream in{std::filesystem::path(scenarios)};
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", utf8FromWide(scenarios).c_str());
        return 2;
    }
    const json table = json::parse(in);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ResultTally tally;
    for (const json &entry : table.at("scenarios")) {
        const std::string name = entry.value("name", "(unnamed)");
        if (entry.value("only", "windows") != "windows" || (!chosen.empty() && !chosen.count(name)))
            tally.skip(name, "");
        else
            tally.record(name, runScenario(entry, program));
    }
    return tally.finish();
}
