// The entry function's steps as the program runs them: errors inside and outside the event
// loop are shown, and the exit code is 0 either way.
#include "program_watch.h"
#include "window_test_support.h"

#include <QTimer>

namespace {

// A main window whose layout is not in the program.
class TBrokenForm : public TForm {
public:
    explicit TBrokenForm(TComponent *owner)
        : TForm(owner)
    {
        ReadLayout("TMISSING", FormBindings());
    }
};

// The real main window, used by a user who makes one error and then closes it.
class TUsedForm1 : public TForm1 {
public:
    explicit TUsedForm1(TComponent *owner)
        : TForm1(owner)
    {
        QTimer::singleShot(100, widgetOf(*this), [this] {
            Button11->Click();
            Close();
        });
    }
};

char programName[] = "ui_entry_test";
char extra[] = "--clear";
char *arguments[] = {programName, extra, nullptr};

// What one run showed: its one error box and the command line the application object got.
struct Run {
    ErrorBoxSnapshot box;
    QStringList arguments;
    QString desktopFileName;
    QStringList problems;
};

template <class MainForm> Run runExpectingOneBox(MainForm *&form)
{
    Run run;
    ProgramWatch watch([&](ModalWatchdog &watchdog) {
        run.arguments = QCoreApplication::arguments();
        run.desktopFileName = QGuiApplication::desktopFileName();
        watchdog.expectBox([&](QMessageBox &box) {
            run.box = snapshotOf(box);
            box.button(QMessageBox::Ok)->click();
        });
    });
    if (runProgram(2, arguments, form) != 0)
        run.problems << "exit code not 0";
    run.problems << watch.problems();
    return run;
}

} // namespace

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    void unreadableLayoutIsShownAndTheExitCodeIsZero()
    {
        TBrokenForm *form = nullptr;
        const Run run = runExpectingOneBox(form);
        QCOMPARE(run.problems, QStringList());
        QCOMPARE(form, nullptr);
        QCOMPARE(run.box.text, QStringLiteral("レイアウト TMISSING が見つかりません."));
        QCOMPARE(run.box.caption, QStringLiteral("ui_entry_test"));
    }

    void closingAfterAnErrorEndsWithExitCodeZero()
    {
        TUsedForm1 *form = nullptr;
        const Run run = runExpectingOneBox(form);
        QCOMPARE(run.problems, QStringList());
        QCOMPARE(run.box.text, QStringLiteral("'' は浮動小数点数ではありません."));
        // The command line was not read.
        QCOMPARE(run.arguments, QStringList{"ui_entry_test"});
        // What a desktop matches the window to its launcher and icon by.
        QCOMPARE(run.desktopFileName, QStringLiteral("io.github.dentaku.Dentaku"));
    }
};

int main(int argc, char *argv[])
{
    pinTestWorld();
    EntryTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "entry_test.moc"
