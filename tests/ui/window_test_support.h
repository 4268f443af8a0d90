#pragma once

#include "app/run_program.h"
#include "forms/TApplication.h"
#include "forms/qt/qt_application.h"
#include "forms/qt/qt_widgets.h"
#include "forms/qt/start_up.h"
#include "forms/show_command.h"
#include "modal_watchdog.h"
#include "rtl/extended.h"
#include "ui/Unit1.h"
#include "ui/program_icon.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>
#include <QtTest>

#include <array>
#include <memory>

// The limit of every wait for an event (a window shown, active, resized, focused): the wait ends
// at the event, and the limit only stops a test that can never succeed, so it is generous enough
// for a machine under heavy load.
inline constexpr int eventWaitLimitMs = 60000;

// Every UI test program runs in the same world: the offscreen platform, the C locale. Call
// first, before the application object exists and before any other thread runs.
void pinTestWorld();

// The application object as the Qt layer's start-up makes it, with the program's icon.
inline TApplication makeTestApplication(int &argc, char **argv,
                                        forms::ShowCommand showCommand = forms::ShowCommand::Normal)
{
    return TApplication(forms::qt::makeApplicationToolkit(argc, argv, ui::programIcon()),
                        showCommand);
}

// The sizes of the program's icon, as the window's icon lists them: those of the Windows
// program's icon resource.
inline QList<QSize> programIconSizeList()
{
    QList<QSize> sizes;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256})
        sizes.append(QSize(size, size));
    return sizes;
}

using forms::qt::controlOf;
using forms::qt::widgetOf;

// The control of `form` with the accessible name `name`, or null.
QWidget *controlNamed(const QWidget &form, const QString &name);
inline QWidget *controlNamed(const TForm &form, const QString &name)
{
    return controlNamed(*widgetOf(form), name);
}

// The program as it starts: the Qt layer's start-up steps with the program's icon and
// `showCommand`, then the entry function's steps with `MainForm` as the main window's class.
// Returns the exit code.
template <class MainForm>
int runProgram(int argc, char *argv[], MainForm *&reference,
               forms::ShowCommand showCommand = forms::ShowCommand::Normal)
{
    forms::qt::StartEnvironment environment;
    environment.showCommand = showCommand;
    return forms::qt::startProgram(argc, argv, ui::programIcon(), environment,
                                   [&] { return runProgram(reference); });
}

// The accessible name of the widget with the focus, or "(none)".
QString focusName();

// What an error box showed, copied while it was open.
struct ErrorBoxSnapshot {
    bool seen = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::WindowFlags flags;
    // The window it belongs to, and where it is on the screen, frame included.
    QWidget *owner = nullptr;
    QRect place;
};
ErrorBoxSnapshot snapshotOf(const QMessageBox &box);

// The eight values of the calculator state, in their declared order.
std::array<double, 8> stateValues(const calc::CalculatorState &state);

// The key names in tab order after the display.
inline const QStringList keysInTabOrder = {
    "1", "2",    "3",     "4",     "5",      "6",         "7",     "8",     "9",
    "0", "plus", "minus", "times", "divide", "all clear", "point", "equals"};

// A test class whose every test function runs on a fresh, active main window. QTest finds
// init() and cleanup() through the meta-object, so derived classes inherit them; one that
// declares its own replaces these.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> form_;
    ModalWatchdog watchdog_;

private slots:
    void init();
    void cleanup();
};

#define DENTAKU_UI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        pinTestWorld();                                                                            \
        rtl::resetFloatingPointUnit();                                                             \
        TApplication application = makeTestApplication(argc, argv);                                \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
