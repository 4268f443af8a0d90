// The application object's life: the show command, the main form, the event loop that ends
// when the main form closes. Each test runs the program's own entry steps: a fresh application
// object, its forms and its event loop.
#include "program_watch.h"
#include "window_test_support.h"

#include <QTimer>

#include <functional>

namespace {

// Runs the program with TForm1 as its main form, started by `showCommand`; `whileRunning` is
// called once the main form is visible (or minimised) and must close it. `expect`, when given,
// says which box comes.
void runMainForm(const std::function<void(TForm1 &)> &whileRunning,
                 const std::function<void(ModalWatchdog &)> &expect = {},
                 forms::ShowCommand showCommand = forms::ShowCommand::Normal)
{
    ProgramWatch watch([&](ModalWatchdog &watchdog) {
        if (expect)
            expect(watchdog);
        QTimer::singleShot(0, qApp, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                Form1 && (widgetOf(*Form1)->isVisible() || widgetOf(*Form1)->isMinimized()),
                eventWaitLimitMs);
            whileRunning(*Form1);
        });
    });
    char name[] = "ui_lifecycle_test";
    char *argv[] = {name, nullptr};
    QCOMPARE(runProgram(1, argv, Form1, showCommand), 0);
    Form1 = nullptr;
    QCOMPARE(watch.problems(), QStringList());
}

} // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    // Which values give which command is the rule's own test (tests/forms); the variable's
    // reading at start, the end-to-end scenarios'.
    void showCommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << int(forms::ShowCommand::Normal) << int(Qt::WindowNoState);
        QTest::newRow("maximised")
            << int(forms::ShowCommand::Maximized) << int(Qt::WindowMaximized);
        QTest::newRow("minimised")
            << int(forms::ShowCommand::Minimized) << int(Qt::WindowMinimized);
    }
    void showCommand()
    {
        QFETCH(int, command);
        QFETCH(int, state);
        Qt::WindowStates seen;
        QRect restored;
        runMainForm(
            [&](TForm1 &form) {
                // The state asked for at start reaches the window with the platform's answer.
                QTRY_COMPARE_WITH_TIMEOUT(int(widgetOf(form)->windowState()), state,
                                          eventWaitLimitMs);
                seen = widgetOf(form)->windowState();
                widgetOf(form)->showNormal();
                QTRY_COMPARE_WITH_TIMEOUT(widgetOf(form)->frameGeometry(),
                                          QRect(206, 174, 696, 480), eventWaitLimitMs);
                restored = widgetOf(form)->frameGeometry();
                widgetOf(form)->close();
            },
            {}, forms::ShowCommand(command));
        QCOMPARE(int(seen), state);
        QCOMPARE(restored, QRect(206, 174, 696, 480));
    }

    void closingTheMainFormEndsTheProgram()
    {
        bool loopWentOn = false;
        runMainForm([&](TForm1 &main) {
            QCOMPARE(Application->MainForm(), &main);
            TForm1 *second = nullptr;
            Application->CreateForm(second);
            QCOMPARE(Application->MainForm(), &main);
            second->Show();
            second->Close();
            // Closing another form ends nothing: the loop is still there to run this timer.
            QTimer::singleShot(50, widgetOf(main), [&] {
                loopWentOn = true;
                widgetOf(main)->close();
            });
        });
        QVERIFY(loopWentOn);
    }

    // The error box belongs to the main window and opens over it, not as a window of its own in
    // the middle of the screen; the program goes on after it.
    void errorsDoNotEndTheProgram()
    {
        ErrorBoxSnapshot seen;
        const QWidget *mainWindow = nullptr;
        QRect mainPlace;
        runMainForm(
            [&](TForm1 &form) {
                mainWindow = widgetOf(form);
                mainPlace = widgetOf(form)->frameGeometry();
                QTest::mouseClick(widgetOf(form.Button12), Qt::LeftButton);
                QVERIFY(widgetOf(form)->isVisible());
                widgetOf(form)->close();
            },
            [&](ModalWatchdog &watchdog) {
                watchdog.expectBox([&](QMessageBox &box) {
                    seen = snapshotOf(box);
                    box.button(QMessageBox::Ok)->click();
                });
            });
        QCOMPARE(seen.text, QStringLiteral("'' は浮動小数点数ではありません."));
        QVERIFY(seen.owner);
        QCOMPARE(seen.owner, mainWindow);
        const QPoint offCentre = seen.place.center() - mainPlace.center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("the box's centre is (%1, %2) from the main window's")
                                .arg(offCentre.x())
                                .arg(offCentre.y())));
    }

    void titleAndIcon()
    {
        runMainForm([&](TForm1 &form) {
            QCOMPARE(QByteArray::fromStdString(Application->Title()),
                     QByteArray("ui_lifecycle_test"));
            QCOMPARE(widgetOf(form)->windowTitle(), QStringLiteral("Form1"));
            QCOMPARE(widgetOf(form)->windowIconText(), QStringLiteral("ui_lifecycle_test"));
            QCOMPARE(QApplication::windowIcon().availableSizes(), programIconSizeList());
            widgetOf(form)->close();
        });
    }
};

int main(int argc, char *argv[])
{
    pinTestWorld();
    LifecycleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "lifecycle_test.moc"
