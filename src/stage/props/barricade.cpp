#include "art/stage/barricade.h"

#include "core/active.h"

namespace qp {
namespace {

// Shuts a passage to everything, until its room stops placing it.
struct oBarricade : class_active {
    oBarricade() {
        sprite = sBarricade;
        solid = deactiveOverride = true;
    }
};
REGISTER_KIND(oBarricade);

}  // namespace
}  // namespace qp
