#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace replay {

enum class ArrayReading {
    Array,
    NotJson,
    NotArray
};

// Takes each element of the array as soon as it is complete; nullopt for an element that nests
// deeper than one level. Returns whether it wants more elements.
using ElementHandler =
    std::function<bool(std::size_t index, std::optional<nlohmann::ordered_json> element)>;

// An array or object element keeps its first members only, up to this many.
constexpr std::size_t maxElementMembers = 64;

// Reads `text` as one JSON value that should be an array whose elements are scalars, or arrays
// or objects of scalars, and hands each element to `element` in order, an array or object with
// its first maxElementMembers members only (a later value for a key it holds still replaces it).
// Deeper values are never built, and nothing recurses, however deeply the text nests. Once
// `element` wants no more, the rest of the text is still read, so that a text which is not JSON
// reads as NotJson whatever came before.
//   "[1, {\"a\": 2}]" -> Array, elements 1 and {"a": 2};  "[[[1]]]" -> Array, element nullopt;
//   "[1," -> NotJson after element 1;  "{\"a\": [1]}" -> NotArray, no element.
ArrayReading readShallowArray(std::string_view text, const ElementHandler &element);

} // namespace replay
