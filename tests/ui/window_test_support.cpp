/*
 * Sets up the shared world of the UI tests and gives each test function a new main window that is
 * shown and active. Afterwards it checks the watchdog for boxes that nobody expected or that never
 * came. The helpers find controls by accessible name, copy what a message box shows, and flatten
 * the calculator state for comparison.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QLocale>

#include <cstdlib>

void pinTestWorld()
{
    // These variables only matter if they are set before Qt reads them, which is why this must run
    // before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    QLocale::setDefault(QLocale::c());
}

QWidget *controlNamed(const QWidget &form, const QString &name)
{
    QWidget *found = nullptr;
    // findChildren searches all descendants; if two carry the name, the lookup returns null rather
    // than pick one.
    for (QWidget *child : form.findChildren<QWidget *>()) {
        if (child->accessibleName() == name) {
            if (found)
                return nullptr; // names must be unique
            found = child;
        }
    }
    return found;
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->accessibleName() : QStringLiteral("(none)");
}

ErrorBoxSnapshot snapshotOf(const QMessageBox &box)
{
    ErrorBoxSnapshot snapshot;
    snapshot.seen = true;
    snapshot.caption = box.windowTitle();
    snapshot.text = box.text();
    snapshot.icon = box.icon();
    for (QAbstractButton *button : box.buttons())
        snapshot.buttons << button->text();
    snapshot.modality = box.windowModality();
    snapshot.textFormat = box.textFormat();
    snapshot.flags = box.windowFlags();
    // Keeps only the pointer, which is for comparing identity; the window may be gone later.
    snapshot.owner = box.parentWidget();
    snapshot.place = box.frameGeometry();
    return snapshot;
}

std::array<double, 8> stateValues(const calc::CalculatorState &s)
{
    return {s.EntryFlag,        s.SumRegister,  s.DifferenceRegister, s.ProductRegister,
            s.DividendRegister, s.OperatorCode, s.SecondOperand,      s.PointFlag};
}

void WindowTest::init()
{
    form_ = std::make_unique<TForm1>(nullptr);
    form_->Show();
    // A QVERIFY failure in init() fails this test function before its body runs.
    QVERIFY(QTest::qWaitForWindowActive(widgetOf(*form_), eventWaitLimitMs));
}

void WindowTest::cleanup()
{
    form_.reset();
    // A box a test waited for that never came is as wrong as one nobody expected.
    QVERIFY(!watchdog_.expecting());
    QCOMPARE(watchdog_.takeUnexpected(), QStringList());
}
