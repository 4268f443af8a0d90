#pragma once

#include "TObject.h"

#include <QString>

#include <functional>
#include <map>

class QWidget;

// What a form's stored layout binds to: its control references, looked up by the control's
// name, and its click handlers, looked up by the handler's name.
class FormBindings {
public:
    using Handler = std::function<void(TObject *Sender)>;

    template <class Control> void field(const QString &name, Control *&reference)
    {
        fields_[name] = [&reference](QWidget *control) {
            reference = dynamic_cast<Control *>(control);
            return reference != nullptr;
        };
    }

    template <class Form>
    void handler(const QString &name, Form *form, void (Form::*method)(TObject *Sender))
    {
        handlers_[name] = [form, method](TObject *Sender) { (form->*method)(Sender); };
    }

    // False when the form has no field of that name, or one of another class.
    bool bindField(const QString &name, QWidget *control) const;
    // Empty when the form has no handler of that name.
    Handler findHandler(const QString &name) const;

private:
    std::map<QString, std::function<bool(QWidget *)>> fields_;
    std::map<QString, Handler> handlers_;
};
