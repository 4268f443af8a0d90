#include "win32_application.h"

#include "display_edit.h"
#include "error_box.h"
#include "form_window.h"
#include "forms/TApplication.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "key_button.h"
#include "layout_resource.h"
#include "main_icon.h"
#include "message_loop.h"
#include "wide_text.h"

namespace forms::win32 {

namespace {

// The one made, which may be wrapped in another toolkit object (a test's listener, say).
Win32Application *current = nullptr;

bool isMainForm(const TForm &form)
{
    return Application && Application->MainForm() == &form;
}

// What the form's window reports, to the layer's objects. The main window goes to the taskbar
// with the program, and brings the taskbar entry back when it is shown by other means.
FormWindow::Events eventsOf(TForm &form, ApplicationWindow &application)
{
    FormWindow::Events events;
    // No close handler: the window agrees.
    events.close = [&form] { form.Close(); };
    events.minimize = [&form, &application] {
        if (isMainForm(form))
            application.minimize(true);
        else
            ShowWindow(hwndOf(form), SW_MINIMIZE);
    };
    events.shown = [&form, &application] {
        if (isMainForm(form))
            application.mainWindowShown();
    };
    return events;
}

} // namespace

Win32Application::Win32Application()
{
    current = this;
}

Win32Application::~Win32Application()
{
    if (current == this)
        current = nullptr;
    // The application window before the registry it is in.
    window_.reset();
}

void Win32Application::start(TApplication &application, const std::string &title)
{
    ApplicationWindow::Events events;
    events.settingsChanged = [&application] { application.SettingsChanged(); };
    events.close = [&application] {
        if (TForm *main = application.MainForm())
            main->Close();
        else
            application.Terminate();
    };
    window_.emplace(wideFromUtf8(title), mainIcon(false), mainIcon(true), std::move(events));
}

void Win32Application::formAdopted(TForm &form, bool main)
{
    if (main)
        window_->setMainWindow(hwndOf(form));
}

void Win32Application::showMainForm(TForm &form, ShowCommand command)
{
    const HWND main = hwndOf(form);
    // The system may put the show command of the process's start in place of the first
    // ShowWindow's: each case makes its first call one that means the same.
    switch (command) {
    case ShowCommand::Maximized:
        ShowWindow(main, SW_SHOWMAXIMIZED);
        window_->show();
        break;
    case ShowCommand::Minimized:
        window_->minimize(false);
        break;
    case ShowCommand::Normal:
        ShowWindow(main, SW_SHOWNORMAL);
        ShowWindow(main, SW_SHOWNORMAL);
        window_->show();
        break;
    }
}

void Win32Application::runEventLoop()
{
    runMessageLoop();
}

void Win32Application::quit()
{
    PostQuitMessage(0);
}

void Win32Application::showErrorBox(const std::string &caption, const std::string &text, TForm *)
{
    win32::showErrorBox(window_ ? window_->handle() : nullptr, wideFromUtf8(caption),
                        wideFromUtf8(text));
}

std::unique_ptr<FormPeer> Win32Application::makeFormPeer(TForm &form, TComponent *)
{
    // Every form is owned by the application window, which carries the taskbar entry.
    return std::make_unique<FormWindow>(form, window_->handle(), eventsOf(form, *window_));
}

std::unique_ptr<EditPeer> Win32Application::makeEditPeer(TEdit &edit, TForm *parent)
{
    return std::make_unique<DisplayEdit>(edit, parent);
}

std::unique_ptr<ButtonPeer> Win32Application::makeButtonPeer(TButton &button, TForm *parent)
{
    return std::make_unique<KeyButton>(button, parent);
}

std::optional<std::string> Win32Application::storedLayout(const std::string &name) const
{
    return win32::storedLayout(name);
}

void Win32Application::announce(TEdit &edit, const std::string &spoken)
{
    if (!announcer_)
        announcer_.emplace(accessibilityLibrary(), com_);
    announcer_->announce(hwndOf(edit), wideFromUtf8(spoken));
}

const AccessibilityLibrary &Win32Application::accessibilityLibrary()
{
    if (!library_)
        library_ = loadAccessibilityLibrary();
    return *library_;
}

Win32Application *win32Application()
{
    return Application ? current : nullptr;
}

std::unique_ptr<ApplicationToolkit> makeApplicationToolkit()
{
    return std::make_unique<Win32Application>();
}

} // namespace forms::win32
