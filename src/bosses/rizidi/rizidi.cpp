// Rizidi runs on the plain enemy step, with a few lines of its own in front of it: it neither waits for an arena nor
// has a KO sequence, and goes down as any enemy does.
#include "bosses/rizidi/rizidi.h"

#include "art/bosses/rizidi.h"
#include "art/enemies/explosions.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "sound/common.h"
#include "sound/enemies.h"

namespace qp {
namespace {

// All three marks are read against elapsedATKFrames, so each is a frame of the attack's clock and
// not a length of time.
struct ShotTimes {
    Real teleFrame, atkFrame, atkEndFrame;  // in place, fired, and its latest end
    int shots;
    Real orbSpeed;
};
// Later shots of a volley start their clock at 10, so a calm one has 20 frames to change height
// and 60 before it fires; a riled one has 9 and 39.
constexpr ShotTimes calm{30, 70, 100, 2, 3}, riled{19, 49, 70, 3, 9};

// Looked up anew every frame, so a drop to half health changes the marks and the orb speed of a
// volley already under way.
const ShotTimes& shotTimes(const oRizidi& self) { return self.lowHP() ? riled : calm; }

// The other height twice as often as the one it is at.
void pickHeight(oRizidi& self) {
    // The exact comparison works because settle() copies the chosen height into y unchanged. At a
    // height that matches neither, it counts as being in the middle.
    const bool onGround = self.y == self.arenaGroundY;
    const Real here = onGround ? self.arenaGroundY : self.arenaMidY;
    const Real other = onGround ? self.arenaMidY : self.arenaGroundY;
    self.xTarg = self.x;
    // Listing the other height twice makes it two chances in three. The current one stays
    // possible, so she cannot count on a move.
    self.yTarg = choose({here, other, other});
}

// Begins each shot, not just the first. Clearing both marks lets settle() and fire() run again;
// the caller sets the clock.
void windUp(oRizidi& self) {
    showAttackSprite(self, sRizidi_windUp);
    self.teleported = self.fired = false;
    pickHeight(self);
}

// Ends the glide by putting Rizidi exactly on its target, however far it still had to go.
// pickHeight() relies on that exact height for the next shot.
void settle(oRizidi& self) {
    self.teleported = true;
    self.intangible = false;
    self.x = self.xTarg;
    self.y = self.yTarg;
    EnemyFreeze(self);
    showAttackSprite(self, sRizidi_fire);
    playSound(snWooshBreak);
}

// Facing left at speed 3, the orb starts 120 to the left with velX -3. spawn comes first and the
// speed after it, and the orb's step does nothing until initDirection is set.
void fire(oRizidi& self, Real speed) {
    constexpr Real muzzle = 120, farFlash = 192;
    self.fired = true;
    playSound(snAEGThunder);
    screenShake(10, 10, 180);
    const int f = self.facingDir;
    auto& orb = spawn<oRizidi_shot>(self.x + muzzle * f, self.y, self.depth - 10);
    orb.initDirection = true;
    orb.baseSpeed = speed;
    orb.velX = f * speed;
    for (const Real scale : {2, 3}) {
        createEffect(orb.x, orb.y, self.depth - 11, sRizidi_flash, {.scaleX = scale * f, .scaleY = scale});
    }
    createEffect(self.x + farFlash * f, self.y, self.depth - 11, sRizidi_flash, {.scaleX = 1.0 * f});
}

// --- The orb's life ---

void sendBack(oRizidi_shot& self) {
    // The speed comes from the new orb's own baseSpeed, 14 * 1.25 = 17.5, and owes nothing to how
    // slow the struck orb had become. It is positive, so the flight is to the right whatever way
    // the orb came.
    constexpr Real speedUp = 1.25;
    auto& back = spawn<oRizidi_shotKO>(self.x, self.y, self.depth);
    back.velX = back.baseSpeed * speedUp;
    back.velY = 0;
    playSound(snKOWoosh);
    destroy(self);
}

// The blast is centred on the boss and not on the orb, so it lands in full wherever the two
// touched. breakExposed goes up first, to be in place when the break damage arrives.
void burstOn(oRizidi_shotKO& self, oRizidi& boss) {
    constexpr Real damage = 50, breakDamage = 400;
    boss.breakExposed = true;
    createExplosion(self, boss.x, boss.y, sExplosion,
                    {.size = 6, .damageEnemy = true, .eDamage = damage, .breakDamage = breakDamage})
        .depth = self.depth - 20;
    screenShake(20, 20, 0);
    destroy(self);
}

}  // namespace

oRizidi::oRizidi() { sprite = sRizidi_idle; }

void oRizidi::create() {
    class_enemy::create();
    BossInit(*this);  // which keeps the depth it was placed at, behind Pyxa

    name = "Rizidi";
    SetEnemySprites(*this, {.resting = sRizidi_idle, .hit = sRizidi_hurt, .ko = {sRizidi_KO}});
    setHealth(*this, 500);
    aggroRange = 1024;
    breakResist = 0.5;
    attackScript = MGN_ATK_Shot;
    // With no move script and no walking speed, it changes place only in the glide of its attack.
    moveScript = {};
    setAttackCooldown(*this, 45);
    maxStunTime = 30;
    setWeight(*this, 0);
    walkSpeed = 0;
    deadOverride = false;
    setGravity(*this, 0);
    ignoreCollision = hazardImmune = true;
    facingDir = -1;
    // So long a turnaround keeps it facing left in practice, and sendBack() counts on that, since
    // its orbs fly right.
    turnaroundTime = 5999999940;
    // pickHeight() takes both firing heights from these bounds, so they must be set before the
    // first attack.
    setEnemyArenaCoords(*this, 18096, 19024, 18560, 5216, 4768, 4768);
}

void oRizidi::step() {
    constexpr Real opened = 7, riledCooldown = 2;
    if (enemyMustWait(*this)) return;

    ignoreCollision = true;
    onGround = false;
    const oPlayer& pyxa = player();
    const bool breaking = pyxa.state == PLAYER_STATE_ATTACK && pyxa.breakAttack;
    // Worked out afresh each frame, so it falls back to 1 as soon as the stun and the break attack
    // are both over.
    damageTaken = stunTime > 0 || breaking ? opened : 1;
    if (state != ENEMY_STATE_ATTACK) {
        intangible = false;
        rotation = 0;
        EnemyFreeze(*this);
        // This comes on top of whatever the base step takes off. By itself it would use up a
        // cooldown of 45 in 23 frames.
        if (lowHP()) attackCD -= riledCooldown;
    }
    class_enemy::step();
}

// Takes the winds and the belt of its hall with it.
void oRizidi::cleanUp() {
    class_enemy::cleanUp();
    // At most two winds and one belt go. Each search may come back empty, so a hall without them
    // does no harm.
    if (auto* wind = touching<oWind>(*this)) destroy(*wind);
    if (auto* wind = nearest<oWind>(x, y)) destroy(*wind);
    if (auto* belt = nearest<oConveyorBelt>(x, y)) destroy(*belt);
}

REGISTER_KIND(oRizidi, {.shownAs = "Rizidi"});

// Each mark comes at its frame or on the first frame after it, and only once. From half health on the marks come
// sooner, also in the middle of a shot, so a mark may already lie behind it: then it comes at once.
void MGN_ATK_Shot(oRizidi& self) {
    constexpr Real repeatFrame = 10, loopFrom = 7, loopAt = 9;
    constexpr Glide reposition{.rate = 3, .minSpeed = 5, .snapDist = 10, .maxSpeed = 15};
    const ShotTimes& times = shotTimes(self);
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        // Counted only here, so a volley begun above half health keeps its two orbs even if Rizidi
        // turns riled halfway.
        self.ammo = times.shots;  // the shots still to fire
        windUp(self);
    }
    if (!self.teleported && t < times.teleFrame) EnemyGotoPosition(self, self.xTarg, self.yTarg, reposition);
    if (!self.teleported && t >= times.teleFrame) settle(self);
    if (!self.fired && t >= times.atkFrame) fire(self, times.orbSpeed);

    if (t < times.atkEndFrame) {
        // Looping the firing frames keeps the animation from ending before atkEndFrame; after that
        // it is left to run out.
        if (self.teleported && self.animFrame >= loopAt) self.animFrame = loopFrom;
    } else if (attackAnimationEnded(self)) {
        if (--self.ammo > 0) {
            windUp(self);
            // The clock must not return to 0, or the ammo would be refilled and the volley would
            // never end.
            self.elapsedATKFrames = repeatFrame;
        } else {
            endAttack(self);
        }
    }
}

oRizidi_shot::oRizidi_shot() { sprite = sRizidi_orb; }

void oRizidi_shot::create() {
    class_hazard::create();
    CreateEnemyParryZone(*this, sprite, true, 50);
    damageTaken = 0.5;
    maxHP = 1;
    // The orb is not meant to die of lost health: step() ends it by a parry, a stun, a full break
    // meter or its timer.
    HP = 99999;
    setWeight(*this, 0);
    setGravity(*this, 0);
    deactiveOverride = ignoreCollision = hazardImmune = true;
    maxStunTime = 0;
    breakExposed = breakForceExposed = true;
    breakResist = 4;
    // The meter never drains, so blows add up however far apart they fall.
    breakPercentDecayRate = 0;
    attackDamage = damage = 0;
    visible = false;
    // It stays unseen, untouchable and without damage until step() finds initDirection set.
    intangible = true;
}

void oRizidi_shot::step() {
    constexpr Real brittleFrom = 67, brittleArmor = 0.1, struckSlows = 0.7, crawl = 2, crawlBreak = 70;
    constexpr Real offscreenSpend = 4;
    if (!initDirection || enemyFreezeCheck(*this) || !any<oPlayer>()) return;

    intangible = false;
    damage = attackDamage = 1;
    visible = true;
    counterable = true;
    // Past 67 the parry armour is nearly gone, so a parry gets through. This runs before the blows
    // are handled, so a meter raised below counts from the next frame.
    if (breakPercent >= brittleFrom && !parriedThisFrame && parryZone) parryZone->parryArmor = brittleArmor;
    if (hitThisFrame) {
        velX *= struckSlows;
        velY *= struckSlows;
        createEffect(x, y, depth - 1, sHitSpark);
        // Enough blows always make it brittle, as 70 lies above brittleFrom. At speed 3 the second
        // blow does it (2.1, then 1.47); at speed 9 it takes five, down to about 1.5.
        if (abs(velX) <= crawl && abs(velY) <= crawl) atLeast(breakPercent, crawlBreak);
        // Cleared here so that one blow slows the orb only once.
        hitThisFrame = false;
    }
    // sendBack() destroys this orb, so nothing may touch it afterwards.
    if (parriedThisFrame || stunTime > 0 || breakPercent >= 100) return sendBack(*this);

    x += velX;
    y += velY;
    if (velX != 0 || velY != 0) rotation = directionOf(velX, velY);
    // Flying left turns the sprite by 180 degrees, and flipping it keeps it upright.
    scaleY = rotation >= 90 && rotation < 270 ? -1 : 1;
    // 540 at four a frame gives 135 frames out of view in all. Time in view costs nothing, so a
    // slowed orb can hang there as long as it likes.
    if (!objectOnscreen(*this)) timer -= offscreenSpend;
    if (timer <= 0) destroy(*this);
}

void oRizidi_shot::draw() {
    if (!visible) return;
    hitstopFreeze(*this);
    drawSelf(*this);
}

oRizidi_shotKO::oRizidi_shotKO() {
    sprite = sRizidi_orbKO;
    deactiveOverride = true;  // so that it runs out of time out of view too
    bomb = trails = true;
    collides = false;
    velX = velY = 0;
}

void oRizidi_shotKO::step() {
    constexpr ShaderColor trail{0.3, 0.7, 0, 1};
    if (playIsHalted()) return;
    leaveAfterimage(*this, trail, 10);
    // An orb in its way is wiped out without stopping it, so one returned shot can clear the path
    // to Rizidi.
    if (auto* orb = touching<oRizidi_shot>(*this)) {
        for (const Real scale : {1, 2}) createEffect(orb->x, orb->y, depth - 1, sRizidi_flash, {.scale = scale});
        destroy(*orb);
    }
    // A beaten boss is passed through. burstOn() destroys this orb, hence the return.
    if (auto* boss = touching<oRizidi>(*this); boss && boss->HP > 0) return burstOn(*this, *boss);

    x += velX;
    y += velY;
    rotation = directionOf(velX, velY);
    scaleX = scaleY = 1;
    // 180 frames at 17.5 carry a miss 3150 to the right. Halted frames return early and do not
    // count.
    if (--timer <= 0) destroy(*this);
}

void oRizidi_shotKO::draw() { drawSelf(*this); }

}  // namespace qp
