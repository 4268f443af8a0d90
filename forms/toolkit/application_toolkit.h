#pragma once

#include "forms/show_command.h"
#include "toolkit/control_peer.h"

#include <memory>
#include <optional>
#include <string>

class TApplication;
class TButton;
class TComponent;
class TEdit;
class TForm;

namespace forms {

// Everything a toolkit supplies to the window layer, as Qt's QPlatformIntegration does to Qt:
// the application's primitives, the peer of each control it makes, the stored layouts and the
// announcements. The policy (the title, the start error, the main form, the show command's
// rule, the error box's text, the order things go in, the rules of each control) is the
// layer's own; these are the steps that only the toolkit can take. Texts are UTF-8. Seen only by
// the window layer and its toolkit folders.
class ApplicationToolkit {
public:
    ApplicationToolkit() = default;
    ApplicationToolkit(const ApplicationToolkit &) = delete;
    ApplicationToolkit &operator=(const ApplicationToolkit &) = delete;
    // The toolkit goes after every form: whatever it still owns goes with it.
    virtual ~ApplicationToolkit() = default;

    // Once, from the application object's constructor, with its title: where taskbars and docks
    // look for the program's name. From now on the toolkit reports settings changes and errors
    // that escape an event's handling to `application`.
    virtual void start(TApplication &application, const std::string &title) = 0;
    // The application now owns `form`, its main form when `main`.
    virtual void formAdopted(TForm &form, bool main) = 0;
    // The main form appears for the first time, as `command` says.
    virtual void showMainForm(TForm &form, ShowCommand command) = 0;
    // Runs the event loop until quit() is called.
    virtual void runEventLoop() = 0;
    virtual void quit() = 0;
    // The system's error box: `caption`, `text`, one "OK" button, the error icon, modal for the
    // whole program. Returns when the user has closed it; the window that was active before is
    // active again. `mainForm`, null before there is one, is the program's main form.
    virtual void showErrorBox(const std::string &caption, const std::string &text,
                              TForm *mainForm) = 0;

    // The windows of the controls, hidden and empty. A form owned by another form stays above
    // it; `owner` is the form's owner. A control on no form (`parent` null) is a window of its
    // own.
    virtual std::unique_ptr<FormPeer> makeFormPeer(TForm &form, TComponent *owner) = 0;
    virtual std::unique_ptr<EditPeer> makeEditPeer(TEdit &edit, TForm *parent) = 0;
    virtual std::unique_ptr<ButtonPeer> makeButtonPeer(TButton &button, TForm *parent) = 0;

    // The bytes of the layout stored in the program under `name` (as "TFORM1"), or nothing when
    // the program holds no such layout.
    virtual std::optional<std::string> storedLayout(const std::string &name) const = 0;
    // Tells screen readers, politely and without moving the focus, what `edit` now shows:
    // `spoken`, the words for its text (forms::spokenText), an empty text included. The box's
    // own text, and what it reports of it, stay as they are.
    virtual void announce(TEdit &edit, const std::string &spoken) = 0;
};

// The application object's toolkit; raises std::logic_error when there is no application
// object, before which no window can be made.
ApplicationToolkit &toolkit();

} // namespace forms
