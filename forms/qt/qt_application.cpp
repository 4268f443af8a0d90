#include "qt_application.h"

#include "announcement.h"
#include "edit_box.h"
#include "error_box.h"
#include "font_substitutes.h"
#include "form_window.h"
#include "forms/TApplication.h"
#include "forms/TForm.h"
#include "layout_resource.h"
#include "program_icon.h"
#include "push_button.h"
#include "qt_translations.h"
#include "qt_widgets.h"

#include <QApplication>

namespace forms::qt {
namespace {

// The toolkit's application object: every event goes through notify(), where an error that
// escapes its handling is shown in the error box.
class QtApplication : public QApplication {
public:
    QtApplication(int &argc, char **argv)
        : QApplication(argc, argv)
    {
    }

    void setApplication(TApplication &application) { application_ = &application; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!application_)
            return QApplication::notify(receiver, event);
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            // Nothing is rolled back: whatever the handler changed before the error stays.
            application_->ShowCaughtException();
            return true;
        }
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange && application_)
            application_->SettingsChanged();
        return QApplication::event(event);
    }

private:
    TApplication *application_ = nullptr;
};

class QtToolkit final : public ApplicationToolkit {
public:
    QtToolkit(int &argc, char **argv, std::span<const IconPicture> programIcon)
        : qt_(argc, argv)
    {
        // The program ends when its main form closes, not when its last window does.
        qt_.setQuitOnLastWindowClosed(false);
        // Built from the pictures directly: reading an image file would load image plugins.
        if (!programIcon.empty())
            icon_ = programIconOf(programIcon);
        registerFontSubstitutes();
        installQtTranslations(qt_);
    }

    void start(TApplication &application, const std::string &title) override
    {
        qt_.setApplication(application);
        title_ = QString::fromStdString(title);
        // X11 has no hidden owner window to carry a taskbar entry. The title goes where
        // taskbars and docks look for a program's name: the window class and the main form's
        // icon name. Not the display name: Qt would append it to every window's caption.
        QApplication::setApplicationName(title_);
    }

    void formAdopted(TForm &form, bool) override { widgetOf(form)->setWindowIconText(title_); }

    void showMainForm(TForm &form, ShowCommand command) override
    {
        QWidget *window = widgetOf(form);
        switch (command) {
        case ShowCommand::Maximized:
            window->showMaximized();
            break;
        case ShowCommand::Minimized:
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            window->showMinimized();
            break;
        case ShowCommand::Normal:
            window->show();
            break;
        }
        giveIconToApplication();
    }

    void runEventLoop() override { QApplication::exec(); }
    void quit() override { QApplication::exit(0); }

    void showErrorBox(const std::string &caption, const std::string &text, TForm *mainForm) override
    {
        giveIconToApplication();
        QWidget *main = mainForm ? widgetOf(*mainForm) : nullptr;
        forms::showErrorBox(QString::fromStdString(caption), QString::fromStdString(text),
                            main && main->isVisible() ? main : nullptr);
    }

    std::unique_ptr<FormPeer> makeFormPeer(TForm &form, TComponent *owner) override
    {
        std::unique_ptr<FormPeer> peer = makeFormWindow(form, owner);
        // A window whose icon is the application's gets it twice as it is made, once as the
        // window's and once as the application's, and the pictures go to the display each time:
        // a form's window has it as its own, and the application takes it once the form's window
        // is made, when the main form shows or the event loop runs (for the error box and any
        // other window).
        if (!icon_.isNull()) {
            static_cast<QWidget *>(peer->window())->setWindowIcon(icon_);
            QMetaObject::invokeMethod(
                &qt_, [this] { giveIconToApplication(); }, Qt::QueuedConnection);
        }
        return peer;
    }
    std::unique_ptr<EditPeer> makeEditPeer(TEdit &edit, TForm *parent) override
    {
        return makeEditBox(edit, parent);
    }
    std::unique_ptr<ButtonPeer> makeButtonPeer(TButton &button, TForm *parent) override
    {
        return makePushButton(button, parent);
    }

    std::optional<std::string> storedLayout(const std::string &name) const override
    {
        return qt::storedLayout(name);
    }
    void announce(TEdit &edit, const std::string &spoken) override
    {
        qt::announce(edit, QString::fromStdString(spoken));
    }

private:
    void giveIconToApplication()
    {
        if (QApplication::windowIcon().cacheKey() != icon_.cacheKey())
            QApplication::setWindowIcon(icon_);
    }

    QtApplication qt_;
    QIcon icon_;
    QString title_;
};

} // namespace

std::unique_ptr<ApplicationToolkit> makeApplicationToolkit(int &argc, char **argv,
                                                           std::span<const IconPicture> programIcon)
{
    return std::make_unique<QtToolkit>(argc, argv, programIcon);
}

} // namespace forms::qt
