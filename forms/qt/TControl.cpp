#include "forms/TControl.h"

#include "qt_widgets.h"

TControl::TControl(TComponent *Owner, TForm *Parent)
    : TComponent(Owner)
    , parent_(Parent)
{
}

TControl::~TControl()
{
    delete forms::qt::widgetOf(this);
}

void TControl::SetName(const std::string &name)
{
    forms::qt::widgetOf(this)->setObjectName(QString::fromStdString(name));
}

void TControl::SetCaption(const std::string &caption)
{
    QWidget *widget = forms::qt::widgetOf(this);
    const QString text = QString::fromStdString(caption);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        button->setText(text);
    else
        widget->setWindowTitle(text);
}

void TControl::SetAccessibleName(const std::string &name)
{
    forms::qt::widgetOf(this)->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetBounds(const forms::Rect &bounds)
{
    forms::qt::widgetOf(this)->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}
