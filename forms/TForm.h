#pragma once

#include "form_bindings.h"

#include <QSize>
#include <QWidget>

// A top-level window built from a stored layout. The first one created is the program's main
// window: closing it ends the program.
class TForm : public QWidget {
public:
    explicit TForm(QWidget *owner = nullptr);

protected:
    // Builds the window from the layout resource `resourceName`: the window's properties, then
    // the controls in stored order, each bound to its field and its click handler by name.
    // C++ cannot reach a derived form's fields from this class's constructor, so each form's
    // constructor calls this. Raises an error of the Exception family when the layout is
    // missing or unreadable.
    void ReadLayout(const QString &resourceName, const FormBindings &bindings);

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fitFrameToOuterSize();

    QWidget *firstInTabOrder_ = nullptr;
    QSize outerSize_;
    bool frameFitted_ = false;
};
