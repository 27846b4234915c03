#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/real.h"

namespace qp {

// Where the game talks to its developers.
struct Console {
    bool echo = true;                 // print to standard error
    std::vector<std::string> lines;   // the most recent ones
    std::vector<std::string> errors;  // each distinct one once; any of them fails a test or a driven run
};

void debugLog(std::string_view line);
// Something is wrong in code or data, but play can go on.
void reportError(std::string_view problem);

// A number as the player reads it: whole numbers bare, others with two decimals.
std::string toText(Real number);

}  // namespace qp

template <>
struct fmt::formatter<qp::Real> : formatter<double> {
    auto format(qp::Real number, format_context& context) const {
        return formatter<double>::format(number.value(), context);
    }
};
