#pragma once

#include "random_source.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace crosscheck {

// An operand of the extended arithmetic, described so that either implementation can build it:
// a double to widen, or +-significand x 2^exponent.
struct ExtendedOperand {
    bool isDouble;
    double value;
    bool negative;
    std::uint64_t significand;
    int exponent;

    template <typename AnyExtended> AnyExtended build() const
    {
        return isDouble ? AnyExtended(value)
                        : AnyExtended::fromParts(negative, significand, exponent);
    }
};

enum class Operation {
    add,
    subtract,
    multiply,
    divide
};

// Pairs of operands of one class, for one operation: random bits, special values, ties at the
// 64th bit, results at the top and the bottom of the range, near neighbours, and the like.
struct OperandFamily {
    const char *name;
    std::pair<ExtendedOperand, ExtendedOperand> (*draw)(RandomSource &random, Operation operation);
};

const std::vector<OperandFamily> &operandFamilies();

std::string operandText(const ExtendedOperand &operand);

} // namespace crosscheck
