/*
 * Makes an enemy that can't be touched and has no bar or score, yet is found by an arena's search
 * for enemies until removed.
 */
#include "stage/arena/delayer.h"

namespace qp {

oEnemyArenaDelayer::oEnemyArenaDelayer() {
    shapeAsZone(*this);
    deactiveOverride = true;
}

void oEnemyArenaDelayer::create() {
    class_enemy::create();
    destroy(hpBar);
    intangible = ultimateIntangible = true;
    countsToScore = false;
}

void oEnemyArenaDelayer::draw() { drawInDebugMode(*this); }

REGISTER_KIND(oEnemyArenaDelayer);
REGISTER_KIND(oBossArenaDelayer);

}  // namespace qp
