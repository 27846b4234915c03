/*
 * Runs chains of ground spikes in which one link spawns the next. After raiseSpikesBothWays starts
 * a pair, step takes each link through waiting, striking, holding and sinking, with animFrame and
 * the sign of animSpeed telling the stage. The countdown to the next link runs beside all this, so
 * a chain can be links ahead of its first strike.
 */
#include "rivals/soma/ground_spike.h"

#include "art/bosses/deradu/brute.h"
#include "art/enemies/impacts.h"
#include "art/rivals/soma/soma.h"
#include "enemies/enemy.h"
#include "sound/bosses/vavezirov.h"

namespace qp {
namespace {

constexpr Real outFrame = 4;

// Deradu raises them in her own room, in her colours, twice as large and slower to spread.
bool raisedByDeradu() { return inRoom(Room::deraduBoss); }

void strike(oSomaSpike2& self) {
    self.fx = true;
    createEffect(self.x, self.y, self.depth - 1, sHitBurst,
                 {.scaleX = self.scaleX, .scaleY = self.scaleY, .rotation = self.rotation});
    if (self.createDirX == self.soundDirX) {
        playSound(snLDMDashMove, {.gain = 0.4, .pitch = raisedByDeradu() ? 1.45 : 2});
    }
}

void harmful(oSomaSpike2& self, bool on) {
    self.counterable = on;
    self.attackDamage = self.damage = on ? 1 : 0;
}

void raiseNext(const oSomaSpike2& self) {
    const Real width = info(self.sprite).width * abs(self.scaleX);
    oSomaSpike2& next =
        spawn<oSomaSpike2>(self.x + self.createDirX * width, self.y + self.createDirY * width, self.depth);
    next.createDirX = self.createDirX;
    next.createDirY = self.createDirY;
    next.soundDirX = self.soundDirX;
    next.scaleX = self.scaleX;
    next.scaleY = self.scaleY;
    // Copied from the maximum, because this link's own createDelay has already run down to zero.
    next.createDelay = next.maxCreateDelay = self.maxCreateDelay;
}

}  // namespace

void raiseSpikesBothWays(const class_attackable& self, Real gap) {
    const Real heard = self.x < self.arenaMidX ? -1 : 1;
    for (const int way : {1, -1}) {
        oSomaSpike2& spike = spawn<oSomaSpike2>(self.x + way * gap, self.arenaGroundY, self.depth + 1);
        spike.createDirX = way;
        // Both chains carry the same value and pass it on; strike compares it with the link's own
        // direction, so one chain sounds and the other is silent.
        spike.soundDirX = heard;
    }
}

oSomaSpike2::oSomaSpike2() { sprite = sSomaSpike2; }

void oSomaSpike2::create() {
    class_hazard::create();
    maskSprite = sSomaSpike2;
    harmful(*this, false);
    intangible = ultimateIntangible = true;
    hyperDamage = here().finale;
    if (raisedByDeradu()) {
        sprite = sDeradu_gSpike;
        scaleX = scaleY = 2;
        createDelay = 5;
    }
    // Read after the room's change, so it holds 5 in Deradu's room and 3 elsewhere.
    maxCreateDelay = createDelay;
}

void oSomaSpike2::step() {
    if (enemyFreezeCheck(*this)) return;
    // While it waits to rise, the chain already runs on.
    const bool rising = animSpeed > 0;
    if (initDelay > 0) {
        --initDelay;
        // Loops the first two frames until the wait is over.
        if (animFrame >= 2) animFrame -= 2;
    } else if (rising && animFrame >= outFrame) {
        harmful(*this, true);
        if (!fx) strike(*this);
    }
    if (createDirX == 0 && createDirY == 0) createDirX = 1;
    // With the default of 5, the fifth step out ends the harm, jumps to the last frame and plays
    // backwards until the link is destroyed at frame 0.
    if (retractDelay > 0 && animFrame >= outFrame) {
        holdFrame(*this, outFrame);
        if (--retractDelay <= 0) {
            harmful(*this, false);
            animFrame = frameCount() - 1;
            animSpeed = -1;
        }
    }
    // The view test comes before the decrement, so the count stands still out of view. It reaches
    // zero once, so a link raises one successor at most.
    if (createDelay > 0 && objectOnscreen(*this) && --createDelay <= 0) raiseNext(*this);
    if (!rising && animFrame <= 0) destroy(*this);
}

REGISTER_KIND(oSomaSpike2);

}  // namespace qp
