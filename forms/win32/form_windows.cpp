/*
 * Keeps one FormWindow per form in a map that lives for the whole program; a window is made on the
 * first request and destroyed when its entry is erased. Native windows are linked back to their
 * controls through a window property that is set, read and removed under a single name. eventsOf
 * connects the window's events to the form. Close always asks the form to close; minimise and
 * shown handlers exist only when there is an application window, and they treat the main form
 * differently from the others.
 */
#include "form_windows.h"

#include "application_window.h"
#include "forms/TApplication.h"
#include "forms/TButton.h"
#include "forms/TForm.h"
#include "start_up.h"

#include <map>
#include <memory>

namespace forms::win32 {
namespace {

// attachControl, controlOf and detachControl must all use this same property name.
constexpr wchar_t controlProperty[] = L"Dentaku.TControl";

std::map<const TControl *, std::unique_ptr<FormWindow>> &formWindows()
{
    // The map is a function-local static, so it is made on first use and its windows are destroyed
    // at program exit.
    static std::map<const TControl *, std::unique_ptr<FormWindow>> windows;
    return windows;
}

bool isMainForm(const TForm &form)
{
    // False when there is no Application object.
    return Application && Application->MainForm() == &form;
}

FormWindow::Events eventsOf(TForm &form)
{
    FormWindow::Events events;
    events.click = [](HWND window) {
        if (auto *button = dynamic_cast<TButton *>(controlOf(window)))
            if (button->OnClick())
                button->OnClick()(button);
    };
    // These lambdas hold a reference to the form, so the form must outlive its window.
    events.close = [&form] { form.Close(); };
    if (ApplicationWindow *application = applicationWindow()) {
        // The main window goes to the taskbar with the program, and brings the taskbar entry
        // back when it is shown by other means.
        events.minimize = [&form, application] {
            // A form other than the main one minimises only its own window.
            if (isMainForm(form))
                application->minimize(true);
            else
                ShowWindow(static_cast<HWND>(form.Handle()), SW_MINIMIZE);
        };
        events.shown = [&form, application] {
            if (isMainForm(form))
                application->mainWindowShown();
        };
    }
    return events;
}

} // namespace

// Later calls for a form that already has a window return that window and ignore className.
FormWindow &formWindowOf(TForm &form, const std::wstring &className)
{
    auto &windows = formWindows();
    auto found = windows.find(&form);
    if (found != windows.end())
        return *found->second;
    ApplicationWindow *application = applicationWindow();
    auto window =
        std::make_unique<FormWindow>(application ? application->handle() : nullptr, className,
                                     programIcon(false), programIcon(true), eventsOf(form));
    return *windows.emplace(&form, std::move(window)).first->second;
}

FormWindow *existingFormWindow(const TControl *control)
{
    auto &windows = formWindows();
    auto found = windows.find(control);
    return found == windows.end() ? nullptr : found->second.get();
}

void destroyFormWindow(const TControl *form)
{
    // Erasing destroys the unique_ptr and with it the window. An unknown pointer does nothing.
    formWindows().erase(form);
}

void attachControl(HWND window, TControl *control)
{
    SetPropW(window, controlProperty, control);
}

TControl *controlOf(HWND window)
{
    // Null when the window has no such property.
    return static_cast<TControl *>(GetPropW(window, controlProperty));
}

void detachControl(HWND window)
{
    RemovePropW(window, controlProperty);
}

} // namespace forms::win32
