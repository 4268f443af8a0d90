#include "scenario.h"

#include "calc/calculator_state.h"
#include "calc/display.h"
#include "calc/keys.h"
#include "rtl/application_title.h"
#include "rtl/exceptions.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace replay {
namespace {

// Ordered, so that the output lists the fields in the order they are set.
using json = nlohmann::ordered_json;

struct TypeText {
    rtl::AnsiString text;
};
using Step = std::variant<calc::Key, TypeText>;

constexpr std::array<std::pair<std::string_view, calc::Key>, 17> keyNames{{
    {"1", calc::Key::Digit1},
    {"2", calc::Key::Digit2},
    {"3", calc::Key::Digit3},
    {"4", calc::Key::Digit4},
    {"5", calc::Key::Digit5},
    {"6", calc::Key::Digit6},
    {"7", calc::Key::Digit7},
    {"8", calc::Key::Digit8},
    {"9", calc::Key::Digit9},
    {"0", calc::Key::Digit0},
    {".", calc::Key::Point},
    {"+", calc::Key::Plus},
    {"-", calc::Key::Minus},
    {"*", calc::Key::Times},
    {"/", calc::Key::Divide},
    {"=", calc::Key::Equals},
    {"AC", calc::Key::AllClear},
}};

class BadLine {
public:
    explicit BadLine(std::string reason)
        : reason(std::move(reason))
    {
    }
    std::string reason;
};

Step parseStep(const json &step, size_t index)
{
    const std::string where = "step " + std::to_string(index) + ": ";
    if (step.is_string()) {
        const auto &name = step.get_ref<const std::string &>();
        for (const auto &[keyName, key] : keyNames)
            if (name == keyName)
                return key;
        throw BadLine(where + "unknown key " + step.dump());
    }
    if (step.is_object() && step.size() == 1 && step.contains("type") && step["type"].is_string())
        return TypeText{rtl::toAnsi(step["type"].get_ref<const std::string &>())};
    throw BadLine(where + "expected a key name or {\"type\": TEXT}, got " + step.dump());
}

std::vector<Step> parseLine(const std::string &line)
{
    json steps = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (steps.is_discarded())
        throw BadLine("not JSON");
    if (!steps.is_array())
        throw BadLine("expected a JSON array of steps");
    std::vector<Step> parsed;
    parsed.reserve(steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        parsed.push_back(parseStep(steps[i], i));
    return parsed;
}

json stateObject(const calc::CalculatorState &state)
{
    json object = json::object();
    object["EntryFlag"] = state.EntryFlag;
    object["SumRegister"] = state.SumRegister;
    object["DifferenceRegister"] = state.DifferenceRegister;
    object["ProductRegister"] = state.ProductRegister;
    object["DividendRegister"] = state.DividendRegister;
    object["OperatorCode"] = state.OperatorCode;
    object["SecondOperand"] = state.SecondOperand;
    object["PointFlag"] = state.PointFlag;
    return object;
}

std::string dump(const json &value)
{
    return value.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

} // namespace

std::string runScenario(const std::string &line, char separator)
{
    std::vector<Step> steps;
    try {
        steps = parseLine(line);
    } catch (const BadLine &bad) {
        return dump(json{{"error", bad.reason}});
    }

    calc::TextDisplay display;
    calc::CalculatorState state;
    json errors = json::array();
    for (size_t i = 0; i < steps.size(); ++i) {
        try {
            if (const auto *key = std::get_if<calc::Key>(&steps[i]))
                calc::pressKey(*key, display, state, separator);
            else
                display.setText(std::get<TypeText>(steps[i]).text);
        } catch (const rtl::Exception &error) {
            errors.push_back(
                {{"step", i}, {"text", rtl::toUtf8(rtl::errorBoxText(error.Message()))}});
        }
    }

    json answer = json::object();
    answer["display"] = rtl::toUtf8(display.text());
    answer["errors"] = std::move(errors);
    answer["state"] = stateObject(state);
    return dump(answer);
}

} // namespace replay
