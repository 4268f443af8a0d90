#include "forms/TApplication.h"

#include "ansi_qstring.h"
#include "error_box.h"
#include "font_substitutes.h"
#include "forms/TForm.h"
#include "forms/application_title_from_executable.h"
#include "forms/show_command.h"
#include "qt_translations.h"
#include "qt_widgets.h"
#include "rtl/application_title.h"
#include "rtl/error_box_text.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <stdexcept>

namespace {

// The toolkit's application object: every event goes through notify(), where an error that
// escapes its handling is shown in the error box.
class QtApplication : public QApplication {
public:
    QtApplication(TApplication &application, int &argc, char **argv)
        : QApplication(argc, argv)
        , application_(application)
    {
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            // Nothing is rolled back: whatever the handler changed before the error stays.
            application_.ShowCaughtException();
            return true;
        }
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange)
            application_.SettingsChanged();
        return QApplication::event(event);
    }

private:
    TApplication &application_;
};

} // namespace

struct TApplication::Native {
    Native(TApplication &application, int &argc, char **argv)
        : qt(application, argc, argv)
    {
    }
    QtApplication qt;
    QString titleText;
};

TApplication::TApplication(int &argc, char **argv, const char *const programIcon[])
    : TComponent(nullptr)
    , native_(std::make_unique<Native>(*this, argc, argv))
{
    Application = this;
    try {
        rtl::openCodePage();
        title_ = forms::applicationTitleFromExecutable();
        native_->titleText = forms::toQString(title_);
    } catch (const std::runtime_error &error) {
        // The title rule on the path's own bytes: right for a file name in ASCII.
        startError_ = error.what();
        title_ = rtl::applicationTitle(forms::executablePath(), '/');
        native_->titleText = QString::fromUtf8(title_);
    }
    QApplication &qt = native_->qt;
    // The program ends when its main form closes, not when its last window does.
    qt.setQuitOnLastWindowClosed(false);
    // X11 has no hidden owner window to carry a taskbar entry. The title goes where taskbars
    // and docks look for a program's name: the window class and the main form's icon name.
    // Not the display name: Qt would append it to every window's caption.
    QApplication::setApplicationName(native_->titleText);
    // Built from the data directly: reading it back as a file would load image plugins.
    if (programIcon)
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(programIcon))));
    forms::registerFontSubstitutes();
    forms::installQtTranslations(qt);
}

TApplication::~TApplication()
{
    // The forms go before the application object, the last created first.
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    settingsHandlers_.clear();
    if (Application == this)
        Application = nullptr;
    native_.reset();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    forms::qt::widgetOf(*form)->setWindowIconText(native_->titleText);
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    QWidget *window = forms::qt::widgetOf(*mainForm_);
    switch (forms::showCommandFromEnvironment()) {
    case forms::ShowCommand::Maximized:
        window->showMaximized();
        break;
    case forms::ShowCommand::Minimized:
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->showMinimized();
        break;
    case forms::ShowCommand::Normal:
        window->show();
        break;
    }
    QApplication::exec();
}

void TApplication::Terminate()
{
    QApplication::exit(0);
}

void TApplication::ShowException(const rtl::Exception &error)
{
    QWidget *main = mainForm_ ? forms::qt::widgetOf(*mainForm_) : nullptr;
    QWidget *owner = main && main->isVisible() ? main : nullptr;
    forms::showErrorBox(native_->titleText, forms::toQString(rtl::errorBoxText(error.Message())),
                        owner);
}

bool TApplication::ReportStartError()
{
    if (startError_.empty())
        return false;
    forms::showErrorBox(native_->titleText, QString::fromLocal8Bit(rtl::errorBoxText(startError_)),
                        nullptr);
    return true;
}
