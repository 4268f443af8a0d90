#include "TApplication.h"

#include "ansi_qstring.h"
#include "application_title_from_executable.h"
#include "error_box.h"
#include "font_substitutes.h"
#include "rtl/application_title.h"
#include "show_command.h"

#include <QIcon>

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , title_(forms::applicationTitleFromExecutable())
{
    Application = this;
    // The program ends when its main form closes, not when its last window does.
    setQuitOnLastWindowClosed(false);
    // X11 has no hidden owner window to carry a taskbar entry. The title goes where taskbars
    // and docks look for a program's name: the window class and the main form's icon name.
    // Not the display name: Qt would append it to every window's caption.
    setApplicationName(forms::toQString(title_));
    QIcon icon(QStringLiteral(":/MAINICON"));
    if (!icon.isNull())
        setWindowIcon(icon);
    forms::registerFontSubstitutes();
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
    form->setWindowIconText(forms::toQString(title_));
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
    forms::showErrorBox(forms::toQString(title_),
                        forms::toQString(rtl::errorBoxText(error.Message())), owner);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const rtl::Exception &error) {
        // Nothing is rolled back: whatever the handler changed before the error stays.
        ShowException(error);
        return true;
    }
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        emit settingsChanged();
    return QApplication::event(event);
}
