#pragma once

#include "accessibility_library.h"
#include "announcement.h"
#include "application_window.h"
#include "com_apartment.h"
#include "toolkit/application_toolkit.h"
#include "window_registry.h"

#include <memory>
#include <optional>
#include <string>

namespace forms::win32 {

// The Win32 toolkit's part of the application object: the registry of the layer's windows, the
// hidden application window that carries the taskbar entry and owns the forms, the controls'
// peers, and what the accessibility services need: the system's libraries, looked up at the
// first request of a screen reader, and the thread's COM apartment.
class Win32Application final : public ApplicationToolkit {
public:
    Win32Application();
    ~Win32Application() override;

    void start(TApplication &application, const std::string &title) override;
    void formAdopted(TForm &form, bool main) override;
    void showMainForm(TForm &form, ShowCommand command) override;
    void runEventLoop() override;
    void quit() override;
    void showErrorBox(const std::string &caption, const std::string &text,
                      TForm *mainForm) override;
    std::unique_ptr<FormPeer> makeFormPeer(TForm &form, TComponent *owner) override;
    std::unique_ptr<EditPeer> makeEditPeer(TEdit &edit, TForm *parent) override;
    std::unique_ptr<ButtonPeer> makeButtonPeer(TButton &button, TForm *parent) override;
    std::optional<std::string> storedLayout(const std::string &name) const override;
    void announce(TEdit &edit, const std::string &spoken) override;

    WindowRegistry &registry() { return registry_; }
    const AccessibilityLibrary &accessibilityLibrary();
    ComApartment &com() { return com_; }
    // The owner of the forms and of every error box; null before start().
    ApplicationWindow *applicationWindow() { return window_ ? &*window_ : nullptr; }

private:
    // Declared first, so it goes last: the windows leave it as they are destroyed.
    WindowRegistry registry_;
    std::optional<AccessibilityLibrary> library_;
    // Ended after every user of COM has gone.
    ComApartment com_;
    // Made at the first announcement, which loads what it needs of the system: not at start.
    std::optional<ScreenReaderAnnouncer> announcer_;
    std::optional<ApplicationWindow> window_;
};

// The application's toolkit part; null when there is no application object.
Win32Application *win32Application();

std::unique_ptr<ApplicationToolkit> makeApplicationToolkit();

} // namespace forms::win32
