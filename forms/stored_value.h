#pragma once

#include <cstddef>
#include <string_view>

namespace forms {

struct StoredMember;

// A JSON value as the build stores it in the program: a stored layout's file written out as a
// table of constants (forms/store_layout.py), which the layout reader reads as it reads the
// file's text (form_layout.h), without parsing anything at start.
struct StoredValue {
    enum class Kind : unsigned char {
        Null,
        False,
        True,
        Number,
        Text,
        List,
        Object
    };
    Kind kind = Kind::Null;
    // Number: the number as the file writes it; Text: the text, UTF-8.
    std::string_view text;
    // List: its values.
    const StoredValue *items = nullptr;
    // Object: its members, one for each name (the last of a name the file repeats).
    const StoredMember *members = nullptr;
    std::size_t count = 0; // of the items or the members
};

struct StoredMember {
    std::string_view name;
    StoredValue value;
};

} // namespace forms
