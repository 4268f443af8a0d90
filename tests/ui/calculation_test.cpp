// Whole calculations through the real window: keys clicked with the mouse, text typed into the
// display, and what "AC" clears.
#include "window_test_support.h"

#include "calc/display.h"

#include <map>

// Drives form_, the main window that WindowTest provides, through its keys and its display Edit1,
// and checks the display text and the CalculatorState fields after each sequence of steps.
class CalculationTest : public WindowTest {
    Q_OBJECT

    // Each step is a key's accessible name, or "type:" and text typed at the end of the display
    // after a click into it.
    void perform(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step.startsWith("type:")) {
                // The click moves focus into the display, and End puts the cursor after its text,
                // so the typed characters are appended to what is shown.
                QTest::mouseClick(widgetOf(form_->Edit1), Qt::LeftButton);
                QTest::keyClick(widgetOf(form_->Edit1), Qt::Key_End);
                // mid(5) drops the five characters of "type:", so "type:1e300" types 1e300.
                QTest::keyClicks(widgetOf(form_->Edit1), step.mid(5));
                continue;
            }
            QWidget *key = controlNamed(*form_, step);
            // QVERIFY2 returns from perform alone: an unknown name ends the remaining steps and
            // fails the test, and the calling test then goes on to its own checks.
            QVERIFY2(key, qPrintable("no key " + step));
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }

private slots:
    void calculations_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("display");
        QTest::newRow("12 + 3") << QStringList{"1", "2", "plus", "3", "equals"} << "15";
        // Fifteen significant digits are shown, rounded, which is why the last digit of 2 / 3 on
        // the next row is 7.
        QTest::newRow("1 / 3") << QStringList{"1", "divide", "3", "equals"} << "0.333333333333333";
        QTest::newRow("2 / 3") << QStringList{"2", "divide", "3", "equals"} << "0.666666666666667";
        // The keyed operand is 0.12121212, so the exact difference is 0.87878788; the display is
        // expected to read 0.8787879.
        QTest::newRow("subtraction pattern")
            << QStringList{"1", "minus", "0", "point", "1", "2",     "1",
                           "2", "1",     "2", "1",     "2", "equals"}
            << "0.8787879";
        // The result is shown rounded, so 0.1 + 0.2 reads 0.3.
        QTest::newRow("0.1 + 0.2")
            << QStringList{"0", "point", "1", "plus", "0", "point", "2", "equals"} << "0.3";
        // An operator pressed right after another takes its place: 6 plus minus 2 computes 6 - 2 =
        // 4.
        QTest::newRow("6 + - 2") << QStringList{"6", "plus", "minus", "2", "equals"} << "4";
        // 8 / 9 / 3 would be about 0.296; the expected 3 is 9 / 3, so the second divide leaves the
        // pending 8 ÷ unevaluated and 9 becomes the left operand.
        QTest::newRow("8 / 9 / 3")
            << QStringList{"8", "divide", "9", "divide", "3", "equals"} << "3";
        // Dividing by zero leaves the program's error text in the display.
        QTest::newRow("divide by zero") << QStringList{"5", "divide", "0", "equals"} << "入力ミス";
        // A digit after equals is appended to the shown result: 3 followed by 4 reads 34.
        QTest::newRow("digit after =") << QStringList{"1", "plus", "2", "equals", "4"} << "34";
        QTest::newRow("typed operands")
            << QStringList{"type:1e-300", "divide", "all clear", "type:1e300", "equals"} << "0";
        // A key digit extends text typed by hand: 1, then typed .5, then 7 gives 1.57.
        QTest::newRow("typed then digit") << QStringList{"1", "type:.5", "7"} << "1.57";
    }
    void calculations()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, display);
        perform(steps);
        QCOMPARE(widgetOf(form_->Edit1)->text(), display);
    }

    // The window's separator goes to the keys; a change of settings makes the window read the
    // user's settings again (the test world's C locale: ".").
    void keysTakeTheWindowsSeparatorUntilTheSettingsChange()
    {
        QCOMPARE(form_->DecimalSeparator, '.');
        // Assigning the field alone changes the separator that the keys and results use, with no
        // settings event.
        form_->DecimalSeparator = ',';
        perform({"1", "divide", "2", "equals"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("0,5"));
        // 0,5 times 3 gives 1,5, so the display text written with ',' is also read back with ','
        // as the operand.
        perform({"times", "3", "equals"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("1,5"));

        QEvent change(QEvent::LocaleChange);
        // The event goes to qApp, not to the window, and sendEvent delivers it before returning,
        // so the very next check already sees the reset.
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(form_->DecimalSeparator, '.');
        perform({"all clear", "1", "divide", "2", "equals"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("0.5"));
    }

    void typingIntoTheDisplayChangesNoValue()
    {
        // Typed text changes no register until an operator key reads it: all eight state values
        // stay zero until plus stores 12 and operator code 1.
        perform({"type:12"});
        QCOMPARE(stateValues(form_->CalculatorState), (std::array<double, 8>{}));
        perform({"plus"});
        QCOMPARE(form_->CalculatorState.SumRegister, 12.0);
        QCOMPARE(form_->CalculatorState.OperatorCode, 1.0);
    }

    void allClearWhileTyping()
    {
        perform({"1", "2", "point", "5"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("12.5"));
        // Keying digits and the point sets EntryFlag and PointFlag; all clear must reset both, and
        // afterwards 7 then point is accepted again as 7.
        QCOMPARE(form_->CalculatorState.EntryFlag, 1.0);
        QCOMPARE(form_->CalculatorState.PointFlag, 1.0);
        perform({"all clear"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QString());
        QCOMPARE(form_->CalculatorState.EntryFlag, 0.0);
        QCOMPARE(form_->CalculatorState.PointFlag, 0.0);
        perform({"7", "point"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("7."));
    }

    void allClearAfterAnOperator()
    {
        perform({"9", "times"});
        // Times is operator code 3, as plus is 1.
        QCOMPARE(form_->CalculatorState.OperatorCode, 3.0);
        perform({"all clear"});
        QCOMPARE(form_->CalculatorState.OperatorCode, 0.0);
    }

    void allClearOnTextThatIsNoNumber_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Two ways the display comes to hold text that is no number: typed letters, and the error
        // text a division by zero leaves.
        QTest::newRow("typed") << QStringList{"type:abc"};
        QTest::newRow("input mistake") << QStringList{"5", "divide", "0", "equals"};
    }
    void allClearOnTextThatIsNoNumber()
    {
        QFETCH(QStringList, steps);
        perform(steps);
        perform({"all clear"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QString());
        const auto once = stateValues(form_->CalculatorState);
        // A second all clear on the emptied display changes neither the text nor any of the state
        // values.
        perform({"all clear"});
        QCOMPARE(widgetOf(form_->Edit1)->text(), QString());
        QCOMPARE(stateValues(form_->CalculatorState), once);
    }

    // The display's maximum length, in the window and on the driver's display: each step is a
    // key's accessible name, or "paste:" and a text pasted over the whole display.
    void displayLimitAsTheDriverKeepsIt_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("display");
        const int full = calc::displayMaxLength;
        const QString smile = QString::fromUcs4(U"\U0001F600");
        // A 40000-character paste is cut to displayMaxLength ones.
        QTest::newRow("long paste")
            << QStringList{"paste:" + QString(40000, '1')} << QString(full, '1');
        // The paste replaces the 1 and fills all but one place; 3 fills the last, and 4, point and
        // 0 are refused.
        QTest::newRow("digits past a full display")
            << QStringList{"1", "paste:" + QString(full - 1, '2'), "3", "4", "point", "0"}
            << QString(full - 1, '2') + "3";
        // Each 表 counts one toward the limit although the code page gives it two bytes: full - 2
        // of them leave room for 2 and 3, and 4 is refused.
        QTest::newRow("double-byte characters count one")
            << QStringList{"1", "paste:" + QString(full - 2, u'表'), "2", "3", "4"}
            << QString(full - 2, u'表') + "23";
        // Only one of the two UTF-16 units of the emoji fits, and the display is expected to show
        // '?' in its place.
        QTest::newRow("pair cut in half") << QStringList{"paste:" + QString(full - 1, '1') + smile}
                                          << QString(full - 1, '1') + "?";
    }
    void displayLimitAsTheDriverKeepsIt()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, display);
        // keys.at throws for any name not listed here, so rows of this test use only these six
        // keys.
        const std::map<QString, calc::Key> keys = {
            {"1", calc::Key::Digit1}, {"2", calc::Key::Digit2}, {"3", calc::Key::Digit3},
            {"4", calc::Key::Digit4}, {"0", calc::Key::Digit0}, {"point", calc::Key::Point}};
        calc::TextDisplay driver;
        calc::CalculatorState state;
        for (const QString &step : steps) {
            if (step.startsWith("paste:")) {
                // selectAll then insert replaces the whole text as a paste does, subject to the
                // widget's maxLength.
                widgetOf(form_->Edit1)->selectAll();
                widgetOf(form_->Edit1)->insert(step.mid(6));
                driver.setText(calc::typedText(step.mid(6).toStdString()));
            } else {
                perform({step});
                // The '.' separator passed to the driver matches the window's in the test world.
                calc::pressKey(keys.at(step), driver, state, '.');
            }
        }
        QCOMPARE(widgetOf(form_->Edit1)->maxLength(), calc::displayMaxLength);
        QCOMPARE(widgetOf(form_->Edit1)->text(), display);
        // The form's own text of the display must equal what the driver holds after the same
        // steps.
        QCOMPARE(form_->Edit1->Text(), driver.text());
    }
};

DENTAKU_UI_TEST_MAIN(CalculationTest)
#include "calculation_test.moc"
