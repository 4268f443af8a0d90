#include "shallow_array.h"

#include <utility>

namespace replay {
namespace {

using Json = nlohmann::ordered_json;

// The parser's events, with the number of containers open: 0 outside the array, 1 in it (its
// elements), 2 in an element.
class ShallowArrayHandler {
public:
    explicit ShallowArrayHandler(const ElementHandler &handler)
        : handler_(handler)
    {
    }

    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(Json::number_integer_t value) { return scalar(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return scalar(value); }
    bool number_float(Json::number_float_t value, const Json::string_t &) { return scalar(value); }
    bool string(Json::string_t &value) { return scalar(std::move(value)); }
    bool binary(Json::binary_t &) { return true; } // JSON text has none
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool key(Json::string_t &name)
    {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    template <class Exception> bool parse_error(std::size_t, const std::string &, const Exception &)
    {
        return false;
    }

    bool isArray() const { return isArray_; }

private:
    bool building() const { return isArray_ && wanted_; }

    bool open(Json container)
    {
        if (depth_ == 0) {
            isArray_ = container.is_array();
        } else if (depth_ == 1) {
            tooDeep_ = false;
            if (building())
                element_ = std::move(container);
        } else if (depth_ == 2) {
            tooDeep_ = true;
        }
        ++depth_;
        return true;
    }

    bool close()
    {
        if (--depth_ == 1)
            deliver(tooDeep_ ? std::nullopt : std::optional<Json>(std::move(element_)));
        return true;
    }

    bool scalar(Json value)
    {
        if (depth_ == 1) {
            deliver(std::move(value));
        } else if (depth_ == 2 && !tooDeep_ && building()) {
            // Members past the first few are dropped, so that an element holds no more than a
            // few values besides its longest one, however many the line gives it.
            if (element_.is_object()) {
                if (element_.size() < maxElementMembers || element_.contains(key_))
                    element_[key_] = std::move(value);
            } else if (element_.size() < maxElementMembers) {
                element_.push_back(std::move(value));
            }
        }
        return true;
    }

    void deliver(std::optional<Json> value)
    {
        if (building())
            wanted_ = handler_(index_, std::move(value));
        ++index_;
    }

    const ElementHandler &handler_;
    std::size_t depth_ = 0;
    bool isArray_ = false;
    bool wanted_ = true;
    std::size_t index_ = 0;
    Json element_;         // the element being built
    bool tooDeep_ = false; // it holds a container
    Json::string_t key_;
};

} // namespace

ArrayReading readShallowArray(std::string_view text, const ElementHandler &element)
{
    ShallowArrayHandler handler(element);
    if (!Json::sax_parse(text.begin(), text.end(), &handler))
        return ArrayReading::NotJson;
    return handler.isArray() ? ArrayReading::Array : ArrayReading::NotArray;
}

} // namespace replay
