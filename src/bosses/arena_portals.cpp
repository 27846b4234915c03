#include "bosses/arena_portals.h"

#include "core/camera/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "player/player.h"

namespace qp {
namespace {

trig_portal& openPortalAt(const Instance& spot, Real scaleX, Real scaleY) {
    auto& portal = spawn<trig_portal>(spot.x, spot.y, spot.depth);
    portal.scaleX *= scaleX;
    portal.scaleY *= scaleY;
    return portal;
}

// A portal starts when it finds her on it, so she is lent to it for one step. Should another portal still be carrying
// her, this one takes her as soon as she is through.
void sendPlayerThrough(trig_portal& portal) {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    portal.summons = true;
    ScopedValue x(pyxa->x, portal.x), y(pyxa->y, portal.y);
    portal.step();
}

void leaveByFocusNear(const Instance& spot, bool battleEnd) {
    constexpr Real portalScale = 4;
    const oCameraFocus* focus = nearest<oCameraFocus>(spot.x, spot.y);
    if (!focus) return;
    trig_portal& portal = openPortalAt(*focus, portalScale, portalScale);
    portal.battleEnd = battleEnd;
    sendPlayerThrough(portal);
}

// Stands at the way out of the bosses' arenas.
struct trigOGN_BGReset : Zone, SwapStyle {
    void step() override {
        if (!roomHasSettled() || !touching<oPlayer>(*this)) return;
        OGN_BackgroundReset(*this);
        destroy(*this);
    }
};

}  // namespace

REGISTER_KIND(trigOGN_BGReset);

void OGN_ArenaTransition(Instance& self) { leaveByFocusNear(self, false); }

void OGN_ArenaTransition2() {
    if (const oPlayer* pyxa = first<oPlayer>()) leaveByFocusNear(*pyxa, true);
}

void OGN_ArenaTransition3(Instance& self) { sendPlayerThrough(openPortalAt(self, self.scaleX / 2, self.scaleY / 2)); }

void OGN_BackgroundReset(SwapStyle style) {
    bgSwapTrig({"Mist1", "Mist2", "PillarF", "Mist3", "Mist4", "PillarB", "Falls", "FallsB", "Sun", "Stars", "Sky"},
               {"ognRevor", "ognVazaderoz1", "ognVazaderoz2", "ognDedezuzar", "Rail1Scroll", "Rail2Scroll",
                "Rail3Scroll", "arenaRevor", "arenaDedezuzar", "arenaBastion", "arenaVazaderoz", "arenaZaderode"},
               style);
}

}  // namespace qp
