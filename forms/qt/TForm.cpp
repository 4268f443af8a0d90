#include "TForm.h"

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "form_layout.h"
#include "layout_scaling.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

QColor systemColour(forms::SystemColour colour)
{
    const QPalette system;
    switch (colour) {
    case forms::SystemColour::ButtonFace:
        return system.color(QPalette::Button);
    case forms::SystemColour::ButtonText:
        return system.color(QPalette::ButtonText);
    case forms::SystemColour::Window:
        return system.color(QPalette::Base);
    case forms::SystemColour::WindowText:
        return system.color(QPalette::WindowText);
    }
    return {};
}

QFont layoutFont(const forms::FontLayout &stored)
{
    QFont font(stored.name);
    // A negative height is the character height without internal leading, the em size.
    font.setPixelSize(std::max(1, std::abs(stored.height)));
    font.setBold(stored.style.bold);
    font.setItalic(stored.style.italic);
    font.setUnderline(stored.style.underline);
    font.setStrikeOut(stored.style.strikeOut);
    return font;
}

int screenPixelsPerInch(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

QWidget *createControl(const forms::ControlLayout &stored, QWidget *parent)
{
    switch (stored.controlClass) {
    case forms::ControlClass::Edit: {
        auto *edit = new TEdit(parent);
        edit->setText(stored.caption);
        return edit;
    }
    case forms::ControlClass::Button: {
        auto *button = new TButton(parent);
        button->setText(stored.caption);
        return button;
    }
    }
    return nullptr;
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
        return QFontMetrics(layoutFont(scaled)).height();
    });
    applyWindowLayout(layout);
    applyTabOrder(createControls(layout.controls, resourceName, bindings));
}

void TForm::applyWindowLayout(const forms::FormLayout &layout)
{
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, systemColour(layout.color));
    palette.setColor(QPalette::WindowText, systemColour(layout.font.color));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(layoutFont(layout.font));
    // The stored place is the outer window's; the frame is only known once the window manager
    // has drawn it, so the client area is fitted to the stored outer size then.
    move(layout.bounds.topLeft());
    resize(layout.bounds.size());
    outerBounds_ = layout.bounds;
}

std::vector<std::pair<int, QWidget *>>
TForm::createControls(const std::vector<forms::ControlLayout> &controls,
                      const QString &resourceName, const FormBindings &bindings)
{
    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const forms::ControlLayout &stored : controls) {
        QWidget *control = createControl(stored, this);
        control->setObjectName(stored.name);
        control->setGeometry(stored.bounds);
        control->setAccessibleName(stored.accessibleName);
        if (!stored.onClick.isEmpty()) {
            FormBindings::Handler handler = bindings.findHandler(stored.onClick);
            if (!handler)
                forms::failRead(resourceName, "no handler " + stored.onClick);
            // Only a button has a click event: the layout reader sees to that.
            static_cast<TButton *>(control)->SetOnClick(std::move(handler));
        }
        if (!bindings.bindField(stored.name, control))
            forms::failRead(resourceName,
                            "no field " + stored.name + " of class " + stored.className);
        tabOrder.emplace_back(stored.tabOrder, control);
    }
    return tabOrder;
}

void TForm::applyTabOrder(std::vector<std::pair<int, QWidget *>> controls)
{
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1].second, controls[i].second);
    if (!controls.empty())
        firstInTabOrder_ = controls.front().second;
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
        fitToStoredBounds();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::fitToStoredBounds()
{
    if (boundsFitted_ || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    // At the restore after a start maximised the toolkit still knows the maximised frame, and
    // learns the new one later without an event: so the window is fitted again with each new
    // frame, and checked for a second after each fit before it counts as fitted. A frame once
    // tried is not tried again, so a window manager that places the window otherwise is not
    // fought.
    if (frameGeometry() != outerBounds_ && frame != triedFrame_) {
        triedFrame_ = frame;
        rechecksLeft_ = 20;
        move(outerBounds_.topLeft());
        resize(outerBounds_.size() - frame);
    }
    if (rechecksLeft_ == 0) {
        boundsFitted_ = true;
        return;
    }
    --rechecksLeft_;
    QTimer::singleShot(50, this, &TForm::fitToStoredBounds);
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        Application->Terminate();
}
