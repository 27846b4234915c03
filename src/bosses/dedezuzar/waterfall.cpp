/*
 * Gives the shared stream its waterfall sprite, a duration of 90 and its flow.
 */
#include "bosses/dedezuzar/waterfall.h"

#include "art/bosses/dedezuzar/waterfall.h"

namespace qp {

oWaterBossFall::oWaterBossFall() {
    sprite = sWaterBossFall;
    duration = 90;
}

void oWaterBossFall::step() { flow(scaleY, 1.1, scaleX); }

}  // namespace qp
