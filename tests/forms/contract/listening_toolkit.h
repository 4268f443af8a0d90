#pragma once

// A toolkit that passes everything on to the real one and keeps what the application asks it to
// tell screen readers: the contract's view of the announcements, the same on every toolkit. That
// each toolkit's announcement reaches a screen reader is the end-to-end tests' part.

#include "forms/TEdit.h"
#include "forms/toolkit/application_toolkit.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace contract {

class ListeningToolkit : public forms::ApplicationToolkit {
public:
    ListeningToolkit(std::unique_ptr<forms::ApplicationToolkit> toolkit,
                     std::vector<std::string> &heard)
        : toolkit_(std::move(toolkit))
        , heard_(heard)
    {
    }

    void start(TApplication &application, const std::string &title) override
    {
        toolkit_->start(application, title);
    }
    void formAdopted(TForm &form, bool main) override { toolkit_->formAdopted(form, main); }
    void showMainForm(TForm &form, forms::ShowCommand command) override
    {
        toolkit_->showMainForm(form, command);
    }
    void runEventLoop() override { toolkit_->runEventLoop(); }
    void quit() override { toolkit_->quit(); }
    void showErrorBox(const std::string &caption, const std::string &text, TForm *mainForm) override
    {
        toolkit_->showErrorBox(caption, text, mainForm);
    }
    std::unique_ptr<forms::FormPeer> makeFormPeer(TForm &form, TComponent *owner) override
    {
        return toolkit_->makeFormPeer(form, owner);
    }
    std::unique_ptr<forms::EditPeer> makeEditPeer(TEdit &edit, TForm *parent) override
    {
        return toolkit_->makeEditPeer(edit, parent);
    }
    std::unique_ptr<forms::ButtonPeer> makeButtonPeer(TButton &button, TForm *parent) override
    {
        return toolkit_->makeButtonPeer(button, parent);
    }
    std::optional<std::string> storedLayout(const std::string &name) const override
    {
        return toolkit_->storedLayout(name);
    }
    void announce(TEdit &edit, const std::string &spoken) override
    {
        heard_.push_back(spoken);
        toolkit_->announce(edit, spoken);
    }

private:
    std::unique_ptr<forms::ApplicationToolkit> toolkit_;
    std::vector<std::string> &heard_;
};

} // namespace contract
