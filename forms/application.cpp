// The application object's toolkit-free part: the error dispatch and the settings handlers.
#include "TApplication.h"

#include "TForm.h"

#include <exception>

TApplication *Application = nullptr;

namespace {

// 不明なエラー: the message for an error that is not a std::exception.
constexpr char unknownError[] = "\x95\x73\x96\xbe\x82\xc8\x83\x47\x83\x89\x81\x5b";

} // namespace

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
