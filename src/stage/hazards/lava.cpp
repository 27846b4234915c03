// The broad kinds of lava: waves, pools and falls.
#include "stage/hazards/lava.h"

#include "art/stage/lava.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"
#include "stage/hazards/hazard_kit.h"
#include "stage/pits.h"

namespace qp {
namespace {

// Repeats its sprite over its box instead of stretching it.
void fillWithLava(class_hazard& self) {
    hitstopFreeze(self);
    const Box area = self.box();
    const ClipScope clip(area.left, area.top, area.right + 1, area.bottom + 1);
    // The tiling starts from a fixed point and not from the box, so the pattern stays in place
    // while a wave grows over it.
    drawSpriteTiled(self.sprite, self.animFrame, 0, 0);
}

// Draws the surface that faces `outward`, centred that far from the origin.
void drawCrest(const Instance& self, Real outward, Real distance, Real length) {
    // No point of the row lies farther from the origin than the distance plus half the length, so
    // a crest out of view is dropped before any angle is worked out.
    if (!tileRowMayShow(self.x, self.y, abs(distance) + length / 2)) return;
    // The row runs at a right angle to the way it faces. For a front at angle 0, 700 px out and
    // 320 px long, it starts 160 px above the origin's height and runs down to 160 px below.
    const Real along = outward - 90;
    drawTileRow(sLavaCrest, self.animFrame, self.x + alongX(distance, outward) - alongX(length / 2, along),
                self.y + alongY(distance, outward) - alongY(length / 2, along), length, along);
}

// --- The wave ---

void withdraw(oLavaWave& self) {
    self.active = self.contract = false;
    self.scaleX = self.startScale;
}

// Resets the wave in two cases: she is already on her way to a checkpoint, or the wave catches her
// helpless, in which case it swallows her first. A player who is overlapped but still in control
// changes nothing.
void sendPlayerBack(oLavaWave& self, oPlayer& pyxa) {
    const bool helpless = pyxa.state == PLAYER_STATE_HIT || (PlayerIsBoarding() && pyxa.recoveryFrames <= 0);
    if (!pyxa.goingToCheckpoint) {
        if (!helpless || !overlaps(self, pyxa)) return;
        globals().hitstopFrames = 10;
        swallowPlayer(pyxa, pyxa.x, pyxa.y);
    }
    withdraw(self);
}

// --- The pool ---

void buoy(oPlayer& pyxa, Heading normal) {
    constexpr Real launchSpeed = 24, calmSpeed = 6;
    if (pyxa.state == PLAYER_STATE_HIT) {
        pyxa.velX = launchSpeed * normal.x;
        pyxa.velY = launchSpeed * normal.y;
    }
    // Speed and push both change, so their sum moves by 2 a frame until it is within 6. A fall at
    // 20 into a level pool is down to 6 after 7 frames, gravity aside. An axis across the normal
    // has an outward of 0 and is left alone.
    const auto nudge = [&](Real& speed, Real& push, int outward) {
        if (abs(speed + push) <= calmSpeed) return;
        speed += outward;
        push += outward;
    };
    nudge(pyxa.velY, pyxa.addlY, normal.y);
    nudge(pyxa.velX, pyxa.addlX, normal.x);

    // She can always jump out.
    pyxa.onGround = false;
    pyxa.jumps = pyxa.boardJumps = pyxa.maxJumps;
    pyxa.jumpBuffer = pyxa.maxBuffer;
}

// A thing that can be hurt loses its full maxHP and is thrown up. One that cannot is floated
// instead, gaining 1 of upward speed a frame until it rises at 6.4.
void burnOrFloat(class_attackable& thing) {
    constexpr Real knockback = 32, floatSpeed = 6.4;
    if (thing.hazardImmune) return;
    if (!isIntangible(thing) && thing.state != ENEMY_STATE_INVINCIBLE) {
        thing.state = ENEMY_STATE_HIT;
        EnemyState_Hit(thing, thing.maxHP, 0, -knockback);
        thing.hitThisFrame = true;
    } else if (thing.addlY + thing.velY > -floatSpeed) {
        --thing.velY;
    }
}

// --- The fall ---

void wade(oPlayer& pyxa) {
    constexpr Real drag = 0.8, sinkSpeed = 2;
    pyxa.grav = pyxa.baseGrav;
    pyxa.gravTimer = pyxa.dashes = 0;
    pyxa.dashCD = pyxa.maxDashCD;
    for (Real* speed : {&pyxa.velX, &pyxa.addlX, &pyxa.addlY, &pyxa.dashSpeed}) *speed *= drag;
    if (pyxa.velY < 0) {
        pyxa.velY *= drag;
    } else {
        // A fast fall is slowed towards 2 and a slow one kept at 1 or more, so she always sinks:
        // 10 becomes 8, 2.2 becomes 2, and 0.5 becomes 1.
        pyxa.velY = pyxa.velY > sinkSpeed ? max(pyxa.velY * drag, sinkSpeed) : max(pyxa.velY, 1);
    }

    pyxa.onWall = pyxa.wallRun = false;
    pyxa.clingTimer = 0;
    pyxa.jumpBuffer = pyxa.maxBuffer;
    if (!pyxa.isJumping) atLeast(pyxa.jumps, 1);
}

void showSpray(oLavaFall& self, const oPlayer& pyxa) {
    if (!self.fx) self.fx = createEffect(pyxa.x, pyxa.y, pyxa.depth - 10, sLavaSpray, {.follow = pyxa});
    if (!self.fx) return;  // effects are turned off
    self.fx->loops = true;
    // Refilled on each frame she is inside, so the spray lasts until the fall destroys it.
    self.fx->loopsLeft = 99;
    self.fx->yDir = pyxa.onGround || pyxa.velY <= 0 ? 1 : -1;
}

}  // namespace

oLavaWave::oLavaWave() { sprite = sLavaWave; }

void oLavaWave::create() {
    class_hazard::create();
    intangible = true;
    // With no length the wave is neither drawn nor harmful until it is set running.
    scaleX = 0;
    setHarmful(*this, false);
}

void oLavaWave::step() {
    oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;

    const Heading flow = headingOf(rotation);
    // A wave that draws back has a negative expSpeed, so it pulls her along with it.
    if (overlaps(*this, *pyxa)) carryAlong(*pyxa, expSpeed, flow);
    if (!contract && touching<trigLavaWaveEnd>(*this)) active = false;
    if (class_enemy* enemy = touching<class_enemy>(*this)) sweepAlong(*enemy, flow);  // only the first it meets

    // A running wave keeps its damage whether or not she has the flame shield; one at rest loses
    // it against the shield.
    setHarmful(*this, active || !pyxa->shieldFlame);
    if (active) {
        visible = true;
        // scaleX counts sprite widths, so the speed in pixels is divided by one: at 7 px a frame,
        // a sprite 70 px wide would grow by 0.1.
        scaleX += expSpeed / info(sprite).width;
    }
    expSpeed = contract ? -abs(expSpeed) : abs(expSpeed);
    if (contract && scaleX <= startScale) withdraw(*this);
    if (active && returnPlayer) sendPlayerBack(*this, *pyxa);
}

void oLavaWave::draw() {
    if (scaleX <= 0) return;
    fillWithLava(*this);
    drawCrest(*this, rotation, drawnWidth(*this), abs(drawnHeight(*this)));
    if (headingOf(rotation).y != 0) return;

    // A level flood has a surface as well as a front.
    const Box area = box();
    // The clip reaches one crest height above the box to let the surface show, and cuts off the
    // last tile where it would pass the front.
    const ClipScope clip(area.left, area.top - info(sLavaCrest).height, area.right + 1, area.bottom);
    drawTileRow(sLavaCrest, animFrame, area.left, area.top, area.width(), 0);
}

void trigLavaWaveStart::step() {
    if (!touching<oPlayer>(*this) || PlayerIsWarping()) return;
    // The trigger stays in place, so a wave that has been reset can be set running again.
    if (oLavaWave* wave = nearest<oLavaWave>(x, y)) wave->visible = wave->active = true;
}

oLavaZone::oLavaZone() { sprite = sLavaPool; }

void oLavaZone::create() {
    class_hazard::create();
    intangible = true;
}

void oLavaZone::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    // Stopped time is hitstop too, and the crust has to form in it.
    const bool inside = overlaps(*this, *pyxa), invincible = pyxa->status == PLAYER_STATUS_INVINCIBLE;
    // Changed only while she is outside, so the pool does not turn solid around her.
    if (!inside) solid = invincible || PlayerIsBoarding() || pyxa->timeStopped;
    if (inHitstop()) return;

    setHarmful(*this, !pyxa->shieldFlame && !PlayerIsBoarding());
    if (inside && !invincible) buoy(*pyxa, headingOf(rotation + 90));
    for (class_attackable* thing : allTouching<class_attackable>(*this)) burnOrFloat(*thing);
}

void oLavaZone::draw() {
    fillWithLava(*this);
    drawCrest(*this, rotation + 90, drawnHeight(*this) / 2, abs(drawnWidth(*this)));
}

oLavaFall::oLavaFall() { sprite = sLavaFall; }

void oLavaFall::create() {
    class_hazard::create();
    intangible = true;
}

void oLavaFall::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || pyxa->timeStopped) return;
    setHarmful(*this, !pyxa->shieldFlame);
    if (!overlaps(*this, *pyxa)) return destroy(fx);

    if (pyxa->shieldFlame) showSpray(*this, *pyxa);
    // An invincible player gets the spray but no drag, and is not swallowed.
    if (pyxa->status == PLAYER_STATUS_INVINCIBLE) return;
    if (pyxa->shieldFlame) {
        // With a shield of another kind she is neither slowed nor swallowed, and only the damage
        // set above remains.
        wade(*pyxa);
    } else if (!pyxa->shielded) {
        swallowPlayer(*pyxa, pyxa->x, pyxa->y);
    }
}

void oLavaFall::draw() { fillWithLava(*this); }

void oLavaFall::cleanUp() {
    class_hazard::cleanUp();
    // She may still be inside when the fall goes, and then no later step would remove the spray.
    destroy(fx);
}

REGISTER_KIND(oLavaWave);
REGISTER_KIND(trigLavaWaveStart);
REGISTER_KIND(trigLavaWaveEnd);
REGISTER_KIND(oLavaZone);
REGISTER_KIND(oLavaFall);

}  // namespace qp
