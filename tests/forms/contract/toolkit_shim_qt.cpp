// The contract's shim on Qt Widgets: the offscreen platform, QTest's synthetic input, and the
// widgets behind the layer's objects.
#include "toolkit_shim.h"

#include "listening_toolkit.h"

#include "forms/TApplication.h"
#include "forms/qt/qt_application.h"
#include "forms/qt/qt_widgets.h"
#include "forms/show_command.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <utility>

namespace contract {
namespace {

using forms::qt::widgetOf;

constexpr int waitLimitMs = 60000;

// The process's arguments, which the QApplication keeps a reference to.
int argumentCount = 1;
char programName[] = "forms_contract_test";
char *arguments[] = {programName, nullptr};

// Filled by closeModalBox and emptied by takeErrorBoxes.
std::vector<ErrorBox> errorBoxes;
// makeApplication hands this to the ListeningToolkit by reference, so every announce lands here
// until takeScreenReaderAnnouncements drains it.
std::vector<std::string> announcements;
// Set by press when a key moved the focus; focusCuesRevealed reads it and clears it.
bool cuesRevealed = false;

// Every modal box is closed as it opens: a message box with its OK button, as the user would.
void closeModalBox()
{
    // The check for visibility keeps a modal that is not shown, or no longer shown, from being
    // recorded.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A modal that is not a QMessageBox is still recorded, with a placeholder text, and is shut
    // with close() below.
    auto *box = qobject_cast<QMessageBox *>(modal);
    errorBoxes.push_back(ErrorBox{modal->windowTitle().toStdString(),
                                  box ? box->text().toStdString() : "(not a message box)"});
    // OK is clicked first, as the user would. close() only runs when there was no OK button or the
    // click left the box open.
    QAbstractButton *ok = box ? box->button(QMessageBox::Ok) : nullptr;
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
    if (modal->isVisible())
        modal->close();
}

// Falls back to the active window, so keys still arrive when no widget has the focus. It is null
// when there is neither, and callers then send nothing.
QWidget *focusTarget()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : QApplication::activeWindow();
}

Qt::Key qtKey(Key key)
{
    switch (key) {
    case Key::Tab:
        return Qt::Key_Tab;
    case Key::Enter:
        return Qt::Key_Return;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::Space:
        return Qt::Key_Space;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Down:
        return Qt::Key_Down;
    }
    // Reached only for a value outside the enumeration.
    return Qt::Key_unknown;
}

} // namespace

std::string prepareTestWorld()
{
    // Qt picks its platform when the QApplication is made, so this must come first. The offscreen
    // platform needs no display, so the text returned is always empty.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    // Pinned so that formats do not follow the machine's locale.
    QLocale::setDefault(QLocale::c());
    return {};
}

std::optional<std::string> environmentText(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::unique_ptr<TApplication> makeApplication()
{
    // The real Qt toolkit is wrapped, so each text it is asked to announce is also kept in
    // announcements.
    auto application = std::make_unique<TApplication>(
        std::make_unique<ListeningToolkit>(
            forms::qt::makeApplicationToolkit(argumentCount, arguments, {}), announcements),
        forms::ShowCommand::Normal);
    // Parented to qApp, so it goes with the application. A Qt timer also fires inside a modal
    // box's own event loop, so boxes are closed while the caller is blocked in them.
    auto *watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, closeModalBox);
    watch->start(10);
    return application;
}

void processEvents()
{
    QCoreApplication::processEvents();
}

void after(int milliseconds, std::function<void()> action)
{
    QTimer::singleShot(milliseconds, qApp, std::move(action));
}

bool waitUntilActive(const TForm &form)
{
    QWidget *window = widgetOf(form);
    // Handles events while it polls. It gives false after waitLimitMs, one minute.
    return QTest::qWaitFor(
        [&] {
            QWidget *focus = QApplication::focusWidget();
            // An active window is not enough: the focus must be on a control inside this form.
            return QApplication::activeWindow() == window && focus && window->isAncestorOf(focus);
        },
        waitLimitMs);
}

bool isVisible(const TForm &form)
{
    return widgetOf(form)->isVisible();
}

void closeWindow(const TForm &form)
{
    widgetOf(form)->close();
}

std::string focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->accessibleName().toStdString() : "(none)";
}

void setFocus(const TControl &control)
{
    // The focus is set for another reason than Tab, so it is not counted as a move by keyboard in
    // press. processEvents delivers the focus events.
    widgetOf(&control)->setFocus(Qt::OtherFocusReason);
    processEvents();
}

void press(Key key, Modifiers modifiers)
{
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::ShiftModifier, modifiers.shift);
    held.setFlag(Qt::ControlModifier, modifiers.control);
    held.setFlag(Qt::AltModifier, modifiers.alt);
    // Shift+Tab is Backtab, as the platform gives it.
    const Qt::Key pressed = key == Key::Tab && modifiers.shift ? Qt::Key_Backtab : qtKey(key);
    QWidget *target = focusTarget();
    if (target)
        QTest::keyClick(target, pressed, held);
    processEvents();
    // Qt draws the focus of a move by keyboard whatever the user began with.
    if (QApplication::focusWidget() != target)
        cuesRevealed = true;
}

bool focusCuesRevealed()
{
    // Returns the flag and resets it, so each reveal is reported once.
    return std::exchange(cuesRevealed, false);
}

void typeText(const std::string &text)
{
    // toUcs4 makes a character beyond the BMP one value rather than a surrogate pair. For example,
    // "a入" gives 0x61, sent as a key, then 0x5165, sent as a commit.
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        QWidget *target = focusTarget();
        // If the focus is lost partway through, the rest of the text is dropped without handling
        // events.
        if (!target)
            return;
        // Printable ASCII, 0x20 to 0x7e, goes as key clicks. Control and non-ASCII characters go
        // as input-method commits.
        if (c >= 0x20 && c < 0x7f) {
            QTest::keyClick(target, static_cast<char>(c));
        } else {
            QInputMethodEvent typing;
            typing.setCommitString(QString::fromUcs4(&c, 1));
            QApplication::sendEvent(target, &typing);
        }
    }
    processEvents();
}

void click(const TButton &button)
{
    QTest::mouseClick(widgetOf(&button), Qt::LeftButton);
    processEvents();
}

void paste(const std::string &text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text));
    if (QWidget *target = focusTarget())
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    processEvents();
}

std::string shownTitle()
{
    return QApplication::applicationName().toStdString();
}

std::string caption(const TControl &control)
{
    const QWidget *widget = widgetOf(&control);
    // A button's caption is its text, and so is a line edit's; any other widget gives its window
    // title.
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().toStdString();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().toStdString();
    return widget->windowTitle().toStdString();
}

std::string shownText(const TEdit &edit)
{
    return widgetOf(&edit)->text().toStdString();
}

forms::Rect bounds(const TControl &control)
{
    const QRect place = widgetOf(&control)->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

bool hasBoldFont(const TControl &control)
{
    return widgetOf(&control)->font().bold();
}

std::vector<const TControl *> controlsInCreationOrder(const TForm &form)
{
    // Qt keeps a widget's children in the order they were made.
    std::vector<const TControl *> controls;
    // Only direct children are counted. controlOf maps each widget back to the layer's control.
    for (const QWidget *child : widgetOf(form)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls.push_back(forms::qt::controlOf(child));
    return controls;
}

void select(const TEdit &edit, Selection selection)
{
    // Qt takes a start and a length. For example, {2, 5} becomes setSelection(2, 3).
    widgetOf(&edit)->setSelection(selection.start, selection.end - selection.start);
}

Selection selectionOf(const TEdit &edit)
{
    const QLineEdit *box = widgetOf(&edit);
    // With no selection, both ends are the caret position, the empty selection of the header.
    if (!box->hasSelectedText())
        return {box->cursorPosition(), box->cursorPosition()};
    return {box->selectionStart(), box->selectionEnd()};
}

std::vector<ErrorBox> takeErrorBoxes()
{
    return std::exchange(errorBoxes, {});
}

std::vector<std::string> takeScreenReaderAnnouncements()
{
    return std::exchange(announcements, {});
}

void announce(Notice notice)
{
    // A change of regional settings is delivered as LocaleChange and any other change as
    // FontChange. sendEvent delivers it at once rather than queueing it.
    QEvent change(notice == Notice::RegionalSettings ? QEvent::LocaleChange : QEvent::FontChange);
    QCoreApplication::sendEvent(qApp, &change);
}

} // namespace contract
