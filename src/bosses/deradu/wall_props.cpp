// What the construct builds with: the scrolling slabs, rails and lava, its beam and its spike balls.
#include "art/bosses/deradu/wall.h"
#include "bosses/deradu/wall.h"
#include "bosses/kit.h"
#include "gimmicks/zones/wind.h"

namespace qp {
namespace {

// The smallest whole step not below a tenth of the way, and a snap within 7.
void easeToward(Real& value, Real target) {
    constexpr Real snap = 7;
    const Real left = target - value;
    // The snap has to land exactly on the target, since runSlab ends a glide only when the values
    // are equal. From 100 away the steps are 10, 9, 9 and so on, shrinking as it nears.
    if (abs(left) <= snap) {
        value = target;
        return;
    }
    value += sign(left) * ceil(abs(left) / 10);
}

// Works on the turn that is left rather than the plain difference, and stores the target itself at
// the end, so that runSlab's comparison with angTo holds.
void easeAngleToward(Real& angle, Real target) {
    constexpr Real snap = 7;
    const Real left = turnBetween(angle, target);
    if (abs(left) <= snap) {
        angle = target;
        return;
    }
    angle += sign(left) * ceil(abs(left) / 10);
}

// The place where a slab is made becomes its first anchor, which the loop jumps back to. Each kind
// calls this after its base class's create, so that these scales are the ones that stay.
void startSlab(Instance& self, Slab& slab, Real loop, Real scaleX, Real scaleY) {
    slab.distLoop = loop;
    slab.xTo = self.x;
    slab.yTo = self.y;
    self.scaleX = scaleX;
    self.scaleY = scaleY;
}

}  // namespace

// The frame on which a glide arrives still returns false; scrolling starts on the next one.
// Position and angle ease separately, and `active` drops only when all three have arrived.
bool runSlab(Instance& self, Slab& slab) {
    const oPlayer* pyxa = first<oPlayer>();
    if (pyxa && pyxa->timeStopped) return false;
    if (slab.active) {
        easeAngleToward(self.rotation, slab.angTo);
        easeToward(self.x, slab.xTo);
        easeToward(self.y, slab.yTo);
        if (self.rotation == slab.angTo && self.x == slab.xTo && self.y == slab.yTo) slab.active = false;
        return false;
    }
    self.x += slab.baseSpeed * slab.xDir * cosDeg(self.rotation);
    self.y -= slab.baseSpeed * slab.yDir * sinDeg(self.rotation);
    slab.distTravel += slab.baseSpeed;
    // The part beyond a full loop is carried over, so the scroll keeps its pace. A level floor
    // moves 20 a frame with a loop of 128: after seven frames it has gone 140, and is put 12 past
    // its anchor, exactly one loop back. A loop of 0 never jumps, which also keeps zero out of the
    // remainder.
    if (slab.distLoop > 0 && slab.distTravel >= slab.distLoop) {
        const Real rest = slab.distTravel % slab.distLoop;
        self.x = slab.xTo + rest * slab.xDir;
        self.y = slab.yTo + rest * slab.yDir;
        slab.distTravel = rest;
    }
    return true;
}

// Nothing moves here: the glide happens in later calls of runSlab. distTravel keeps its old value,
// which is why settleSlab clears it.
void sendSlab(Slab& slab, Real x, Real y, Real angle, Real xDir, Real yDir) {
    slab.xTo = x;
    slab.yTo = y;
    slab.angTo = angle;
    slab.xDir = xDir;
    slab.yDir = yDir;
    slab.active = true;
}

// A slab that arrived early has scrolled a little since: it starts its loop afresh, or it would jump short once.
void settleSlab(Instance& self, Slab& slab) {
    self.x = slab.xTo;
    self.y = slab.yTo;
    self.rotation = slab.angTo;
    slab.distTravel = 0;
    slab.active = false;
}

// --- The slabs ---

oDeraduBattleFloor::oDeraduBattleFloor() {
    sprite = sDeraduFloor;
    deactiveOverride = true;
}

void oDeraduBattleFloor::create() {
    class_active::create();
    solid = true;
    startSlab(*this, *this, 128, 20, 1);
}

// The result is ignored because the floor has no frame of its own to hold back, and it stays solid
// while it glides.
void oDeraduBattleFloor::step() { runSlab(*this, *this); }

oDeraduRail::oDeraduRail() {
    sprite = sDeraduRail;
    deactiveOverride = true;
}

void oDeraduRail::create() {
    class_rail::create();
    startSlab(*this, *this, 96, 30, 1);
}

void oDeraduRail::step() {
    if (runSlab(*this, *this)) class_rail::step();
}

oLavaZoneF::oLavaZoneF() {
    sprite = sDeraduLava;
    deactiveOverride = true;
}

void oLavaZoneF::create() {
    oLavaZone::create();
    startSlab(*this, *this, 96, 20, 3);
}

void oLavaZoneF::step() {
    if (runSlab(*this, *this)) oLavaZone::step();
}

REGISTER_KIND(oDeraduBattleFloor);
REGISTER_KIND(oDeraduRail);
REGISTER_KIND(oLavaZoneF);

// --- The beam ---

oDeraduLaser::oDeraduLaser() {
    sprite = sDeraduWallBeam;
    // The full width, which FRA_ATK_Laser scales down for some configurations.
    scaleY = 2.5;
    attackDamage = damage = 1;
    counterable = true;
    intangible = true;
    deactiveOverride = true;
}

void oDeraduLaser::step() {
    constexpr Real growth = 10, thinnest = 0.05;
    EnemyFreeze(*this);
    x = xStart;
    y = yStart;
    const oDeraduPhase1* construct = first<oDeraduPhase1>();
    // During hitstop, or with Pyxa or the construct gone, the beam cannot hurt, and it neither
    // grows nor uses up its duration.
    if (inHitstop() || !any<oPlayer>() || !construct) {
        attackDamage = 0;
        return;
    }
    x = construct->x;
    y = construct->y;
    // Growth is tenfold a step: a length of 1 would go to 10, 100, 1000 and then stop at 1280.
    scaleX = min(scaleX * growth, maxScale);
    if (duration > 0) {
        attackDamage = damage = 1;
        --duration;
        return;
    }
    attackDamage = damage = 0;
    counterable = false;
    // From 2.5 the width falls to 0.875, 0.306, 0.107 and 0.0375, so the beam is gone on the
    // fourth step, already harmless.
    scaleY *= decayRate;
    if (scaleY < thinnest) destroy(*this);
}

void oDeraduLaser::draw() {
    const bool flickers = randomScale && attackDamage > 0 && !inHitstop();
    // The flicker of 2.5 percent either way is for the drawing only. Kept in scaleY it would add
    // up from frame to frame and upset the fade.
    const ScopedValue width(scaleY, flickers ? scaleY * randomRange(0.975, 1.025) : scaleY);
    class_hazard::draw();
}

REGISTER_KIND(oDeraduLaser);

// --- The spike ball ---

oDeraduGordo::oDeraduGordo() { sprite = sDeraduGordo; }

void oDeraduGordo::create() {
    class_enemy::create();
    // Strips out what an ordinary enemy does by itself: no walk, no scripts, no stun. The rolling
    // is done in step.
    walkSpeed = 0;
    maxStunTime = stunTime = 0;
    moveScript = attackScript = {};
    state = ENEMY_STATE_ATTACK;
    attackDamage = 0;
    koSprite = sDeraduGordo;
    superArmor = 999;
    damageTaken = 0;
    setWeight(*this, 0);
    breakResist = 0;
    destroy(hpBar);
    oEnemyHitbox& spikes = CreateEnemyHitbox(*this, sDeraduGHB, 10, true, 0);
    spikes.depth = depth - 10;
    spikes.damage = spikes.attackDamage = 1;
    spikes.counterable = false;
    spikes.animSpeed = 0;
}

void oDeraduGordo::step() {
    constexpr Real wellOut = 640;
    // Out of view but within 640 it waits where it is, since the return comes before both the
    // movement and the countdown. Once the timer has run out, leaving the view at all removes it.
    if (!objectOnscreen(*this)) {
        // One that has rolled on and out of view has nowhere to come back from.
        if (timer <= 0 || !objectOnscreen(*this, wellOut)) destroy(*this);
        return;
    }
    if (enemyFreezeCheck(*this)) return;
    // Between her fall and the retry there is no Pyxa, and nobody in the hyper form.
    const oPlayer* pyxa = first<oPlayer>();
    // Decided again on each frame, so a ball already rolling becomes breakable, or stops being so,
    // when Pyxa changes form.
    if (pyxa && pyxa->form == PLAYER_FORM_HYPER) {
        damageTaken = 1;
        breakResist = 10;
        breakForceExposed = breakExposed = true;
    } else {
        superArmor = 999;
        damageTaken = breakResist = 0;
    }
    // Health is refilled on each frame, so only breakPercent can finish the ball. That is cleared
    // on each frame too, so hits do not add up: 60 on one frame and 60 on a later one leave it
    // whole.
    HP = maxHP;
    attackDamage = damage = 0;
    if (breakPercent >= 100) {
        HP = 0;
        state = ENEMY_STATE_DEAD;
    }
    breakPercent = 0;
    // Has to return before the state is set back to attacking below, or the broken ball would come
    // back to life.
    if (state == ENEMY_STATE_DEAD) {
        attackScript = EATK_Dummy;
        EnemyState_Dead(*this, knockbackX, knockbackY);
        return;
    }
    state = ENEMY_STATE_ATTACK;
    // The maker sets direction and speed after spawning it; at speed 0 it stays put and its timer
    // does not run.
    if (baseSpeed != 0) {
        solid = false;
        animFrame = 0;
        x += alongX(baseSpeed, direction);
        y += alongY(baseSpeed, direction);
        countDown(timer);
    }
}

REGISTER_KIND(oDeraduGordo);

void oDeraduForceRun::step() {
    if (config == 3 || config == 4) destroy(*this);
}

REGISTER_KIND(oDeraduForceRun);

}  // namespace qp
