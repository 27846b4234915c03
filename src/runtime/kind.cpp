#include "runtime/kind.h"

#include <cstdlib>
#include <unordered_map>

#include "runtime/console.h"

namespace qp {
namespace {

// Filled before main() and constant from then on.
std::unordered_map<std::string_view, Kind>& registeredKinds() {
    static std::unordered_map<std::string_view, Kind> kinds;
    return kinds;
}

}  // namespace

Kind findKind(std::string_view name) {
    const auto found = registeredKinds().find(name);
    return found == registeredKinds().end() ? Kind{} : found->second;
}

bool registerKind(Kind kind) {
    if (registeredKinds().try_emplace(kind.name(), kind).first->second == kind) return true;
    fmt::print(stderr, "two kinds are named {}\n", kind.name());
    std::abort();
}

}  // namespace qp
