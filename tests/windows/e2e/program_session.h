// One started copy of the program and what the driver reads of its windows.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// What a wait did not get: the condition and what was there instead.
struct StepFailure {
    std::string waitedFor;
    std::string saw;
};

// Polls `condition` until it holds or `limit` has passed; the limit is generous, for a loaded
// machine under Wine, and is only reached when something is wrong.
bool waitUntil(const std::function<bool()> &condition, DWORD limitMs = 15000);

struct ErrorBox {
    HWND window = nullptr;
    std::wstring caption, text;
    HWND owner = nullptr;
    bool errorIcon = false;
    std::string iconSeen; // how the icon was found, for failure messages
};

class ProgramSession {
public:
    // Starts `program` with STARTUPINFO.wShowWindow = showCommand (none when negative) and
    // waits until its window "Form1" exists (and is visible unless started minimised).
    // With `wineTrace`, the program runs with those Wine debug channels on (WINEDEBUG); Wine
    // writes the trace to the error output the driver was given.
    ProgramSession(const std::wstring &program, int showCommand,
                   const std::wstring &wineTrace = {});
    ~ProgramSession();
    ProgramSession(const ProgramSession &) = delete;
    ProgramSession &operator=(const ProgramSession &) = delete;

    HWND mainWindow() const { return main_; }
    // The control of an accessible name ("1", "plus", "display", ...); nullptr when unknown.
    HWND control(const std::string &name) const;
    std::string nameOf(HWND window) const;
    const std::vector<HWND> &controls() const { return controls_; }

    GUITHREADINFO threadInfo() const;
    std::wstring displayText() const;
    // "normal", "maximized", "minimized" or "hidden".
    std::string windowState() const;
    // The visible message box of the program, if one is open.
    bool findErrorBox(ErrorBox &box) const;
    // Clicks a key with BM_CLICK and waits until its handler has returned or an error box is
    // open (the handler then waits in the box's loop); a click the program did not take, or
    // one still running at the limit, is a failure.
    void clickKey(HWND key) const;
    // Clicks a control with the mouse at its centre, as real input, and waits until the program
    // has taken the click and run what it set off.
    void clickByMouse(HWND control) const;
    // The keys clicked so far, a line each: how long the click took, the display before and
    // after, and where the focus was; for the message of a failure.
    std::string clickHistory() const;
    // Waits until the program has answered a message sent to it, and with it the messages
    // sent before. Real input is not among them: see takeInput.
    void settle() const;
    // Waits until the program has taken all the real input (SendInput) sent so far and handled
    // what it set off.
    void takeInput() const;
    // Ends with exit code 0 after `close`; false with the code otherwise.
    bool waitForExit(DWORD &exitCode) const;
    DWORD processId() const { return process_.dwProcessId; }
    // How many controls were found by the name the accessibility interface gives them.
    int namedByAccessibility() const { return namedByAccessibility_; }

private:
    std::vector<HWND> topLevelWindows() const;
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
    DWORD mainThread_ = 0;
    std::vector<HWND> controls_;
    std::map<std::string, HWND> byName_;
    int namedByAccessibility_ = 0;
    mutable std::vector<std::string> clicks_;
};

// The name the system's accessibility interface gives a control, as a screen reader reads it;
// empty when it gives none.
std::string accessibleName(HWND control);
std::wstring windowText(HWND window);
std::wstring windowClass(HWND window);
std::string describeWindow(HWND window);
