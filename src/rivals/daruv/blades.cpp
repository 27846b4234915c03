// Daruv's great blades, which hang over her second arena and fall on the player one at a time.
#include "rivals/daruv/blades.h"

#include "art/rivals/daruv/daruv.h"
#include "bosses/kit.h"
#include "enemies/attacks/telegraph.h"
#include "rivals/daruv/daruv.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr Real fallSpeed = 32;
// A hanging blade loops from frame 2 up to 4 and jumps back; an aimed one starts at 4 or later and
// is held on 6.
constexpr Real firstAimedFrame = 4, heldFallingFrame = 6, firstHangingLoopFrame = 2;

void setHarm(oDaruv_blade& self, bool harmful) {
    self.attackDamage = self.damage = harmful ? 1 : 0;
    self.counterable = harmful;
}

// Out of view it sinks on, and after a while hangs at its place again.
void outOfView(oDaruv_blade& self) {
    // aimed refills respawnTimer on each of its frames, so the wait counts from the last one in
    // view. Each frame here also adds a full blade's height, which takes it well clear of the
    // screen.
    --self.respawnTimer;
    self.y += info(self.sprite).height * self.scaleY;
    self.velY = 0;
    self.active = false;
    if (self.respawnTimer > 0) return;
    self.x = self.xStart;
    self.y = self.yStart;
    self.animFrame = 0;
    self.timer = self.maxTimer;
}

void aimed(oDaruv_blade& self) {
    setHarm(self, true);
    atLeast(self.animFrame, firstAimedFrame);
    if (animation_end(self)) self.animSpeed = 0;
    if (self.animSpeed == 0) self.animFrame = heldFallingFrame;
    // With timer at 45, the first 44 calls leave the blade still; the 45th brings the timer to 0,
    // plays the sound once and already moves it 32 down.
    if (self.timer > 0) {
        self.velY = 0;
        if (--self.timer <= 0) {
            self.velY = fallSpeed;
            playSound(snBaseSlash);
        }
    } else {
        self.velY = fallSpeed;
    }
    self.y += self.velY;
    self.respawnTimer = self.maxRespawnTimer;
}

void hanging(oDaruv_blade& self) {
    setHarm(self, false);
    // aimed stops the animation, so it has to be started again here.
    self.animSpeed = 1;
    self.timer = self.maxTimer;
    if (self.animFrame >= firstAimedFrame) self.animFrame = firstHangingLoopFrame;
}

}  // namespace

oDaruv_blade::oDaruv_blade() { sprite = sDaruv_blade; }

void oDaruv_blade::create() {
    constexpr Real longer = 1.25;
    class_hazard::create();
    scaleY = longer;
    setHarm(*this, false);
}

void oDaruv_blade::step() {
    const oDaruv* daruv = first<oDaruv>();
    // Tested before the halt, so the blades go even while play stands still.
    if (!daruv || daruv->ignoreBlades) return destroy(*this);
    if (playIsHalted()) return;
    // Returning here also holds the timer and the fall; aimed makes the blade harmful again once
    // the freeze is over.
    if (daruv->freezeHazards) return setHarm(*this, false);

    if (!objectOnscreen(*this)) return outOfView(*this);
    active ? aimed(*this) : hanging(*this);
    if (timer <= 0) active = true;
}
REGISTER_KIND(oDaruv_blade);

void IND_ACT_BladeSummon(oDaruv& self) {
    constexpr int blades = 4, behind = 60;
    constexpr Real fromWall = 32, apart = 288, done = 51;
    const Real frame = self.actionFrames;
    if (frame == 0) {
        self.ammo = 0;         // the blades summoned so far
        self.damageTaken = 1;  // out of her stance, which this may have cut short
        self.antiGrav = false;
        self.grav = self.baseGrav;
        showActionSprite(self, sDaruv_scatter);
    }
    // Frames are matched exactly, so actionFrames has to start from 0, as inSecondArena sets it.
    for (const Real at : {15, 21, 27, 33}) {
        if (frame != at || self.ammo >= blades) continue;
        playSound(snLandMineStart);
        // The offsets from the left edge come to 32, 320, 608 and 896.
        spawn<oDaruv_blade>(self.arenaLeft + fromWall + apart * self.ammo, self.arenaTopY, self.depth + behind);
        ++self.ammo;
    }
    if (frame >= done) {
        self.state = ENEMY_STATE_FREE;
        self.actionScript = {};
    }
}

void IND_ACT_BladeTarget(oDaruv& self) {
    constexpr Real bandLength = 720, bandWidth = 64, down = 270;
    constexpr int behind = 10;
    if (self.freezeHazards) return;
    oDaruv_blade* nearest = nullptr;
    for (oDaruv_blade& blade : each<oDaruv_blade>()) {
        if (blade.active) continue;
        if (!nearest || abs(blade.x - self.playerX) < abs(nearest->x - self.playerX)) nearest = &blade;
    }
    // With no idle blade left nothing is aimed, yet inSecondArena still restarts its cooldown.
    if (!nearest) return;
    nearest->active = true;
    // The band is given maxTimer, the same 45 frames that the blade waits, so the warning spans
    // the time up to the fall.
    CreateDangerRect(*nearest, nearest->x, nearest->y, bandLength, bandWidth, down, nearest->maxTimer).depth =
        nearest->depth + behind;
}

}  // namespace qp
