#pragma once

#include "rtl/exceptions.h"

#include <string_view>

namespace forms {

// The stored layout of a form is missing from the program's resources.
class EResNotFound : public rtl::Exception {
public:
    explicit EResNotFound(std::string_view resourceName);
};

// The stored layout is there but cannot be read: bad syntax, a missing or wrong-typed value,
// a handler or field name the form does not have.
class EReadError : public rtl::Exception {
public:
    EReadError(std::string_view resourceName, std::string_view detail);
};

// The stored layout names a control class the layer does not know.
class EClassNotFound : public rtl::Exception {
public:
    explicit EClassNotFound(std::string_view className);
};

} // namespace forms
