/*
 * Plays its animation once and destroys itself at the end; while frozen it skips that check and
 * waits.
 */
#include "bosses/shots/snipe_blast.h"

#include "art/bosses/shared_shots.h"
#include "enemies/enemy.h"

namespace qp {

oZiduzivSnipeBlast::oZiduzivSnipeBlast() { sprite = sSnipeBlast; }

void oZiduzivSnipeBlast::create() {
    class_hazard::create();
    intangible = counterable = true;
}

void oZiduzivSnipeBlast::step() {
    if (!enemyFreezeCheck(*this) && animation_end(*this)) destroy(*this);
}

}  // namespace qp
