#pragma once

#include "forms/stored_value.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The values of a layout's text as the build stores them (forms/store_layout.py), made here from
// the text, so that every case of the reader's tests runs on both of its inputs. Numbers keep
// their text as the JSON library writes them, which keeps integers apart from floating-point
// numbers. The values live as long as this object.
class StoredValueOf {
public:
    // `text` is JSON; what is not, the text's own reading reports.
    explicit StoredValueOf(std::string_view text);
    const forms::StoredValue &root() const { return root_; }

private:
    std::deque<std::string> texts_;
    std::deque<std::vector<forms::StoredValue>> lists_;
    std::deque<std::vector<forms::StoredMember>> objects_;
    forms::StoredValue root_;

    template <class Json> forms::StoredValue store(const Json &value);
};
