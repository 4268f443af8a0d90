// A system without the program's code page: the program finds it missing at start, says so in
// the error box before any window opens, and ends with exit code 0.
#include "program_watch.h"
#include "window_test_support.h"

class CodePageTest : public QObject {
    Q_OBJECT

private slots:
    void missingCodePageIsShownBeforeAnyWindow()
    {
        ErrorBoxSnapshot seen;
        QWidgetList windows;
        ProgramWatch watch([&](ModalWatchdog &watchdog) {
            watchdog.expectBox([&](QMessageBox &box) {
                seen = snapshotOf(box);
                windows = QApplication::topLevelWidgets();
                box.button(QMessageBox::Ok)->click();
            });
        });
        char name[] = "ui_code_page_test";
        char *argv[] = {name, nullptr};
        TForm1 *form = nullptr;
        QCOMPARE(runProgram(1, argv, form), 0);
        QCOMPARE(watch.problems(), QStringList());
        QCOMPARE(form, nullptr);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("iconv cannot convert from UTF-8 to CP932."));
        QCOMPARE(seen.caption, QStringLiteral("ui_code_page_test"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        // The box was the only window.
        QCOMPARE(windows.size(), 1);
    }
};

int main(int argc, char *argv[])
{
    pinTestWorld();
    CodePageTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "code_page_test.moc"
