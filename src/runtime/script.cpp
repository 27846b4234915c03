/*
 * Keeps the one table from script functions to shown names, which NAME_SCRIPT fills and
 * Script::name reads, and reports a script that was run on an instance of the wrong kind.
 */
#include "runtime/script.h"

#include <unordered_map>

#include "runtime/console.h"

namespace qp {
namespace {

// Filled before main() and constant from then on.
std::unordered_map<detail::AnyFunction, std::string_view>& names() {
    // Local, so that it exists by the first registration, whatever order the static initialisers
    // of other files run in.
    static std::unordered_map<detail::AnyFunction, std::string_view> named;
    return named;
}

}  // namespace

void reportWrongSelf(const Instance& self, std::string_view wantedKind) {
    reportError(fmt::format("a script for {} was run as {}", wantedKind, Kind::of(self).name()));
}

}  // namespace qp

namespace qp::detail {

bool nameFunction(AnyFunction function, std::string_view name) {
    names().insert_or_assign(function, name);
    return true;
}

std::string_view nameOfFunction(AnyFunction function) {
    const auto found = names().find(function);
    return found == names().end() ? std::string_view{} : found->second;
}

}  // namespace qp::detail
