#include "form_bindings.h"

bool FormBindings::bindField(const QString &name, QWidget *control) const
{
    auto found = fields_.find(name);
    return found != fields_.end() && found->second(control);
}

FormBindings::Handler FormBindings::findHandler(const QString &name) const
{
    auto found = handlers_.find(name);
    return found != handlers_.end() ? found->second : Handler();
}
