/*
 * Keeps one table from a kind's name to the kind and its facts. The static initialisers of
 * REGISTER_KIND fill it through registerKind, and the look-ups by name or by kind read it
 * afterwards.
 */
#include "runtime/kind.h"

#include <cstdlib>
#include <unordered_map>

#include "runtime/console.h"

namespace qp {
namespace {

struct Registered {
    Kind kind;
    KindFacts facts;
};

// Filled before main() and constant from then on.
std::unordered_map<std::string_view, Registered>& byName() {
    // Local to the function, so that it is built on first use, however early the initialiser that
    // registers the first kind runs.
    static std::unordered_map<std::string_view, Registered> kinds;
    return kinds;
}

}  // namespace

Kind findKind(std::string_view name) {
    const auto found = byName().find(name);
    return found == byName().end() ? Kind{} : found->second.kind;
}

Kind kindNamed(std::string_view name) {
    const Kind kind = findKind(name);
    if (!kind && !name.empty()) reportError(fmt::format("there is no kind named {}", name));
    return kind;
}

std::string cannotPlace(std::string_view name) {
    const Kind kind = findKind(name);
    if (!kind) return fmt::format("places the unknown kind {:?}", name);
    if (!kind.info()->make) return fmt::format("places the abstract kind {:?}", name);
    return {};
}

bool registerKind(Kind kind, const KindFacts& facts) {
    const auto [entry, added] = byName().try_emplace(kind.name(), Registered{kind, facts});
    if (added) return true;
    // Names lose their namespace, so a::oNode and b::oNode would both claim "oNode".
    if (entry->second.kind != kind) {
        fmt::print(stderr, "two kinds are named {}\n", kind.name());
        std::abort();
    }
    // Tests register kinds again to place them; that keeps what the kind said of itself.
    return true;
}

const KindFacts& factsOf(Kind kind) {
    static const KindFacts none;
    const auto found = byName().find(kind.name());
    // The name alone is not enough: an unregistered kind may share it with a registered one, and
    // must not get that one's facts.
    return found == byName().end() || found->second.kind != kind ? none : found->second.facts;
}

std::vector<Kind> registeredKinds() {
    std::vector<Kind> kinds;
    kinds.reserve(byName().size());
    for (const auto& [name, registered] : byName()) kinds.push_back(registered.kind);
    return kinds;
}

}  // namespace qp
