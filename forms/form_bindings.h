#pragma once

#include "TControl.h"
#include "TObject.h"

#include <functional>
#include <map>
#include <string>

// What a form's stored layout binds to: its control references, looked up by the control's
// name, and its click handlers, looked up by the handler's name.
class FormBindings {
public:
    using Handler = std::function<void(TObject *Sender)>;

    template <class Control> void field(const std::string &name, Control *&reference)
    {
        fields_[name] = [&reference](TControl *control) {
            reference = dynamic_cast<Control *>(control);
            return reference != nullptr;
        };
    }

    template <class Form>
    void handler(const std::string &name, Form *form, void (Form::*method)(TObject *Sender))
    {
        handlers_[name] = [form, method](TObject *Sender) { (form->*method)(Sender); };
    }

    // False when the form has no field of that name, or one of another class.
    bool bindField(const std::string &name, TControl *control) const;
    // Empty when the form has no handler of that name.
    Handler findHandler(const std::string &name) const;

private:
    std::map<std::string, std::function<bool(TControl *)>, std::less<>> fields_;
    std::map<std::string, Handler, std::less<>> handlers_;
};
