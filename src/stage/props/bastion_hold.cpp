/*
 * Starts at animSpeed 0, so the sprite does not play by itself.
 */
#include "stage/props/bastion_hold.h"

#include "art/stage/freight.h"

namespace qp {

oBastionHoldProp::oBastionHoldProp() {
    sprite = sBastionHoldProp;
    animSpeed = 0;
}

REGISTER_KIND(oBastionHoldProp);

}  // namespace qp
