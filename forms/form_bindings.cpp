#include "form_bindings.h"

bool FormBindings::bindField(const std::string &name, TControl *control) const
{
    auto found = fields_.find(name);
    return found != fields_.end() && found->second(control);
}

FormBindings::Handler FormBindings::findHandler(const std::string &name) const
{
    auto found = handlers_.find(name);
    return found != handlers_.end() ? found->second : Handler();
}
