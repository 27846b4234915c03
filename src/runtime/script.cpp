#include "runtime/script.h"

#include "runtime/console.h"

namespace qp {

void reportWrongSelf(const Instance& self, std::string_view wantedKind) {
    reportError(fmt::format("a script for {} was run as {}", wantedKind, Kind::of(self).name()));
}

}  // namespace qp
