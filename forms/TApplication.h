#pragma once

#include "rtl/ansi_string.h"
#include "rtl/exceptions.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

// The application object: one per program. It opens the code page, derives the application
// title from the executable, carries the program icon, owns the forms, runs the event loop,
// and shows in the error box every error that escapes the handling of an event.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // `programIcon` is the program icon as XPM data compiled into the program.
    TApplication(int &argc, char **argv, const char *const programIcon[]);
    ~TApplication() override;

    // Creates a form owned by the application and hands it out through `reference`. The first
    // form created is the main form.
    template <class Form> void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>(nullptr);
        reference = form.get();
        adoptForm(std::move(form));
    }

    // Shows the main form as the show command says and runs the event loop until the program
    // is told to terminate.
    void Run();
    void Terminate();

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
    QWidget *MainForm() const { return mainForm_; }

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    // The user's settings changed (the toolkit's locale-change event); forms that show values
    // in the user's formats read them again.
    void settingsChanged();

protected:
    bool event(QEvent *event) override;

private:
    void adoptForm(std::unique_ptr<QWidget> form);

    rtl::AnsiString title_;
    QString titleText_;
    std::string startError_;
    QWidget *mainForm_ = nullptr;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

extern TApplication *Application;
