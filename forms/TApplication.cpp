// The application object's policy, the same for every toolkit: the title and the start error,
// the main form, the show command, the error box's text, the settings handlers, and the order in
// which the forms and the toolkit go.
#include "TApplication.h"

#include "TForm.h"
#include "rtl/application_title.h"
#include "rtl/error_box_text.h"
#include "rtl/executable_path.h"
#include "rtl/extended.h"
#include "toolkit/application_toolkit.h"

#include <exception>
#include <stdexcept>

TApplication *Application = nullptr;

namespace {

// 不明なエラー: the message for an error that is not a std::exception.
constexpr char unknownError[] = "\x95\x73\x96\xbe\x82\xc8\x83\x47\x83\x89\x81\x5b";

} // namespace

TApplication::TApplication(std::unique_ptr<forms::ApplicationToolkit> toolkit,
                           forms::ShowCommand showCommand)
    : toolkit_(std::move(toolkit))
    , showCommand_(showCommand)
{
    Application = this;
    try {
        rtl::openCodePage();
        title_ = rtl::applicationTitle(rtl::executablePath(), rtl::pathSeparator);
        titleText_ = rtl::toUtf8(title_);
    } catch (const std::runtime_error &error) {
        // No text can be converted: the title rule on the path as the system gives it, which
        // is right for a file name in ASCII.
        startError_ = error.what();
        title_ = rtl::applicationTitle(rtl::systemExecutablePath(), rtl::pathSeparator);
        titleText_ = title_;
    }
    toolkit_->start(*this, titleText_);
}

TApplication::~TApplication()
{
    // The forms go before the toolkit that made their windows, the last created first.
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    settingsHandlers_.clear();
    if (Application == this)
        Application = nullptr;
    toolkit_.reset();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    const bool main = !mainForm_;
    if (main)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
    toolkit_->formAdopted(*forms_.back(), main);
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    toolkit_->showMainForm(*mainForm_, showCommand_);
    toolkit_->runEventLoop();
}

void TApplication::Terminate()
{
    toolkit_->quit();
}

void TApplication::ShowException(const rtl::Exception &error)
{
    // Past the end of the toolkit there is no box to show; the error is dropped.
    if (!toolkit_)
        return;
    // A fault of the floating-point unit leaves it to be reset; so may the system's own code.
    rtl::resetFloatingPointUnit();
    toolkit_->showErrorBox(titleText_, rtl::toUtf8(rtl::errorBoxText(error.Message())), mainForm_);
    rtl::resetFloatingPointUnit();
}

void TApplication::ShowCaughtException()
{
    try {
        throw;
    } catch (const rtl::Exception &error) {
        ShowException(error);
    } catch (const std::exception &error) {
        ShowException(rtl::Exception(error.what()));
    } catch (...) {
        ShowException(rtl::Exception(unknownError));
    }
}

bool TApplication::ReportStartError()
{
    if (startError_.empty())
        return false;
    // The code page is missing, so the message goes as the system wrote it.
    toolkit_->showErrorBox(titleText_, rtl::errorBoxText(startError_), nullptr);
    return true;
}

namespace forms {

ApplicationToolkit &toolkit()
{
    if (!Application)
        throw std::logic_error("a window of the layer made before the application object");
    return Application->Toolkit();
}

} // namespace forms

forms::SettingsSubscription TApplication::OnSettingsChange(std::function<void()> handler)
{
    const int id = nextSettingsHandler_++;
    settingsHandlers_.emplace(id, std::move(handler));
    return forms::SettingsSubscription(this, id);
}

void TApplication::SettingsChanged()
{
    // A handler may subscribe or unsubscribe: call the ones registered now that are still there.
    std::vector<int> ids;
    for (const auto &entry : settingsHandlers_)
        ids.push_back(entry.first);
    for (int id : ids) {
        auto found = settingsHandlers_.find(id);
        if (found != settingsHandlers_.end()) {
            std::function<void()> handler = found->second;
            handler();
        }
    }
}
