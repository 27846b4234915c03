/*
 * Keeps a bolt alive while at least one drone of its source kind exists, or with destroyOnLoop for
 * one run of its animation. The constructors choose the kind.
 */
#include "bosses/revor/bolt.h"

#include "art/bosses/revor.h"
#include "bosses/revor/drone.h"

namespace qp {

Bolt::Bolt() { sprite = sRevorLightning; }

void Bolt::create() {
    class_hazard::create();
    intangible = counterable = true;
}

void Bolt::step() {
    state = ENEMY_STATE_ATTACK;
    intangible = true;
    if (destroyOnLoop ? animation_end(*this) : !first(source)) destroy(*this);
}

oRevorLightning::oRevorLightning() { source = kind<oRevorTaser>; }

oRevorLightningH::oRevorLightningH() { source = kind<oRevorTaserH>; }

}  // namespace qp
