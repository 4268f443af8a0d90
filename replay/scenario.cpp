#include "scenario.h"

#include "calc/calculator_state.h"
#include "calc/display.h"
#include "calc/keys.h"
#include "rtl/error_box_text.h"
#include "rtl/exceptions.h"
#include "shallow_array.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>

namespace replay {
namespace {

// Ordered, so that the output lists the fields in the order they are set.
using json = nlohmann::ordered_json;

struct TypeText {
    rtl::AnsiString text;
};
using Step = std::variant<calc::Key, TypeText>;

// A line that cannot be run, and why.
struct BadLine {
    std::string reason;
};

constexpr std::string_view expectedStep = "expected a key name or {\"type\": TEXT}, got ";

// A bad step as its message quotes it: its JSON text, or the start of a long one and "...".
std::string quoted(const json &step)
{
    constexpr size_t shown = 64;
    std::string text = step.dump();
    if (text.size() <= shown)
        return text;
    size_t cut = shown;
    // Not inside a UTF-8 character: back to the start of the one the cut falls in.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
    return text + "...";
}

Step parseStep(const json &step, size_t index)
{
    const std::string where = "step " + std::to_string(index) + ": ";
    if (step.is_string()) {
        if (const auto key = calc::keyFromName(step.get_ref<const std::string &>()))
            return *key;
        throw BadLine(where + "unknown key " + quoted(step));
    }
    if (step.is_object() && step.size() == 1 && step.contains("type") && step["type"].is_string())
        return TypeText{calc::typedText(step["type"].get_ref<const std::string &>())};
    throw BadLine(where + std::string(expectedStep) + quoted(step));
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

std::string errorAnswer(const std::string &reason)
{
    return dump(json{{"error", reason}});
}

// A fresh calculator that runs the steps as they are read. Its errors are kept as the text of
// the answer, which is all the answer needs of them.
class Run {
public:
    explicit Run(char separator)
        : separator_(separator)
    {
    }

    void perform(const Step &step, size_t index)
    {
        try {
            if (const auto *key = std::get_if<calc::Key>(&step))
                calc::pressKey(*key, display_, state_, separator_);
            else
                display_.setText(std::get<TypeText>(step).text);
        } catch (const rtl::Exception &error) {
            if (!errors_.empty())
                errors_ += ',';
            errors_ +=
                dump({{"step", index}, {"text", rtl::toUtf8(rtl::errorBoxText(error.Message()))}});
        }
    }

    // {"display": ..., "errors": [...], "state": {...}}, written as dump() writes an object.
    std::string answer() const
    {
        return "{\"display\":" + dump(rtl::toUtf8(display_.text())) + ",\"errors\":[" + errors_ +
               "],\"state\":" + dump(stateObject(state_)) + "}";
    }

private:
    char separator_;
    calc::TextDisplay display_;
    calc::CalculatorState state_;
    std::string errors_;
};

} // namespace

std::string runScenario(std::string_view line, char separator)
{
    Run run(separator);
    std::optional<std::string> badStep;
    const ArrayReading reading =
        readShallowArray(line, [&](size_t index, std::optional<json> element) {
            try {
                if (!element)
                    throw BadLine("step " + std::to_string(index) + ": " +
                                  std::string(expectedStep) + "a value nested deeper than that");
                run.perform(parseStep(*element, index), index);
                return true;
            } catch (const BadLine &bad) {
                badStep = bad.reason;
                return false;
            }
        });
    switch (reading) {
    case ArrayReading::NotJson:
        return errorAnswer("not JSON");
    case ArrayReading::NotArray:
        return errorAnswer("expected a JSON array of steps");
    case ArrayReading::Array:
        break;
    }
    if (badStep)
        return errorAnswer(*badStep);
    return run.answer();
}

std::string lineTooLongAnswer()
{
    return errorAnswer("line longer than " + std::to_string(maxLineBytes) + " bytes");
}

} // namespace replay
