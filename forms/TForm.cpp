#include "TForm.h"

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "ansi_qstring.h"
#include "form_layout.h"
#include "layout_errors.h"
#include "layout_scaling.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>

namespace {

QWidget *createControl(const QString &className, QWidget *parent)
{
    if (className == "TEdit")
        return new TEdit(parent);
    if (className == "TButton")
        return new TButton(parent);
    throw forms::EClassNotFound(forms::toAnsiString(className));
}

[[noreturn]] void failRead(const QString &resourceName, const QString &detail)
{
    throw forms::EReadError(forms::toAnsiString(resourceName), forms::toAnsiString(detail));
}

QColor systemColor(const QString &name, const QString &resourceName)
{
    const QPalette system;
    if (name == "clBtnFace")
        return system.color(QPalette::Button);
    if (name == "clBtnText")
        return system.color(QPalette::ButtonText);
    if (name == "clWindow")
        return system.color(QPalette::Base);
    if (name == "clWindowText")
        return system.color(QPalette::WindowText);
    failRead(resourceName, "unknown colour " + name);
}

QFont layoutFont(const forms::FontLayout &stored, const QString &resourceName)
{
    QFont font(stored.name);
    // A negative height is the character height without internal leading, the em size.
    font.setPixelSize(std::max(1, std::abs(stored.height)));
    for (const QString &style : stored.style) {
        if (style == "fsBold")
            font.setBold(true);
        else if (style == "fsItalic")
            font.setItalic(true);
        else if (style == "fsUnderline")
            font.setUnderline(true);
        else if (style == "fsStrikeOut")
            font.setStrikeOut(true);
        else
            failRead(resourceName, "unknown font style " + style);
    }
    return font;
}

int screenPixelsPerInch(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

} // namespace

TForm::TForm(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
}

void TForm::ReadLayout(const QString &resourceName, const FormBindings &bindings)
{
    forms::FormLayout layout = forms::readFormLayout(resourceName);
    forms::scaleLayout(layout, screenPixelsPerInch(*this), [&](int fontHeight) {
        forms::FontLayout scaled = layout.font;
        scaled.height = fontHeight;
        return QFontMetrics(layoutFont(scaled, resourceName)).height();
    });

    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, systemColor(layout.color, resourceName));
    palette.setColor(QPalette::WindowText, systemColor(layout.font.color, resourceName));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(layoutFont(layout.font, resourceName));
    // The stored place is the outer window's; the frame is only known once the window manager
    // has drawn it, so the client area is fitted to the stored outer size then.
    move(layout.bounds.topLeft());
    resize(layout.bounds.size());
    outerSize_ = layout.bounds.size();

    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const forms::ControlLayout &stored : layout.controls) {
        QWidget *control = createControl(stored.className, this);
        control->setObjectName(stored.name);
        control->setGeometry(stored.bounds);
        control->setAccessibleName(stored.accessibleName);
        if (auto *button = dynamic_cast<TButton *>(control)) {
            button->setText(stored.caption);
            if (!stored.onClick.isEmpty()) {
                FormBindings::Handler handler = bindings.findHandler(stored.onClick);
                if (!handler)
                    failRead(resourceName, "no handler " + stored.onClick);
                button->SetOnClick(std::move(handler));
            }
        } else if (auto *edit = dynamic_cast<TEdit *>(control)) {
            edit->setText(stored.caption);
            if (!stored.onClick.isEmpty())
                failRead(resourceName, stored.name + " has no click event");
        }
        if (!bindings.bindField(stored.name, control))
            failRead(resourceName, "no field " + stored.name + " of class " + stored.className);
        tabOrder.emplace_back(stored.tabOrder, control);
    }
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty())
        firstInTabOrder_ = tabOrder.front().second;
}

bool TForm::event(QEvent *event)
{
    // The focus chain is a ring that starts at the first control created; the first focus
    // goes to the first control in tab order instead.
    if (event->type() == QEvent::WindowActivate && !focusWidget() && firstInTabOrder_)
        firstInTabOrder_->setFocus(Qt::ActiveWindowFocusReason);
    bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        fitFrameToOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::fitFrameToOuterSize()
{
    if (frameFitted_ || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    frameFitted_ = true;
    resize(outerSize_ - frame);
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        Application->Terminate();
}
