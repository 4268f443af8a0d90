#include "scenario.h"

#include "calc/calculator_state.h"
#include "calc/display.h"
#include "calc/keys.h"
#include "rtl/error_box_text.h"
#include "rtl/exceptions.h"
#include "shallow_array.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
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

// What an answer holds besides its listed errors, with room to spare: the display, each of its
// characters written in at most 6 bytes, and the state's eight numbers.
static_assert(6 * calc::displayMaxLength + 4096 <= maxAnswerBytes - maxListedErrorBytes);

// A fresh calculator that runs the steps as they are read. Its first errors are kept as the text
// of the answer, which is all the answer needs of them; the later ones are only counted.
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
            record(error, index);
        }
    }

    // {"display": ..., "errors": [...], "state": {...}}, as dump() writes an object, with
    // "errors_omitted": N after the errors when some were left out.
    void writeAnswer(std::ostream &out) const
    {
        out << "{\"display\":" << dump(rtl::toUtf8(display_.text())) << ",\"errors\":[";
        for (size_t i = 0; i < errors_.size(); ++i)
            out << (i > 0 ? "," : "") << errors_[i];
        out << ']';
        if (omitted_ > 0)
            out << ",\"errors_omitted\":" << omitted_;
        out << ",\"state\":" << dump(stateObject(state_)) << '}';
    }

private:
    // Once one error is left out, so are all after it: the list is always the first errors.
    void record(const rtl::Exception &error, size_t index)
    {
        if (omitted_ == 0 && errors_.size() < maxListedErrors) {
            std::string entry =
                dump({{"step", index}, {"text", rtl::toUtf8(rtl::errorBoxText(error.Message()))}});
            // The "," before it, if any, counts too.
            const size_t bytes = entry.size() + (errors_.empty() ? 0 : 1);
            if (listedBytes_ + bytes <= maxListedErrorBytes) {
                listedBytes_ += bytes;
                entry.shrink_to_fit();
                errors_.push_back(std::move(entry));
                return;
            }
        }
        ++omitted_;
    }

    char separator_;
    calc::TextDisplay display_;
    calc::CalculatorState state_;
    // Each listed error as its JSON text: pieces of at most a few hundred KB, never one block
    // that grows to the whole list.
    std::vector<std::string> errors_;
    size_t listedBytes_ = 0; // what they take of the answer
    size_t omitted_ = 0;
};

} // namespace

void writeAnswer(std::ostream &out, std::string_view line, char separator)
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
        out << errorAnswer("not JSON");
        return;
    case ArrayReading::NotArray:
        out << errorAnswer("expected a JSON array of steps");
        return;
    case ArrayReading::Array:
        break;
    }
    if (badStep)
        out << errorAnswer(*badStep);
    else
        run.writeAnswer(out);
}

std::string runScenario(std::string_view line, char separator)
{
    std::ostringstream answer;
    writeAnswer(answer, line, separator);
    return std::move(answer).str();
}

std::string lineTooLongAnswer()
{
    return errorAnswer("line longer than " + std::to_string(maxLineBytes) + " bytes");
}

} // namespace replay
