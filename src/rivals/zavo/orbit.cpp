// Her strong attack: from the middle of her arena she sends out two arms to circle her, hides them in a ring that
// shields her, and fires vortex beams at the player along warnings that track her. Only parries reach her then.
#include "rivals/zavo/orbit.h"

#include "art/enemies/impacts.h"
#include "art/rivals/zavo/storm.h"
#include "art/rivals/zavo/zavo.h"
#include "bosses/kit.h"
#include "combat/moves.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "enemies/attacks/telegraph.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "rivals/zavo/winds.h"
#include "rivals/zavo/zavo.h"
#include "sound/bosses/vavezirov.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "sound/rivals/zavo.h"

namespace qp {
namespace {

constexpr ShaderColor armTint{1, 1, 0, 1};

// With no player about, this counts as no mirror.
bool mirrorIsUp() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && pyxa->attackScript == SPATK_OrbitalMirror;
}

// A parry by the mirror pushes twice as hard, and is the feat it is rewarded for.
Real pushWith(Real plain, Real mirrored) {
    // Asking has an effect of its own, the achievement, so call this only once a parry has landed.
    // The arm gives 16 or 32, the ring 7 or 16.
    if (!mirrorIsUp()) return plain;
    unlockAchievement("VAYAMOVE");
    return mirrored;
}

// Sets the extra speed straight away from the other instance and replaces what was there, so
// pushes do not add up. It serves both ways: the player pushes her off an arm, and she pushes the
// player off the ring.
template <class Pushed>
void push(Pushed& pushed, const Instance& from, Real speed) {
    const Real angle = directionBetween(from.x, from.y, pushed.x, pushed.y);
    pushed.addlX = alongX(speed, angle);
    pushed.addlY = alongY(speed, angle);
}

// --- The arm ---

void easeRadius(oZavoOrbitArm& self) {
    // Changes the radius by a tenth of itself per step and stops on the goal: 96 closing in goes
    // to 86.4, then 77.76. Since it multiplies, a radius of exactly 0 could not grow again.
    constexpr Real inwards = 0.9, outwards = 1.1;
    if (self.offsetTo < self.orbitOffset) self.orbitOffset = max(self.orbitOffset * inwards, self.offsetTo);
    if (self.offsetTo > self.orbitOffset) self.orbitOffset = min(self.orbitOffset * outwards, self.offsetTo);
}

void circle(oZavoOrbitArm& self, const oZavo& zavo) {
    const Real angle = self.orbitAngle + self.angOffset;
    self.x = zavo.x + alongX(self.orbitOffset, angle);
    self.y = zavo.y + alongY(self.orbitOffset, angle);
    self.rotation = angle;
    // Only the arm's own offset counts here, not the turning angle, so the flip stays the same all
    // the way round: the arm at 0 is upright and the one at 180 is mirrored.
    const Real side = wrapAngle(self.angOffset);
    self.scaleY = side >= 90 && side <= 270 ? -self.size : self.size;
}

// Repeated on each step while forceIgnore is set. It also drops a parry noted in that step, which
// would otherwise still be waiting when the arm comes back.
void hide(oZavoOrbitArm& self) {
    self.intangible = self.ultimateIntangible = true;
    self.attackDamage = self.damage = 0;
    self.breakPercent = 0;
    self.visible = false;
    self.counterable = false;
    self.parriedThisFrame = false;
    clearEnemyHitboxes(self);
}

// An arm can do harm only when it is fully opaque and also active. Fading multiplies the opacity,
// so it needs the floor of 0.1 to get away from 0: 0.135, 0.182, 0.246 and so on, reaching 1 on
// the eighth step.
void fadeInOrStrike(oZavoOrbitArm& self) {
    constexpr Real fadeFrom = 0.1, fading = 1.35;
    if (self.opacity < 1) {
        self.opacity = min(max(fadeFrom, self.opacity) * fading, 1);
        self.attackDamage = 0;
        self.counterable = false;
        return;
    }
    if (!self.active) return;
    self.state = ENEMY_STATE_ATTACK;
    self.attackDamage = 1;
    self.counterable = true;
    // One parry zone at a time, and none until the cooldown from the last parry has run out.
    if (self.cooldown <= 0 && !self.parryZone) CreateEnemyParryZone(self, self.sprite, true, 50);
    countDown(self.cooldown);
}

// Hands the parry on to her: a flat 10 of break, whatever the blow did to the arm, and a push away
// from the player. Unlike ringParried it does not look at whether her meter is full.
void armParried(oZavoOrbitArm& self, oZavo& zavo) {
    constexpr Real breakGained = 10;
    self.breakPercent = 0;
    clearEnemyHitboxes(self);
    self.cooldown = self.maxCooldown;
    zavo.parriedThisFrame = true;
    zavo.breakPercent += breakGained;
    if (const oPlayer* pyxa = first<oPlayer>()) push(zavo, *pyxa, pushWith(16, 32));
    self.parriedThisFrame = false;
}

// --- The ring ---

void ringParried(oZavoOrbitRing& self, oZavo& zavo) {
    // Moves the ring's whole break over to her and empties it, so that none is counted twice. If
    // she stands at 75 and the ring took 30, she reaches 105 and is stunned. The protection
    // raiseRing gave her is lifted first, as the ring would otherwise leave her untouchable while
    // stunned.
    constexpr Real fullMeter = 100;
    const Real transfer = std::exchange(self.breakPercent, 0);
    clearEnemyHitboxes(self);
    self.cooldown = self.maxCooldown;
    zavo.parriedThisFrame = true;
    zavo.breakPercent += transfer;
    if (zavo.breakPercent >= fullMeter) {
        zavo.iFrames = 0;
        zavo.intangible = false;
        playSound(snPunchBreak);
        createEffect(zavo.x, zavo.y, zavo.depth - 10, sBreakBurst, {.follow = zavo});
        zavo.stunTime = zavo.maxStunTime;
        zavo.state = ENEMY_STATE_HIT;
    }
    if (oPlayer* pyxa = first<oPlayer>()) push(*pyxa, zavo, pushWith(7, 16));
    self.parriedThisFrame = false;
}

// --- The move ---

constexpr Real arrival = 15, armsOut = 45, armsIn = 57, burstFrom = 62, burstTo = 72, spinFrom = 87, ringFrame = 102,
               volleyFrame = 132, aimLock = 156, vortexFrame = 171, volleyEnd = 201, armsGone = 216, orbitEnd = 231;

Real armRadius(const oZavo& self) { return self.hardForm() ? 64 : 32; }

template <class Change>
void everyArm(Change change) {
    for (oZavoOrbitArm& arm : each<oZavoOrbitArm>()) change(arm);
}

void faceArenaMiddle(oZavo& self) {
    if (self.x != self.arenaMidX) self.facingDir = self.x < self.arenaMidX ? 1 : -1;
}

// Settles her exactly on the middle, even if the glide fell short. The darkening grows with the
// vortices to come: 354 for three, 423 for four. It reads ammo before the first is fired.
void takeTheMiddle(oZavo& self) {
    constexpr Real darkening = 354, perVolley = 69;
    self.x = self.xTarg;
    self.y = self.yTarg;
    EnemyFreeze(self);
    self.attackSprite = sZavo_orbit;
    darkenBackground(darkening + (self.ammo - 3) * perVolley, 0.5);
}

// The two start on opposite sides at their default radius of 96 and draw in towards her.
void summonArms(oZavo& self) {
    constexpr Real closeIn = 11.2;
    self.attackSprite = sZavo_orbitSummon;
    for (const Real angle : {0, 180}) {
        oZavoOrbitArm& arm = spawn<oZavoOrbitArm>(self.x, self.y, self.depth - 10);
        arm.angOffset = angle;
        arm.offsetTo = closeIn;
    }
}

// Swaps the arms for the ring in one step. They are hidden at once as well as flagged, so they do
// not linger until their own next step. Hidden arms keep turning, since their step moves them
// before it looks at the flag.
void raiseRing(oZavo& self) {
    constexpr Real untouchable = 114, spin = 40;
    setSoundPitch(snVYAOrbit, 1.5);
    playSound(snLDMDashMove);
    screenFlash();
    spawn<oZavoOrbitRing>(self.x, self.y, self.depth + 10);
    self.intangible = true;
    self.iFrames = untouchable;
    everyArm([&](oZavoOrbitArm& arm) {
        arm.forceIgnore = true;
        hide(arm);
        arm.orbitSpeed = spin;
    });
}

Real angleToAim(const oZavo& self) { return directionBetween(self.x, self.y, self.xTarg, self.yTarg); }

// The warning of 39 frames, begun at 132, runs out at 171, just as the vortex is fired. The 71
// frames without harm are one more than the 70 steps a repeated volley takes to come round to this
// point.
void warnOfVortex(oZavo& self) {
    constexpr Real untouchable = 71, length = 1920, warning = 39;
    self.iFrames = untouchable;
    self.xTarg = self.playerX;
    self.yTarg = self.playerY;
    self.dangerRect =
        CreateDangerRect(self, self.x, self.y, length, self.hardForm() ? 256 : 192, angleToAim(self), warning);
}

// Called from frame 132 to 156. After that the target stays where it was, which gives the player
// 15 frames to leave the line before the shot. The target is updated even when the band is already
// gone.
void aimVortex(oZavo& self) {
    constexpr Real ahead = 80;
    self.xTarg = self.playerX;
    self.yTarg = self.playerY;
    if (oDangerRect* band = self.dangerRect.get()) {
        const Real angle = angleToAim(self);
        band->x = self.x + alongX(ahead, angle);
        band->y = self.y + alongY(ahead, angle);
        band->rotation = angle;
    }
}

// Fires at the target aimVortex last stored, not at where the player is now, and from the same 80
// px ahead, so the beam follows its warning. The ammo taken here is what decides at volleyEnd
// whether another volley follows.
void fireVortex(oZavo& self) {
    constexpr Real ahead = 80;
    --self.ammo;
    playSound(snAEGThunder);
    screenShake(20, 10);
    const Real angle = angleToAim(self);
    oZavoVortex2& vortex =
        spawn<oZavoVortex2>(self.x + alongX(ahead, angle), self.y + alongY(ahead, angle), self.depth + 5);
    vortex.rotation = angle;
    vortex.active = true;
}

// Takes back what raiseRing did. The arms show themselves again on their next step and shrink
// towards her until they are removed at frame 216.
void dropRing(oZavo& self) {
    constexpr Real drawIn = 4.8;
    playSound(snBoost);
    self.iFrames = 0;
    self.intangible = false;
    self.xTarg = self.arenaMidX;
    self.yTarg = self.arenaMidY;
    destroyAll<oZavoOrbitRing>();
    everyArm([&](oZavoOrbitArm& arm) {
        arm.forceIgnore = false;
        arm.orbitSpeed = 1;
        arm.offsetTo = drawIn;
    });
}

// One node to each side, kept within the walls when she has been pushed close to one.
void leaveStars(oZavo& self) {
    constexpr Real apart = 64;
    const Real groundY = self.hardForm() ? self.arenaMidY : self.arenaGroundY;
    createStarNode(self, max(self.arenaLeft, self.x - apart), self.y, groundY);
    createStarNode(self, min(self.arenaRight, self.x + apart), self.y, groundY);
}

// The move's timetable after her arrival. Set-up steps are tied to single frames, all before the
// volley, so rewinding to the volley repeats only the warning, aim and shot.
void armsAndVolleys(oZavo& self, Real frame) {
    constexpr Real burst = 1.2, spinUp = 1.075, fromCentre = 32, outwards = 32;
    const Real radius = armRadius(self);
    if (frame == armsOut) summonArms(self);
    if (frame == armsIn) {
        everyArm([](oZavoOrbitArm& arm) { arm.attackDamage = arm.offsetTo = 0; });
        self.xTarg = self.arenaMidX;
        self.yTarg = self.arenaMidY;
    }
    // The radius is set outright to 32 because the arms have shrunk almost to nothing, and
    // multiplying from there would hardly move them. The goal lies 32 beyond the final radius, so
    // they swing out past it and then settle back.
    if (frame == burstFrom)
        everyArm([&](oZavoOrbitArm& arm) {
            arm.offsetTo = radius + outwards;
            arm.orbitOffset = fromCentre;
        });
    // Works on top of easeRadius, which adds its own tenth while the arm is short of its goal and
    // pulls it back once it is beyond.
    if (frame > burstFrom && frame < burstTo) everyArm([&](oZavoOrbitArm& arm) { arm.orbitOffset *= burst; });
    if (frame == burstTo)
        everyArm([&](oZavoOrbitArm& arm) {
            arm.active = true;
            arm.offsetTo = radius;
        });
    if (frame == spinFrom) {
        playSound(snVYAOrbit, {.loop = true});
        everyArm([&](oZavoOrbitArm& arm) {
            arm.offsetTo = radius;
            arm.orbitSpeed = 2;
        });
    }
    // Fourteen frames of this take the spin from 2 to about 5.5 degrees a step.
    if (frame > spinFrom && frame < ringFrame) everyArm([&](oZavoOrbitArm& arm) { arm.orbitSpeed *= spinUp; });
    if (frame == ringFrame) raiseRing(self);
    if (frame == volleyFrame && self.ammo > 0) warnOfVortex(self);
    if (frame >= volleyFrame && frame <= aimLock) aimVortex(self);
    // A vortex thrown back at her leaves her nothing more to fire, even in the volley she was aiming.
    if (frame == vortexFrame && self.ammo > 0) fireVortex(self);
}

}  // namespace

oZavoOrbitArm::oZavoOrbitArm() { sprite = sZavoOrbitArm; }

void oZavoOrbitArm::create() {
    class_hazard::create();
    attackDamage = 0;
    counterable = false;
    state = ENEMY_STATE_ACTION;
    // Together with the refill in each step, this keeps blows on the arm from adding up; what
    // counts is the parry.
    setHealth(*this, 9'999'999);
    intangible = false;
    ultimateIntangible = true;
    ignoreBreakFX = true;
    opacity = 0;
    hyperDamage = here().finale;
}

// The radius is eased before the arm is placed, so its position uses this step's value. The exit
// for hidden arms comes before striking and parrying, so neither can happen then. Without her
// there is nothing to circle, and the arm goes too.
void oZavoOrbitArm::step() {
    constexpr int trailEvery = 4;
    if (enemyFreezeCheck(*this)) return;
    oZavo* zavo = first<oZavo>();
    if (!zavo) return destroy(*this);

    HP = maxHP;
    orbitAngle += orbitSpeed;
    easeRadius(*this);
    circle(*this, *zavo);
    if (forceIgnore) return hide(*this);
    visible = true;
    fadeInOrStrike(*this);
    if (parriedThisFrame) armParried(*this, *zavo);
    breakPercent = 0;
    if (toInt(++frames) % trailEvery == 0) leaveAfterimage(*this, armTint, 7);
}
REGISTER_KIND(oZavoOrbitArm);

oZavoOrbitRing::oZavoOrbitRing() {
    sprite = sZavoOrbitRing;
    mask = sZavoOrbitRingHB;
}

// Three quarters of full size outside her hard form. Base set-up comes first so that the values
// below replace its own.
void oZavoOrbitRing::create() {
    constexpr Real guarded = 0.1, shareOfBreak = 0.67, smaller = 0.75;
    class_hazard::create();
    const oZavo* zavo = first<oZavo>();
    size = zavo && !zavo->hardForm() ? smaller : 1;
    attackDamage = damage = 1;
    counterable = false;
    damageTaken = guarded;
    setHealth(*this, 999);
    breakResist = breakParryResist = shareOfBreak;
    breakExposed = breakForceExposed = true;
    intangible = false;
    ultimateIntangible = true;
    ignoreBreakFX = true;
    hyperDamage = here().finale;
}

// Keeps itself centred on her, and so moves along if she is pushed.
void oZavoOrbitRing::step() {
    if (enemyFreezeCheck(*this)) return;
    oZavo* zavo = first<oZavo>();
    if (!zavo) return destroy(*this);

    x = zavo->x;
    y = zavo->y;
    scaleX = scaleY = size;
    HP = maxHP;
    state = ENEMY_STATE_ATTACK;
    if (cooldown <= 0 && !parryZone) CreateEnemyParryZone(*this, sprite, true, 0.2);
    countDown(cooldown);
    if (parriedThisFrame) ringParried(*this, *zavo);
    // Break that did not come with a parry is thrown away here; ringParried has already taken its
    // part.
    breakPercent = 0;
}
REGISTER_KIND(oZavoOrbitRing);

// Glides to the middle until frame 15, then follows the timetable, repeats the volley while ammo
// is left, and winds down. The brakes at the top wear off the push a parried arm gives her.
void VYA_ATK_Orbit(oZavo& self) {
    constexpr Real decay = 0.9, stopAt = 1, hardVolleys = 4, volleys = 3;
    const Real frame = self.elapsedATKFrames;
    brake(self.addlX, decay, stopAt);
    brake(self.addlY, decay, stopAt);
    if (frame == 0) {
        self.ammo = self.hardForm() ? hardVolleys : volleys;  // the vortices still to fire
        self.attackSprite = sZavo_flight;
        self.xTarg = self.arenaMidX;
        self.yTarg = self.arenaMidY;
        faceArenaMiddle(self);
    }
    if (frame < arrival) EnemyGotoPosition(self, self.xTarg, self.yTarg, {.rate = 3, .minSpeed = 5, .snapDist = 13});
    if (frame == arrival) takeTheMiddle(self);
    armsAndVolleys(self, frame);
    if (frame == volleyEnd) {
        if (self.ammo > 0) {
            // One short of the volley's first frame, because the count goes up before the next
            // call. Returning here keeps the ring up between volleys.
            self.elapsedATKFrames = volleyFrame - 1;
            return;
        }
        dropRing(self);
    }
    if (frame == armsGone) {
        // The sound was started as a loop at spinFrom, so it has to be stopped by hand.
        stopSound(snVYAOrbit);
        self.attackSprite = sZavo_orbit;
        destroyAll<oZavoOrbitArm>();
        EnemyFreeze(self);
    }
    if (frame >= orbitEnd) {
        leaveStars(self);
        self.attackCD = self.maxAttackCD;
        self.strongAtkCD = self.maxStrongAtkCD;
        self.state = ENEMY_STATE_FREE;
    }
}

}  // namespace qp
