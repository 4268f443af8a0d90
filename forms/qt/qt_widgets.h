#pragma once

#include "forms/TButton.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The Qt widgets behind the window layer's objects, for the layer itself and for the tests of
// the Qt layer.
namespace forms::qt {

// Each widget the layer makes knows the object it stands for.
class ControlWidget {
public:
    explicit ControlWidget(TControl &control)
        : control_(control)
    {
    }
    virtual ~ControlWidget() = default;
    TControl &control() const { return control_; }

private:
    TControl &control_;
};

inline QWidget *widgetOf(const TControl *control)
{
    return control ? static_cast<QWidget *>(control->Handle()) : nullptr;
}
inline QWidget *widgetOf(const TForm &form)
{
    return widgetOf(&form);
}
inline QLineEdit *widgetOf(const TEdit *edit)
{
    return static_cast<QLineEdit *>(widgetOf(static_cast<const TControl *>(edit)));
}
inline QPushButton *widgetOf(const TButton *button)
{
    return static_cast<QPushButton *>(widgetOf(static_cast<const TControl *>(button)));
}

// The object a widget of the layer stands for; null for any other widget.
inline TControl *controlOf(const QWidget *widget)
{
    auto *known = dynamic_cast<const ControlWidget *>(widget);
    return known ? &known->control() : nullptr;
}

} // namespace forms::qt
