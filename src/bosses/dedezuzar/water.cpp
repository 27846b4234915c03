// The water that DEDEZUZAR brings: its walls and their current, the geyser and its spout, and the laser bases.
#include "art/bosses/dedezuzar/dedezuzar.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "bosses/kit.h"
#include "core/camera/camera.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/heading.h"
#include "gimmicks/platforms/carrying.h"
#include "gimmicks/zones/dash_zone.h"
#include "player/states.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {

// --- The walls ---

oWaterBossBlock::oWaterBossBlock() {
    sprite = sWaterBossBlock;
    solid = true;
}

void oWaterBossBlock::step() {
    constexpr Real pastTheLeftWall = 96;
    oPlayer* found = playerInPlay();
    // With no player in play the block stands still.
    if (!found) return;
    Player& pyxa = *found;
    const oWaterBoss* boss = first<oWaterBoss>();
    // Without the boss, 32 stands in for its left wall, so the block goes once it is past -64.
    const Real goneAt = (boss ? boss->arenaLeft : 32) - pastTheLeftWall;
    if (x < goneAt || touching<oWaterBossLaserBeam>(*this)) return destroy(*this);

    const Real was = x;
    bool letsHerThrough = false;
    if (solid) {
        solid = false;  // it must not count itself as being in her way
        // Has to be asked before the block moves, while she still rests on it.
        const bool carried = standsOn(pyxa, *this);
        x += addlX;
        if (carried) shiftIfFree(pyxa, addlX, 0);
        // If she is in the way, she is shifted by the same step. If that isn't free, the block
        // stops being solid and slides through her.
        letsHerThrough = overlaps(*this, pyxa) && !shiftIfFree(pyxa, addlX, 0);
    } else {
        x += addlX;
    }
    // It turns solid again only when she is also clear of the place it has just left, so it can't
    // close on her while she is still partly inside.
    solid = !letsHerThrough && !overlaps({*this, was, y}, pyxa);
}

oWaterBossPush::oWaterBossPush() { sprite = sWaterBossPush; }

void oWaterBossPush::step() {
    constexpr Real pushFrom = 320, hardest = -16, push = 2;
    oPlayer* pyxa = first<oPlayer>();
    if (!boss) return destroy(*this);
    if (!pyxa) return;
    // Stopped time holds back both the push and its countdown, so none of the current is lost.
    if (pyxa->timeStopped) {
        animSpeed = 0;
        return;
    }
    animSpeed = 1;
    if (pyxa->state != PLAYER_STATE_DASH && pyxa->x >= boss->arenaMidX - pushFrom) {
        pyxa->riding = true;
        // The test comes before the push, so at -16 she still gets one more and ends at -18;
        // beyond that this current adds nothing. A dash goes through it unhindered.
        if (pyxa->addlX >= hardest) pyxa->addlX -= push;
    }
    if (--duration <= 0) destroy(*this);
}

// Empty so that the sprite isn't drawn in the room as well as on the screen. There it is at full
// opacity until 30 frames are left; at 15 it is at half.
void oWaterBossPush::draw() {}

// The current washes over the whole screen, fading as it goes.
void oWaterBossPush::drawScreen() { drawSprite(sprite, animFrame, 0, 0, {.opacity = min(duration / 30, 1)}); }

// --- The geyser ---

oWaterBossGeyser::oWaterBossGeyser() { sprite = sWaterBossPool; }

void oWaterBossGeyser::create() {
    class_active::create();
    const Box bounds = box();
    // Taken once, from the middle of the pool: the spout follows the pool's x later, but its y
    // comes from this value.
    spoutOrigin = bounds.top + (bounds.bottom - bounds.top) / 2;
    lavaHeight = spoutOrigin + info(sWaterBossGeyser).height;
}

void oWaterBossGeyser::step() {
    constexpr Real warnAt = 30, showAt = 15, done = -99;
    if (inHitstop()) return;

    // The spout is raised only in here, so windup must start above 0, and above 30 if warn is to
    // be called. The step that reaches 0 goes straight on to the eruption.
    if (windup > 0) {
        --windup;
        if (windup == warnAt) warn();
        if (windup == showAt) sprite = sWaterBossPoolTele;
        if (windup > 0) return;
        sprite = sWaterBossPool;
        spout = spawn<oWaterBossSpout>(x, y, depth - 10);
        armSpout(*spout);
        // Below zero, so the wind-up can't run a second time.
        windup = done;
    }
    if (duration > 0) {
        --duration;
        deactiveOverride = true;
        // Rises from 0 to 1 over 15 frames, stays there, and falls back over the last 15, reaching
        // 0 as duration does. The column's scale thus goes from 0.6 to 0.6 + 22.5 * 0.3516, about
        // 8.5, and back.
        Real risen = min(risingTime / maxRisingTime, 1);
        ++risingTime;
        if (duration <= maxRisingTime) {
            risen = fallingTime / maxRisingTime;
            fallingTime = max(fallingTime - 1, 0);
        }
        if (oWaterBossSpout* column = spout.get()) {
            column->scaleY = baseLavaScale + risen * riseTileRange * lavaScaleCoeff;
            lavaHeight = spoutOrigin + info(sWaterBossGeyser).height * column->scaleY;
            column->animFrame = animFrame;
            column->rotation = rotation;
            column->x = x;
            column->y = spoutOrigin;
            column->scaleX = scaleX;
            column->deactiveOverride = deactiveOverride;
            column->lavaTop = lavaHeight;
        }
    }
    if (duration > 0) return;
    // The spout is an instance of its own and has to be taken away with the pool.
    destroy(spout);
    destroy(*this);
}

void oWaterBossGeyser::warn() {
    // Equal to warnAt, so the line lasts until the spout rises.
    constexpr Real lasts = 30;
    CreateDangerLine(*this, x, y, x, 0, lasts);
}

oWaterBossSpout::oWaterBossSpout() {
    sprite = sWaterBossGeyser;
    mask = sWaterBossGeyserHB;
}

void oWaterBossSpout::create() {
    class_hazard::create();
    timestopVuln = false;
    damageTaken = 0;
    deactiveOverride = true;
    // Harmless from its first frame: a spout that hurts is one whose creator sets `override` and its damage.
    damage = attackDamage = 0;
    counterable = specDodgeable = false;
    hazardImmune = true;
    attackKBX = attackKBY = attackKB;
    setGravity(*this, 0);
    lavaTop = box().top;
    intangible = true;
    maxStunTime = 0;
    enemyObst = true;
    animFrame = randomInt(0, frameCount() - 1);
}

void oWaterBossSpout::step() {
    constexpr Real push = 4, downCap = 3.6, fromItsEnd = 8, xDrag = 0.67, yDrag = 0.85;
    if (gameIsPaused()) return;
    animSpeed = inHitstop() ? 0 : 1;
    const Heading flow = headingOf(rotation + 90);
    xDir = flow.x;
    yDir = flow.y;
    const Real cap = yDir > 0 ? downCap : maxSpeed;
    // Cleared in each step, so damage set without `override` doesn't last.
    if (!override) damage = attackDamage = 0;

    oPlayer* found = first<oPlayer>();
    if (!found) return;
    Player& pyxa = *found;
    if (PlayerIsBoarding()) {
        solid = true;
        return;
    }
    // Comes before the stopped-time case below, so a spout that she is already in doesn't turn
    // solid around her.
    if (!solid && overlaps(*this, pyxa)) {
        if (pyxa.timeStopped || pyxa.state == PLAYER_STATE_DASH || pyxa.state == PLAYER_STATE_HIT) return;
        // The cap is tested before the push of 4 is added. Upwards, with 18, she can end just
        // short of 22; downwards, with 3.6, one push from rest already passes it.
        if (abs(pyxa.addlX) + abs(pyxa.addlY) < cap) {
            if (xDir != 0) {
                pyxa.addlX += push * xDir;
                pyxa.velX = pyxa.grav * xDir;
                // Within 8 pixels of the end of a sideways current she gets her walking speed on
                // top and loses control for at least 2 frames, so that she is carried out of it.
                if (!overlaps({pyxa, pyxa.x + fromItsEnd * xDir, pyxa.y}, *this)) {
                    pyxa.addlX += pyxa.walkSpeed * xDir;
                    atLeast(pyxa.noControlFrames, 2);
                }
            } else {
                pyxa.velX *= xDrag;
            }
            if (yDir != 0) {
                pyxa.addlY += push * yDir;
                pyxa.velY = pyxa.grav * yDir;
            } else {
                pyxa.velY *= yDrag;
            }
        }
        if (pyxa.dashes < pyxa.maxDashes) pyxa.dashCD -= 3;
        // In the water she keeps one jump ready, except on the ground or while already jumping in
        // a rising column, where the buffer is emptied.
        if (!pyxa.onGround && !(pyxa.isJumping && yDir < 0)) {
            pyxa.jumps = pyxa.boardJumps = 1;
            pyxa.jumpBuffer = 2 * pyxa.maxBuffer;
        } else {
            pyxa.jumpBuffer = 0;
        }
        return;
    }
    // In stopped time a harmless spout becomes something to stand on. One that hurts does not.
    if (damage == 0 && pyxa.timeStopped) {
        animFrame = 0;
        solid = true;
        return;
    }
    solid = false;
}

void oWaterBossSpout::draw() { drawSelf(*this); }

// --- The laser bases ---

oWaterBossLaser::oWaterBossLaser() { sprite = sWaterBossLaserBase; }

void oWaterBossLaser::create() {
    class_attackable::create();
    damageTaken = 0;
    // Worked out once: (1184 - 128) / 90 is about 11.7 pixels a frame. Bounds changed after
    // creation don't change the speed.
    walkSpeed = (sweepRight - sweepLeft) / maxDuration;
    state = ENEMY_STATE_INVINCIBLE;
    hazardImmune = intangible = true;
    showFlashing = countsToScore = false;
}

void oWaterBossLaser::step() {
    constexpr Real warningLength = 240;
    oPlayer* pyxa = first<oPlayer>();
    solid = !pyxa || !overlaps(*this, *pyxa);
    if (inHitstop()) return;
    // Refilled in each step, so hits never wear the base down.
    HP = 999;
    if (!active) {
        restingSprite = sprite = sWaterBossLaserBase;
        // Reset while it is off, so the next activation gets its whole wind-up.
        duration = 0;
        windup = maxWindup;
        return;
    }
    restingSprite = sprite = sWaterBossLaserBaseActive;
    animSpeed = 1;
    const auto hangBeam = [&] {
        if (!laser) laser = spawn<oWaterBossLaserBeam>(x, box().bottom, depth - 10);
    };
    if (!move) return hangBeam();

    // A sweep: a wind-up, then across from one bound to the other, and once more with `doubleSweep`.
    if (windup > 0) {
        // Only the first pass is announced; before a second one the beam is still hanging and
        // shows where it is.
        if (windup == maxWindup && !laser)
            CreateDangerLine(*this, x, box().bottom, x, box().bottom + warningLength, windup);
        --windup;
        if (windup <= 0) {
            hangBeam();
            // Heads for the farther bound: from 128 that is 1184.
            dest = abs(x - sweepLeft) < abs(x - sweepRight) ? sweepRight : sweepLeft;
            horzDir = dest > x ? 1 : -1;
        }
        return;
    }
    if (duration < maxDuration) {
        ++duration;
        x += walkSpeed * horzDir;
        return;
    }
    // Takes out rounding, so a second pass starts exactly on a bound and picks the other one.
    x = dest;
    duration = 0;
    // Used up as it is read, so there is one extra pass, after another wind-up.
    if (std::exchange(doubleSweep, false)) {
        windup = maxWindup;
        return;
    }
    destroy(laser);
    active = false;
}

oWaterBossLaserBeam::oWaterBossLaserBeam() { sprite = sWaterBossLaserBeam; }

void oWaterBossLaserBeam::create() {
    class_hazard::create();
    scaleY = 7.8;
    counterable = false;
    intangible = true;
    damage = attackDamage = 1;
}

void oWaterBossLaserBeam::step() {
    if (enemyFreezeCheck(*this)) return;
    const oWaterBossLaser* base = first<oWaterBossLaser>();
    // When the boss is destroyed it destroys the bases, and the beams then go here.
    if (!base) return destroy(*this);
    x = base->x;
    y = base->box().bottom;
    // Blocks also look for the beam in their own step, so they go whichever of the two steps
    // first.
    for (const Kind washedAway : {kind<oWaterBossBlock>, kind<oDashzone>, kind<oDashzoneRedirect>}) {
        for (Instance& piece : each(washedAway)) {
            if (overlaps(*this, piece)) destroy(piece);
        }
    }
}

void oWaterBossLaserBeam::draw() { class_hazard::draw(); }

REGISTER_KIND(oWaterBossBlock);
REGISTER_KIND(oWaterBossPush);
REGISTER_KIND(oWaterBossGeyser);
REGISTER_KIND(oWaterBossSpout);
REGISTER_KIND(oWaterBossLaser);
REGISTER_KIND(oWaterBossLaserBeam);

}  // namespace qp
