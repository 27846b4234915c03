/*
 * Takes away the dashes of a player who stands in the zone without a flame shield. Other code
 * switches it on and sets activeTimer; it counts that down and switches itself off.
 */
#include "rivals/zizu/heat_zone.h"

#include "art/rivals/zizu/hazards.h"
#include "core/core.h"
#include "player/player.h"
#include "rivals/zizu/zizu.h"

namespace qp {

oHeatZoneZizu::oHeatZoneZizu() { visible = false; }

void oHeatZoneZizu::step() {
    if (inHitstop()) return;
    if (!active) {
        visible = false;
        return;
    }
    if (!any<oZizu>()) return destroy(*this);

    visible = true;
    guiDraw = false;
    if (oPlayer* pyxa = touching<oPlayer>(*this); pyxa && !pyxa->shieldFlame) {
        // Repeated on every step of contact, so the dash cooldown starts in full only when she
        // leaves.
        pyxa->dashes = 0;
        pyxa->dashCD = pyxa->maxDashCD;
    }
    if (--activeTimer <= 0) active = false;
}

void oHeatZoneZizu::draw() {
    const Box area = box();
    const Real across = ratio(area.right - area.left, info(sZizuHeat).width);
    const Real down = ratio(area.bottom - area.top, info(sZizuHeat).height);
    drawSprite(sZizuHeat, animFrame, area.left, area.top, {.scaleX = across, .scaleY = down, .opacity = 0.6});
    drawInDebugMode(*this);
}

REGISTER_KIND(oHeatZoneZizu);

}  // namespace qp
