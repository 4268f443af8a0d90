#include "forms/TApplication.h"

#include "accessible_names.h"
#include "application_window.h"
#include "code_page_text.h"
#include "error_box_win32.h"
#include "error_path.h"
#include "forms/TForm.h"
#include "forms/show_command.h"
#include "message_loop.h"
#include "rtl/application_title.h"
#include "rtl/error_box_text.h"
#include "rtl/extended.h"
#include "start_up.h"

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

struct TApplication::Native {
    std::wstring title;
    std::optional<forms::win32::ApplicationWindow> window;
    forms::win32::AccessibleNames accessibleNames;
};

namespace {

// The executable's full path as the system reports it, in the code page.
rtl::AnsiString executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return forms::win32::toAnsi(path);
        }
        path.resize(path.size() * 2);
    }
}

forms::ShowCommand showCommandOf(int command)
{
    return forms::showCommandFromText(std::to_string(command));
}

HWND windowOf(const TForm *form)
{
    return form ? static_cast<HWND>(form->Handle()) : nullptr;
}

} // namespace

TApplication::TApplication(int &, char **, const char *const[])
    : TComponent(nullptr)
    , native_(std::make_unique<Native>())
{
    Application = this;
    forms::win32::setCaughtErrorHandler([] {
        if (Application)
            Application->ShowCaughtException();
    });
    forms::win32::setAccessibleNames(&native_->accessibleNames);
    try {
        rtl::openCodePage();
    } catch (const std::exception &error) {
        startError_ = error.what();
    }
    title_ = rtl::applicationTitle(executablePath(), '\\');
    native_->title = forms::win32::toWide(title_);
    forms::win32::ApplicationWindow::Events events;
    events.settingsChanged = [this] { SettingsChanged(); };
    events.close = [this] {
        if (mainForm_)
            mainForm_->Close();
        else
            Terminate();
    };
    native_->window.emplace(native_->title, forms::win32::programIcon(false),
                            forms::win32::programIcon(true), std::move(events));
    forms::win32::setApplicationWindow(&*native_->window);
}

TApplication::~TApplication()
{
    // The forms go before the application window that owns them, the last created first.
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    forms::win32::setApplicationWindow(nullptr);
    native_->window.reset();
    forms::win32::setAccessibleNames(nullptr);
    forms::win32::setCaughtErrorHandler(nullptr);
    if (Application == this)
        Application = nullptr;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    if (!mainForm_) {
        mainForm_ = form.get();
        native_->window->setMainWindow(windowOf(mainForm_));
    }
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    HWND main = windowOf(mainForm_);
    forms::win32::ApplicationWindow &window = *native_->window;
    // The system may put the show command of the process's start in place of the first
    // ShowWindow's: each case makes its first call one that means the same.
    switch (showCommandOf(forms::win32::startShowCommand())) {
    case forms::ShowCommand::Maximized:
        ShowWindow(main, SW_SHOWMAXIMIZED);
        window.show();
        break;
    case forms::ShowCommand::Minimized:
        window.minimize(false);
        break;
    case forms::ShowCommand::Normal:
        ShowWindow(main, SW_SHOWNORMAL);
        ShowWindow(main, SW_SHOWNORMAL);
        window.show();
        break;
    }
    forms::win32::runMessageLoop();
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

void TApplication::ShowException(const rtl::Exception &error)
{
    // A fault of the floating-point unit leaves it to be reset; so may the system's own code.
    rtl::resetFloatingPointUnit();
    forms::win32::showErrorBox(native_->window ? native_->window->handle() : nullptr,
                               native_->title,
                               forms::win32::toWide(rtl::errorBoxText(error.Message())));
    rtl::resetFloatingPointUnit();
}

bool TApplication::ReportStartError()
{
    if (startError_.empty())
        return false;
    forms::win32::showErrorBox(native_->window ? native_->window->handle() : nullptr,
                               native_->title,
                               forms::win32::wideFromUtf8(rtl::errorBoxText(startError_)));
    return true;
}
