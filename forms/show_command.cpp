#include "show_command.h"

#include <charconv>

namespace forms {

ShowCommand showCommandFromText(std::optional<std::string_view> value)
{
    if (!value)
        return ShowCommand::Normal;
    int number = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size())
        return ShowCommand::Normal;
    return showCommandFromNumber(number);
}

ShowCommand showCommandFromNumber(int value)
{
    switch (value) {
    case 3:
        return ShowCommand::Maximized;
    case 7:
        return ShowCommand::Minimized;
    default:
        return ShowCommand::Normal;
    }
}

} // namespace forms
