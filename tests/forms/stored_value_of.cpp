/*
 * Converts parsed JSON into the build's stored value tree by a recursive walk. Each string, item
 * list and member list is copied into one of the object's deques, and the stored values point at
 * those copies. The deques only ever grow at the end, which leaves earlier elements where they
 * are, so pointers already handed out stay valid.
 */
#include "stored_value_of.h"

#include <nlohmann/json.hpp>

StoredValueOf::StoredValueOf(std::string_view text)
    : root_(store(nlohmann::json::parse(text)))
{
}

template <class Json> forms::StoredValue StoredValueOf::store(const Json &value)
{
    using Kind = forms::StoredValue::Kind;
    forms::StoredValue stored;
    if (value.is_null()) {
        stored.kind = Kind::Null;
    } else if (value.is_boolean()) {
        stored.kind = value.template get<bool>() ? Kind::True : Kind::False;
    } else if (value.is_number()) {
        stored.kind = Kind::Number;
        stored.text = texts_.emplace_back(value.dump());
    } else if (value.is_string()) {
        stored.kind = Kind::Text;
        stored.text = texts_.emplace_back(value.template get<std::string>());
    } else if (value.is_array()) {
        std::vector<forms::StoredValue> items;
        // Children are stored depth-first, so a list's vector is complete before it moves into
        // lists_. A vector is not touched after that move, so the pointer taken from data() keeps
        // pointing at its items.
        for (const Json &item : value)
            items.push_back(store(item));
        stored.kind = Kind::List;
        stored.items = lists_.emplace_back(std::move(items)).data();
        stored.count = value.size();
    } else {
        std::vector<forms::StoredMember> members;
        for (const auto &[name, item] : value.items())
            members.push_back({texts_.emplace_back(name), store(item)});
        stored.kind = Kind::Object;
        stored.members = objects_.emplace_back(std::move(members)).data();
        stored.count = value.size();
    }
    return stored;
}
