#pragma once

#include "TObject.h"
#include "rtl/ansi_string.h"
#include "rtl/exceptions.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TForm;

namespace forms {
class ApplicationToolkit;
class SettingsSubscription;
enum class ShowCommand;
} // namespace forms

// The application object: one per program, made by the window layer's start-up code before the
// program's entry function runs. It opens the code page, derives the application title from the
// executable, owns the forms, runs the event loop, and shows in the error box every error that
// escapes the handling of an event.
class TApplication : public TComponent {
public:
    // `toolkit` is the toolkit's part of the application, made by the layer's start-up code
    // (which gives it what only that toolkit needs: the process's arguments, the program icon);
    // `showCommand` says how the main form first appears.
    TApplication(std::unique_ptr<forms::ApplicationToolkit> toolkit,
                 forms::ShowCommand showCommand);
    ~TApplication() override;

    // Creates a form owned by the application and hands it out through `reference`. The first
    // form created is the main form.
    template <class Form> void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>(this);
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form as the show command says and runs the event loop until the program
    // is told to terminate.
    void Run();
    void Terminate();

    // Shows `error` in the error box: the caption is the application title, the text the
    // message by the error-box text rule. Returns when the user has closed it.
    void ShowException(const rtl::Exception &error);
    // Shows the exception being handled in the error box, whatever its type: one of the
    // Exception family with its message, another std::exception with what() as its message.
    // Call only from a catch block.
    void ShowCaughtException();

    // When the code page could not be opened at start, shows so in the error box and returns
    // true: without it no text can be shown or read, so the program opens no window. Returns
    // false, showing nothing, when the program can run.
    bool ReportStartError();

    const rtl::AnsiString &Title() const { return title_; }
    TForm *MainForm() const { return mainForm_; }

    // Calls `handler` whenever the user's settings change (on Linux the toolkit's locale-change
    // event, on Windows WM_SETTINGCHANGE with "intl"), until the returned subscription goes.
    [[nodiscard]] forms::SettingsSubscription OnSettingsChange(std::function<void()> handler);
    // What the layer calls when it sees such a change.
    void SettingsChanged();

    // The toolkit's part, for the window layer's own code.
    forms::ApplicationToolkit &Toolkit() const { return *toolkit_; }

private:
    friend class forms::SettingsSubscription;
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<forms::ApplicationToolkit> toolkit_;
    forms::ShowCommand showCommand_;
    rtl::AnsiString title_;
    std::string titleText_; // the title in UTF-8, as the toolkit shows it
    std::string startError_;
    TForm *mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    std::map<int, std::function<void()>> settingsHandlers_;
    int nextSettingsHandler_ = 0;
};

extern TApplication *Application;

namespace forms {

// A handler of settings changes, registered as long as this lives.
class SettingsSubscription {
public:
    SettingsSubscription() = default;
    SettingsSubscription(TApplication *application, int id)
        : application_(application)
        , id_(id)
    {
    }
    SettingsSubscription(SettingsSubscription &&other) noexcept { *this = std::move(other); }
    SettingsSubscription &operator=(SettingsSubscription &&other) noexcept
    {
        if (this != &other) {
            reset();
            application_ = other.application_;
            id_ = other.id_;
            other.application_ = nullptr;
        }
        return *this;
    }
    ~SettingsSubscription() { reset(); }

    void reset()
    {
        if (application_ && Application == application_)
            application_->settingsHandlers_.erase(id_);
        application_ = nullptr;
    }

private:
    TApplication *application_ = nullptr;
    int id_ = 0;
};

} // namespace forms
