/*
 * Drains the dashes of an unprotected player for as long as she overlaps the zone, and tiles a
 * rising shimmer over its box.
 */
#include "stage/hazards/heat_zone.h"

#include "art/stage/lava.h"
#include "core/core.h"
#include "gimmicks/looks.h"
#include "player/player.h"
#include "stage/pits.h"

namespace qp {

void oHeatZone::create() {
    Zone::create();
    joinLayer(*this, "heatZone");
}

void oHeatZone::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || inHitstop()) return;
    opacity = pyxa->inHeatZone ? 0.25 : 1;

    const bool unprotected = !pyxa->shieldFlame && !pyxa->fullRez() && pyxa->form == PLAYER_FORM_BASE;
    if (!unprotected || !overlaps(*this, *pyxa)) return;
    pyxa->dashes = 0;
    // Set again on each frame inside, so the cooldown can only start to run once she has left.
    pyxa->dashCD = pyxa->maxDashCD;
    if (hazardZone) swallowPlayer(*pyxa, pyxa->x, pyxa->y);
}

void oHeatZone::draw() {
    const Box area = box();
    const ClipScope clip(area.left, area.top, area.right + 1, area.bottom + 1);
    // The pattern climbs one sprite height in 60 frames, so it repeats without a jump.
    drawSpriteTiled(sHeatShimmer, 0, area.left, area.top - game().frames * info(sHeatShimmer).height / 60.0,
                    {.opacity = opacity});
}

REGISTER_KIND(oHeatZone);

}  // namespace qp
