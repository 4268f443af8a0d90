#pragma once

#include "TControl.h"
#include "form_bindings.h"
#include "form_layout.h"

#include <memory>
#include <string>
#include <vector>

class TForm;

namespace forms {
void refitForm(TForm &form);
}

// A top-level window built from a stored layout. The first one the application creates is the
// program's main window: closing it ends the program. The form owns the controls its layout
// creates.
class TForm : public TControl {
public:
    explicit TForm(TComponent *Owner);
    ~TForm() override;

    // Shows the window at its place.
    void Show();
    // As if the user closed the window: closing the main form ends the program (its window goes
    // with the application); any other form is hidden.
    void Close();
    // The controls its layout created, in stored order.
    const std::vector<std::unique_ptr<TControl>> &Controls() const { return controls_; }

protected:
    // Builds the window from the layout resource `resourceName`: the window's properties, then
    // the controls in stored order, each bound to its field and its click handler by name, then
    // the tab order. C++ cannot reach a derived form's fields from this class's constructor, so
    // each form's constructor calls this. Raises an error of the Exception family when the
    // layout is missing or unreadable.
    void ReadLayout(const std::string &resourceName, const FormBindings &bindings);
    // The same from `stored`, the layout resource `resourceName` as the build stored its file in
    // the program (forms/stored_value.h): nothing is read or parsed at start but the values.
    void ReadLayout(const std::string &resourceName, const forms::StoredValue &stored,
                    const FormBindings &bindings);

private:
    friend void forms::refitForm(TForm &form);
    // The stored layout scaled and placed for the window's screen (forms::fitLayout).
    forms::FormLayout FittedLayout() const;
    void BuildFrom(forms::FormLayout read, const std::string &resourceName,
                   const FormBindings &bindings);

    std::vector<std::unique_ptr<TControl>> controls_;
    forms::FormLayout storedLayout_; // as read, for fitting the window again
    forms::FormLayout fittedLayout_; // as the window and its controls took it
};
