// An earlier draft of the Origin Seed's centre, over the lava spire: a lift down to one fight, a long white portal,
// and the hall where Deradu's fused fighter was to stand, which nobody holds yet.
#include "bosses/arena_portals.h"
#include "combat/attack.h"
#include "core/audio/triggers.h"
#include "core/camera/camera.h"
#include "core/globals.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/warps/teleport.h"
#include "music/tunes.h"
#include "rooms/spire.h"
#include "stage/arena/arena.h"

namespace qp {

// The fighter that the hall was drawn for, which was never given a step of its own. It is no boss, so an arena that
// names it has no title card to show, nothing to wait for, and opens as soon as she is inside.
struct oDeraduPhase2 : Instance {};

REGISTER_KIND(oDeraduPhase2);

namespace {

// Down the shaft once she stands on it, and back up for her if she leaves it.
void lift(oElevator& self) {
    self.active = false;
    self.playerActivated = true;
    self.vertSpeed = 4;
    self.reverse = true;
    self.horzSpeed = 0;
    self.setLeg(1320);
}

void draftTheme(trig_music& change) {
    change.musicTarget = mDeraduDraft;
    change.makeMainBGM = true;
}

void fadeOut(trig_music& change) { change.musicTarget = {}; }

// A longer white fade, without the portal's sound.
void longPortal(trig_portal& portal) {
    portal.playSound = false;
    portal.maxTimer = 165;
}

void portalArena(oArena& arena) { arena.endScript = OGN_ArenaTransition; }

void hallFight(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oDeraduPhase2>;
    arena.mainMusic = arena.pinchMusic = mDeraduBoss;
    arena.introCustomOverlayCol = Color{255, 34, 0};
}

// A developer starts in the hall.
void debugStart(Instance& self) {
    if (!game().debugMode) return;
    PlayerAttackReset(player());
    player().x = self.x;
    player().y = self.y;
    camera().zoom = oCamera::defaultZoom;
}

const RoomSettings settings{Room::deraduBossOLDER,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"goal", leadsToTheGlobalHub},
                                {"lift", lift},
                                {"draftTheme", draftTheme},
                                {"fadeOut", fadeOut},
                                {"longPortal", longPortal},
                                {"portalArena", portalArena},
                                {"hallFight", hallFight},
                                {"wide", focusWide},
                                {"unfocusClose", unfocusClose},
                                {"debugStart", debugStart},
                                {"facesLeft", facesLeft},
                            }};

}  // namespace
}  // namespace qp
