// The application object's life: the show command, the main form, the event loop that ends
// when the main form closes. Each test runs a program of its own: a fresh application object,
// its forms and its event loop.
#include "modal_watchdog.h"
#include "window_test_support.h"

#include <QTimer>

#include <functional>

namespace {

// Runs the event loop of a new application object whose first form is a TForm1; `whileRunning`
// is called once the main form is visible (or minimised) and must close it. A loop that does
// not end within ten seconds fails the test.
bool runProgram(const std::function<void(TForm1 &)> &whileRunning)
{
    int argc = 1;
    char name[] = "ui_lifecycle_test";
    char *argv[] = {name, nullptr};
    TApplication application(argc, argv, ui::programIcon());
    ModalWatchdog watchdog;
    Application->Initialize();
    Application->CreateForm(Form1);
    bool endedInTime = true;
    QTimer::singleShot(0, &application, [&] {
        QTRY_VERIFY(Form1->isVisible() || Form1->isMinimized());
        whileRunning(*Form1);
    });
    QTimer::singleShot(10000, &application, [&] {
        endedInTime = false;
        application.exit(1);
    });
    Application->Run();
    Form1 = nullptr;
    return endedInTime && watchdog.takeUnexpected().isEmpty();
}

} // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { unsetenv("DENTAKU_SHOWCMD"); }

    void showCommand_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("state");
        QTest::newRow("unset") << QByteArray() << int(Qt::WindowNoState);
        QTest::newRow("1") << QByteArray("1") << int(Qt::WindowNoState);
        QTest::newRow("10") << QByteArray("10") << int(Qt::WindowNoState);
        QTest::newRow("3 maximised") << QByteArray("3") << int(Qt::WindowMaximized);
        QTest::newRow("7 minimised") << QByteArray("7") << int(Qt::WindowMinimized);
    }
    void showCommand()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, state);
        if (!value.isNull())
            setenv("DENTAKU_SHOWCMD", value.constData(), 1);
        Qt::WindowStates seen;
        QRect restored;
        QVERIFY(runProgram([&](TForm1 &form) {
            QTest::qWait(50);
            seen = form.windowState();
            form.showNormal();
            QTRY_COMPARE(form.frameGeometry(), QRect(206, 174, 696, 480));
            restored = form.frameGeometry();
            form.close();
        }));
        QCOMPARE(int(seen), state);
        QCOMPARE(restored, QRect(206, 174, 696, 480));
    }

    void closingTheMainFormEndsTheProgram()
    {
        bool loopWentOn = false;
        QVERIFY(runProgram([&](TForm1 &main) {
            QCOMPARE(Application->MainForm(), &main);
            TForm1 *second = nullptr;
            Application->CreateForm(second);
            QCOMPARE(Application->MainForm(), &main);
            second->show();
            second->close();
            // Closing another form ends nothing: the loop is still there to run this timer.
            QTimer::singleShot(50, &main, [&] {
                loopWentOn = true;
                main.close();
            });
        }));
        QVERIFY(loopWentOn);
    }

    void errorsDoNotEndTheProgram()
    {
        QString shown;
        QVERIFY(runProgram([&](TForm1 &form) {
            QTimer::singleShot(0, &form, [&] {
                QTRY_VERIFY(QApplication::activeModalWidget());
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            QTest::mouseClick(form.Button12, Qt::LeftButton);
            QVERIFY(form.isVisible());
            form.close();
        }));
        QCOMPARE(shown, QStringLiteral("'' は浮動小数点数ではありません."));
    }

    void titleAndIcon()
    {
        QVERIFY(runProgram([&](TForm1 &form) {
            QCOMPARE(QByteArray::fromStdString(Application->Title()),
                     QByteArray("ui_lifecycle_test"));
            QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
            QCOMPARE(form.windowIconText(), QStringLiteral("ui_lifecycle_test"));
            QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
            form.close();
        }));
    }
};

int main(int argc, char *argv[])
{
    pinTestWorld();
    rtl::resetFloatingPointUnit();
    LifecycleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "lifecycle_test.moc"
