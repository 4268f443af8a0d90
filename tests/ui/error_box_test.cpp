// Errors raised in a key handler: the error box, its modality, and the program going on with
// nothing rolled back. This program is named ErrorBox.Test, so its application title is
// "Errorbox".
#include "window_test_support.h"

#include "rtl/exceptions.h"

// Each test makes a key raise an error, answers the error box through watchdog_ and checks the
// box, then what the key left in the display and in CalculatorState.
class ErrorBoxTest : public WindowTest {
    Q_OBJECT

    // A click as the window system delivers it, so that modality applies to it.
    void clickThroughWindow(QWidget *key)
    {
        // The point is mapped into the form's coordinates because it is delivered to the form's
        // top-level window handle.
        QTest::mouseClick(widgetOf(*form_)->windowHandle(), Qt::LeftButton, {},
                          key->mapTo(widgetOf(*form_), key->rect().center()));
    }

    // Clicks `key` and answers the error box it must raise with OK; returns what it showed.
    // Meanwhile tries to press "5", which the box's modality must refuse.
    ErrorBoxSnapshot clickExpectingError(QAbstractButton *key, bool byKeyboard = false)
    {
        // verifyErrorBox reads seen.seen to report a key that raised no box.
        ErrorBoxSnapshot seen;
        const QString displayBefore = widgetOf(form_->Edit1)->text();
        // The handler captures locals by reference, so the box must be shown and answered before
        // this function returns.
        watchdog_.expectBox([&](QMessageBox &box) {
            seen = snapshotOf(box);
            clickThroughWindow(widgetOf(form_->Button5));
            // If 5 got through, the snapshot's text is replaced so that the text check in
            // verifyErrorBox fails with this message.
            if (widgetOf(form_->Edit1)->text() != displayBefore)
                seen.text = "a key could be pressed while the box was open";
            box.button(QMessageBox::Ok)->click();
        });
        if (byKeyboard) {
            // Focus by a Tab reason and then Return exercises the keyboard path to the same error.
            key->setFocus(Qt::TabFocusReason);
            QTest::keyClick(key, Qt::Key_Return);
        } else {
            QTest::mouseClick(key, Qt::LeftButton);
        }
        return seen;
    }

    void verifyErrorBox(const ErrorBoxSnapshot &seen, const QString &text)
    {
        QVERIFY2(seen.seen, "no error box appeared");
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.caption, QStringLiteral("Errorbox"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        // Plain text is what makes the typed <b>x</b> appear literally in the message.
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QVERIFY(!(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(seen.flags & Qt::WindowCloseButtonHint);
        // After OK no modal widget may remain, and the main window must be active again within
        // eventWaitLimitMs so that the next click reaches it.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), widgetOf(*form_), eventWaitLimitMs);
    }

private slots:
    void title()
    {
        // The title, Qt's application name and its display name all carry the same value, while
        // the main window keeps its own caption Form1.
        QCOMPARE(QByteArray::fromStdString(Application->Title()), QByteArray("Errorbox"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Errorbox"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Errorbox"));
        QCOMPARE(widgetOf(*form_)->windowTitle(), QStringLiteral("Form1"));
    }

    void operatorKeyOnEmptyDisplay_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("byKeyboard");
        for (const char *key : {"plus", "minus", "times", "divide", "equals"}) {
            QTest::addRow("%s clicked", key) << key << false;
            QTest::addRow("%s by Enter", key) << key << true;
        }
    }
    void operatorKeyOnEmptyDisplay()
    {
        QFETCH(QString, key);
        QFETCH(bool, byKeyboard);
        auto *button = qobject_cast<QAbstractButton *>(controlNamed(*form_, key));
        QVERIFY(button);
        // Each operator key, clicked or by Enter, fails to read the empty display as a number and
        // changes none of the eight state values.
        verifyErrorBox(clickExpectingError(button, byKeyboard),
                       QStringLiteral("'' は浮動小数点数ではありません."));
        QCOMPARE(stateValues(form_->CalculatorState), (std::array<double, 8>{}));
        QCOMPARE(widgetOf(form_->Edit1)->text(), QString());
        // The event loop goes on: the next key works.
        clickThroughWindow(widgetOf(form_->Button5));
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("5"));
    }

    void typedTextIsQuotedAsPlainText()
    {
        // Typed markup stays in the display and is quoted verbatim in the message.
        QTest::keyClicks(widgetOf(form_->Edit1), "<b>x</b>");
        verifyErrorBox(clickExpectingError(widgetOf(form_->Button12)),
                       QStringLiteral("'<b>x</b>' は浮動小数点数ではありません."));
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("<b>x</b>"));
    }

    void overflowKeepsWhatTheKeyChanged()
    {
        QTest::keyClicks(widgetOf(form_->Edit1), "1e308");
        QTest::mouseClick(widgetOf(form_->Button11), Qt::LeftButton);
        QCOMPARE(form_->CalculatorState.SumRegister, 1e308);
        QTest::mouseClick(widgetOf(form_->Button9), Qt::LeftButton);
        QCOMPARE(form_->CalculatorState.EntryFlag, 1.0);
        widgetOf(form_->Edit1)->selectAll();
        QTest::keyClicks(widgetOf(form_->Edit1), "1e308");
        // Adding 1e308 to the 1e308 already in SumRegister gives 2e308, beyond the largest double
        // (about 1.8e308), so the key raises the overflow.
        verifyErrorBox(clickExpectingError(widgetOf(form_->Button11)),
                       QStringLiteral("浮動小数点数のオーバーフロー."));
        // The register kept its value; what the key did besides stays done.
        QCOMPARE(form_->CalculatorState.SumRegister, 1e308);
        QCOMPARE(form_->CalculatorState.OperatorCode, 1.0);
        // EntryFlag, set to 1 by Button9, is 0 again although the sum failed.
        QCOMPARE(form_->CalculatorState.EntryFlag, 0.0);
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("1e308"));
    }

    void quotientOverflowKeepsTheDisplay()
    {
        // 1e10 / 1e-300 = 1e310 exceeds the largest double, so the quotient overflows when
        // Button12 is clicked.
        QTest::keyClicks(widgetOf(form_->Edit1), "1e10");
        QTest::mouseClick(widgetOf(form_->Button15), Qt::LeftButton);
        widgetOf(form_->Edit1)->selectAll();
        QTest::keyClicks(widgetOf(form_->Edit1), "1e-300");
        verifyErrorBox(clickExpectingError(widgetOf(form_->Button12)),
                       QStringLiteral("浮動小数点数のオーバーフロー."));
        QCOMPARE(widgetOf(form_->Edit1)->text(), QStringLiteral("1e-300"));
        // The typed divisor was already stored as SecondOperand when the overflow was raised.
        QCOMPARE(form_->CalculatorState.SecondOperand, 1e-300);
    }

    void messageEnding_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("shown");
        // Taken together the rows give the rule: a '.' is added unless the message already ends in
        // '.' or '-', an empty message stays empty, a slash inside does not count, and a
        // double-byte ending gets the point too.
        QTest::newRow("letter") << QByteArray("abc") << "abc.";
        QTest::newRow("point") << QByteArray("abc.") << "abc.";
        QTest::newRow("minus") << QByteArray("abc-") << "abc-";
        QTest::newRow("slash") << QByteArray("a/b") << "a/b.";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("double-byte")
            << QByteArray(rtl::messages::overflow) << "浮動小数点数のオーバーフロー.";
    }
    void messageEnding()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, shown);
        ErrorBoxSnapshot seen;
        watchdog_.expectBox([&](QMessageBox &box) {
            seen = snapshotOf(box);
            box.button(QMessageBox::Ok)->click();
        });
        // ShowException is called directly, so only the message's ending and the box are under
        // test; verifyErrorBox reads seen right after, so the box must be answered within this
        // call.
        Application->ShowException(rtl::Exception(message.toStdString()));
        verifyErrorBox(seen, shown);
    }
};

DENTAKU_UI_TEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
