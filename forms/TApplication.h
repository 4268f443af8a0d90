#pragma once

#include "rtl/ansi_string.h"
#include "rtl/exceptions.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

// The application object: one per program. It derives the application title from the
// executable, carries the program icon, owns the forms, runs the event loop, and shows in the
// error box every error of the Exception family that escapes the handling of an event.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Nothing to do: the program installs no initialisation hook.
    void Initialize() {}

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
    QWidget *mainForm_ = nullptr;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

extern TApplication *Application;
