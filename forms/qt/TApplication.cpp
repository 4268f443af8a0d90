#include "TApplication.h"

#include "ansi_qstring.h"
#include "application_title_from_executable.h"
#include "error_box.h"
#include "font_substitutes.h"
#include "qt_translations.h"
#include "rtl/application_title.h"
#include "rtl/error_box_text.h"
#include "show_command.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <stdexcept>

TApplication *Application = nullptr;

namespace {

// 不明なエラー: the message for an error that is not a std::exception.
constexpr char unknownError[] = "\x95\x73\x96\xbe\x82\xc8\x83\x47\x83\x89\x81\x5b";

} // namespace

TApplication::TApplication(int &argc, char **argv, const char *const programIcon[])
    : QApplication(argc, argv)
{
    Application = this;
    try {
        rtl::openCodePage();
        title_ = forms::applicationTitleFromExecutable();
        titleText_ = forms::toQString(title_);
    } catch (const std::runtime_error &error) {
        // The title rule on the path's own bytes: right for a file name in ASCII.
        startError_ = error.what();
        title_ = rtl::applicationTitle(forms::executablePath(), '/');
        titleText_ = QString::fromUtf8(title_);
    }
    // The program ends when its main form closes, not when its last window does.
    setQuitOnLastWindowClosed(false);
    // X11 has no hidden owner window to carry a taskbar entry. The title goes where taskbars
    // and docks look for a program's name: the window class and the main form's icon name.
    // Not the display name: Qt would append it to every window's caption.
    setApplicationName(titleText_);
    // Built from the data directly: reading it back as a file would load image plugins.
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(programIcon))));
    forms::registerFontSubstitutes();
    forms::installQtTranslations(*this);
}

TApplication::~TApplication()
{
    // The forms go before the application object, the last created first.
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    if (Application == this)
        Application = nullptr;
}

void TApplication::adoptForm(std::unique_ptr<QWidget> form)
{
    form->setWindowIconText(titleText_);
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    switch (forms::showCommandFromEnvironment()) {
    case forms::ShowCommand::Maximized:
        mainForm_->showMaximized();
        break;
    case forms::ShowCommand::Minimized:
        mainForm_->setAttribute(Qt::WA_ShowWithoutActivating);
        mainForm_->showMinimized();
        break;
    case forms::ShowCommand::Normal:
        mainForm_->show();
        break;
    }
    exec();
}

void TApplication::Terminate()
{
    exit(0);
}

void TApplication::ShowException(const rtl::Exception &error)
{
    QWidget *owner = mainForm_ && mainForm_->isVisible() ? mainForm_ : nullptr;
    forms::showErrorBox(titleText_, forms::toQString(rtl::errorBoxText(error.Message())), owner);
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
    forms::showErrorBox(titleText_, QString::fromLocal8Bit(rtl::errorBoxText(startError_)),
                        nullptr);
    return true;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Nothing is rolled back: whatever the handler changed before the error stays.
        ShowCaughtException();
        return true;
    }
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        emit settingsChanged();
    return QApplication::event(event);
}
