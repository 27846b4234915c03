/*
 * Leaves the holding still in pauses and hitstops to hitstopFreeze.
 */
#include "stage/props/animated_prop.h"

#include "enemies/step.h"

namespace qp {

void oAnimatedProp::step() { hitstopFreeze(*this); }

REGISTER_KIND(oAnimatedProp);

}  // namespace qp
