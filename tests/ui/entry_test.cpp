// The entry function's steps as the program runs them: errors inside and outside the event
// loop are shown, and the exit code is 0 either way.
#include "window_test_support.h"

#include "app/run_program.h"

#include <QTimer>

namespace {

struct BoxesSeen {
    QStringList texts;
    QStringList captions;
    QStringList arguments;
    QString desktopFileName;
    bool timedOut = false;
};
BoxesSeen seen;

// Answers every modal box with OK, recording it; also ends a loop that runs too long.
void answerBoxes(QObject *context)
{
    seen.arguments = QCoreApplication::arguments();
    seen.desktopFileName = QGuiApplication::desktopFileName();
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen.texts << box->text();
            seen.captions << box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start(10);
    QTimer::singleShot(10000, context, [] {
        seen.timedOut = true;
        QCoreApplication::exit(1);
    });
}

// A main window whose layout is not in the program.
class TBrokenForm : public TForm {
public:
    explicit TBrokenForm(QWidget *owner)
        : TForm(owner)
    {
        answerBoxes(qApp);
        ReadLayout("TMISSING", FormBindings());
    }
};

// The real main window, used by a user who makes one error and then closes it.
class TUsedForm1 : public TForm1 {
public:
    explicit TUsedForm1(QWidget *owner)
        : TForm1(owner)
    {
        answerBoxes(qApp);
        QTimer::singleShot(100, this, [this] {
            Button11->click();
            close();
        });
    }
};

char programName[] = "ui_entry_test";
char extra[] = "--clear";
char *arguments[] = {programName, extra, nullptr};

} // namespace

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { seen = {}; }

    void unreadableLayoutIsShownAndTheExitCodeIsZero()
    {
        TBrokenForm *form = nullptr;
        QCOMPARE(runProgram(2, arguments, form), 0);
        QCOMPARE(form, nullptr);
        QCOMPARE(seen.texts, QStringList{"レイアウト TMISSING が見つかりません."});
        QCOMPARE(seen.captions, QStringList{"ui_entry_test"});
    }

    void closingAfterAnErrorEndsWithExitCodeZero()
    {
        TUsedForm1 *form = nullptr;
        QCOMPARE(runProgram(2, arguments, form), 0);
        QCOMPARE(seen.texts, QStringList{"'' は浮動小数点数ではありません."});
        QVERIFY(!seen.timedOut);
        // The command line was not read.
        QCOMPARE(seen.arguments, QStringList{"ui_entry_test"});
        // What a desktop matches the window to its launcher and icon by.
        QCOMPARE(seen.desktopFileName, QStringLiteral("io.github.dentaku.Dentaku"));
    }
};

int main(int argc, char *argv[])
{
    pinTestWorld();
    EntryTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "entry_test.moc"
