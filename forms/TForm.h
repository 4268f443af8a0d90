#pragma once

#include "form_bindings.h"
#include "form_layout.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include <utility>
#include <vector>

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
    // The steps of ReadLayout: the window's own properties, the controls (each with its stored
    // tab order), the focus chain in tab order.
    void applyWindowLayout(const forms::FormLayout &layout);
    std::vector<std::pair<int, QWidget *>>
    createControls(const std::vector<forms::ControlLayout> &controls, const QString &resourceName,
                   const FormBindings &bindings);
    void applyTabOrder(std::vector<std::pair<int, QWidget *>> controls);

    // Brings the window, once it is first seen in the normal state with its frame, to the
    // stored outer place and size: at a start in the normal state, or at the first restore
    // after a start maximised or minimised.
    void fitToStoredBounds();

    QWidget *firstInTabOrder_ = nullptr;
    QRect outerBounds_;
    QSize triedFrame_;
    int rechecksLeft_ = 0;
    bool boundsFitted_ = false;
};
