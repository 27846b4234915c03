/*
 * Keeps the developers' log and the list of distinct errors in the one global Console. A new error
 * is also logged with its frame, while a repeated one changes nothing.
 */
#include "runtime/console.h"

#include <algorithm>

#include "runtime/math.h"
#include "runtime/world.h"

namespace qp {

void debugLog(std::string_view line) {
    constexpr std::size_t linesKept = 200;
    Console& console = global<Console>();
    if (console.echo) fmt::print(stderr, "{}\n", line);
    if (console.lines.size() == linesKept) console.lines.erase(console.lines.begin());
    console.lines.emplace_back(line);
}

void reportError(std::string_view problem) {
    std::vector<std::string>& errors = global<Console>().errors;
    if (std::find(errors.begin(), errors.end(), problem) != errors.end()) return;
    errors.emplace_back(problem);
    debugLog(fmt::format("error in frame {}: {}", world().frame, problem));
}

std::string toText(Real number) {
    // Negative zero equals zero too, and would otherwise print as "-0".
    if (number == 0) return "0";
    return fmt::format("{:.{}f}", number, number == round(number) ? 0 : 2);
}

}  // namespace qp
