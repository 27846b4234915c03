// What BASTION decides, how it leaps and how it ends. Its attacks are in attacks.cpp.
#include "bosses/bastion/bastion.h"

#include "art/bosses/bastion/bastion.h"
#include "bosses/bastion/clone.h"
#include "bosses/bastion/missile.h"
#include "bosses/bastion/stage_missile.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/camera/camera.h"
#include "gimmicks/gimmick.h"
#include "sound/bosses/bastion.h"
#include "sound/common.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

constexpr ShaderColor trailColor{1, 0.75, 0.25, 1};

void clearShots() {
    destroyAll<oBastionClone>();
    destroyAll<oBastionMissile>();
    destroyAll<oBastionMissileD>();
}

// Exact equality is enough, because both the glide and the leap finish by setting its height to
// the marker's own.
bool onRail(const oBastion& self, Real railY) { return self.y == railY; }

// --- Hits ---

bool isRidingAtIt(const oPlayer& pyxa) {
    // The frames of a grind boost count as riding too, but a dash dodge or dash counter spares her
    // the knockback.
    const bool riding = PlayerIsGrinding() || pyxa.grindBoostFrames > 0 || PlayerIsMeteorSpinning();
    return riding && !pyxa.dashDodge && !pyxa.dashCounter;
}

void knockBack(oPlayer& pyxa) {
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    // Lifts her at a speed of at least 10 without slowing a faster rise: 5 becomes -10, while -15
    // stays.
    pyxa.velY = min(pyxa.velY, -10);
    pyxa.addlX = -25.6 * pyxa.facingDir;
    pyxa.windIgnoreFrames = 20;
    pyxa.grindBoostFrames = pyxa.grindBoostSpeed = 0;
    pyxa.forceIgnoreFrames = 10;
    pyxa.forceIgnore = true;
    playSound(snBASBoomHit);
    pyxa.dashCD = pyxa.maxDashCD;
    atLeast(pyxa.recoveryFrames, 12);
}

// It is never stunned: a full break meter makes it leap away, and throws back one who rode into it.
void shakeOffStun(oBastion& self) {
    constexpr Real cooldownLeft = 0.3, rez = 5;
    if (self.stunTime <= 0) return;
    self.stunTime = self.breakPercent = 0;
    // Fills the cooldown up again, so it must come before the cut to 30 percent below. Without a
    // hit this step it ends here, with the full cooldown and no leap.
    BastionAttackReset(self);
    if (!std::exchange(self.hitThisFrame, false)) return;

    if (oPlayer* pyxa = first<oPlayer>()) {
        if (isRidingAtIt(*pyxa)) knockBack(*pyxa);
        pyxa->rezPercent += rez;
        if (pyxa->state == PLAYER_STATE_ATTACK) pyxa->rezPercent += rez;
    }
    // While clones are out it stays on its rail and keeps the full cooldown.
    if (any<oBastionClone>()) return;
    // Strikes back soon after the leap: a cooldown of 90 drops to 27, one of 60 to 18.
    self.attackCD = min(self.attackCD, cooldownLeft * self.maxAttackCD);
    BAS_ACT_RailSwitch(self);
}

// --- Riding ---

void glide(oBastion& self) {
    constexpr Real snap = 32;
    followMarker(self, 3, 60, trailColor);
    const Instance& marker = *self.marker;
    // Close to the marker it takes over the marker's exact position. onRail and the clone attack
    // compare heights for equality and would fail if it merely hovered near.
    if (gapBetween(self, marker) > snap) return;
    self.x = marker.x;
    self.y = marker.y;
}

void keepSparks(oBastion& self) {
    // Called each step, but it makes new sparks only when the old ones are gone, as after a wait
    // in which step destroyed them.
    if (self.fx) return;
    fx_general& sparks = createEffect(self.x, self.y, self.depth - 10, sBastion_sparks, {.follow = self, .scaleX = -1});
    sparks.loops = true;
    sparks.loopsLeft = fx_general::forever;
    self.fx = sparks;
}

void chooseAttack(oBastion& self) {
    if (self.HP <= 0 || !any<oPlayer>() || self.state == ENEMY_STATE_ATTACK || !attackIsDue(self)) return;
    if (self.inPinch()) {
        // In the pinch each attack is led in by a run of leaps, and BAS_ACT_MultiSwitch then picks
        // the real one.
        self.attackScript = BAS_ACT_MultiSwitch;
        return;
    }
    // Draws only while the script is still the last attack, so none comes twice running. The first
    // pick at the end of the opening stands, since lastAttack is empty then.
    while (self.attackScript == self.lastAttack) {
        self.attackScript = choose<EnemyScript>({BAS_ATK_Clone, BAS_ATK_Shoot, BAS_ATK_Missile});
    }
    self.lastAttack = self.attackScript;
}

void streamNodes(const oBastion& self) {
    constexpr Real ahead = 196, spacing = 32, drift = -7, overRail = 16;
    const Real y = self.railHeight(randomInt(0, 2)) - overRail;
    for (int i = 0; i < 4; ++i) {
        // Four in a row, at 196, 228, 260 and 292 past railX, and 16 above a rail picked at
        // random.
        auto& node = spawn<oNode>(self.railX + ahead + spacing * i, y, self.depth - 10);
        node.addlX = drift;
        node.deactiveOverride = true;
    }
}

// Runs on every step while it is dead, until the KO sequence reports its end and it is destroyed.
void goDown(oBastion& self) {
    destroy(self.gun);
    clearShots();
    if (playKOSequence(self)) destroy(self);
}

}  // namespace

// --- The kind ---

oBastion::oBastion() { sprite = sBastion; }

void oBastion::create() {
    VehicleBoss::create();
    name = "BASTION";
    description = "Railway Artillery";
    SetEnemySprites(*this, {.resting = sBastion, .hit = sBastion_hit, .ko = {sBastion_hit}});

    setHealth(*this, 250);
    breakForceExposed = breakExposed = true;
    breakResist = 0.5;
    breakExposeTime = 9999;
    maxStunTime = 12;
    attackDamage = 0;
    setAttackCooldown(*this, 90);
    deactiveOverride = true;
    attackScript = BAS_ACT_Intro;
    // Starting in the attack state makes the opening its first act, with no cooldown before it.
    state = ENEMY_STATE_ATTACK;

    auto& turret = spawn<oBastionGun>(x, y, depth - 10);
    // The turret follows its owner and destroys itself when it has none, so this link must be set
    // before its first step.
    turret.owner = *this;
    gun = turret;
}

void oBastion::step() {
    if (vehicleMustWait(*this)) {
        if (bossArenaActive) destroy(fx);
        return;
    }
    BastionStep(*this);
}

void oBastion::draw() {
    if (!bossArenaActive) return;
    animSpeed = inHitstop() ? 0 : 1;
    class_enemy::draw();
}

void oBastion::onDestroy() {
    constexpr Real burst = 5;
    // The sparks loop forever and would outlast it.
    destroy(fx);
    createEffect(x, y - 80, depth - 20, sBossBoom, {.scale = burst});
    aftermathScript(*this);
    playSound(snBoost);
}

REGISTER_KIND(oBastion);
REGISTER_KIND(oBastionGoTo);

void BastionStep(oBastion& self) {
    if (inHitstop()) return;
    self.breakExposed = true;
    self.breakExposeTime = 0;
    self.facingDir = -1;
    self.scaleX = self.facingDir * self.size;
    // Looked up anew each step. BAS_ACT_RailSwitch moves this marker, and the glide then holds it
    // on the new rail.
    self.marker = nearest<oBastionGoTo>(self.x, self.y);

    // Waits until it is free, because the opening runs in the attack state and would take the
    // pinch branch of BAS_ACT_MultiSwitch if the phase changed earlier. This way in skips the
    // second intro and the change of scenery.
    if (self.pinchFromTheStart && self.state == ENEMY_STATE_FREE && !self.inPinch()) self.phase = BOSS_PHASE_PINCH;
    keepSparks(self);
    chooseAttack(self);
    disarmUnlessAttacking(self);
    updateSolidity(self);

    if (self.marker && self.HP > 0) {
        // Comes before the glide, which then already follows a marker moved by the leap, and
        // before the enemy step, so that no stun is left for it to act on.
        shakeOffStun(self);
        glide(self);
    }
    if (self.state == ENEMY_STATE_DEAD) return goDown(self);

    EnemyStep(self);
    if (nodesAreDue(self)) streamNodes(self);
    // Last, so that it judges the health left after the enemy step.
    BastionPhaseSwitch(self);
}

// Ends whichever attack is running. It frees the state and refills the cooldown, so a caller that
// wants another state or a shorter cooldown must set it after this call.
void BastionAttackReset(oBastion& self) {
    if (oBastionGun* turret = self.gun.get()) {
        turret->sprite = sBastion_gun;
        turret->aimStop = false;
    }
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
    self.elapsedATKFrames = 0;
}

void BastionPhaseSwitch(oBastion& self) {
    // A blow that beats it outright leaves it beaten.
    if (self.HP >= 0.5 * self.maxHP || self.HP <= 0 || self.inPinch()) return;
    self.stunTime = self.attackCD = self.elapsedATKFrames = self.breakPercent = 0;
    self.intangible = true;
    self.superArmor = self.baseArmor;
    self.state = ENEMY_STATE_ATTACK;
    self.lastAttack = {};
    self.attackScript = BAS_ACT_Intro;
    self.pinchScenery(self);

    self.maxAttackCD = 60;
    // Set before the intro runs, since the leaps that follow the intro read the phase to decide
    // how they end.
    self.phase = BOSS_PHASE_PINCH;
    BAS_ACT_Intro(self);
}

// The whole leap takes place within one call: the loop moves it all the way and leaves the trail
// as it goes. The marker is moved first, or the glide would pull it back to the old rail.
void BAS_ACT_RailSwitch(oBastion& self, std::optional<Real> railY) {
    constexpr Real fraction = 5, fastest = 21, arrived = 40;
    constexpr int mostSteps = 200;
    Instance* marker = self.marker.get();
    // Without its marker it has nowhere to leap to, and stays where it is.
    if (!marker || inHitstop() || self.freezeStun) return;

    self.breakPercent = 0;
    // The draw below repeats until the marker has left this height, so a leap always changes
    // rails. At least two rails must differ in height, and a railY equal to the present one ends
    // in a random other rail.
    const Real before = marker->y;
    if (railY) marker->y = *railY;
    while (marker->y == before) marker->y = self.railHeight(randomInt(0, 2));

    restartSound(snBaseDodge);
    Real trailFrames = 2;
    for (int step = 1; step <= mostSteps && gapBetween(self, *marker) > arrived && !self.freezeStun; ++step) {
        // Covers a fifth of the distance left, at most 21 a step: 200 away it moves 21, 75 away
        // 15. Within 40 the loop stops and the lines after it close the gap.
        self.x += clamp((marker->x - self.x) / fraction, -fastest, fastest);
        self.y += clamp((marker->y - self.y) / fraction, -fastest, fastest);
        if (step % 2 == 1) leaveAfterimage(self, tints::orange, trailFrames);
        if (step % 3 == 0) trailFrames += 2;
    }
    self.x = marker->x;
    self.y = marker->y;
    self.velX = self.velY = 0;
}

// Plays both at the opening and at the start of the pinch. For 30 frames it cannot be touched,
// while she loses control and is carried backward along the rail.
void BAS_ACT_Intro(oBastion& self) {
    constexpr int shoveFrame = 30;
    self.intangible = true;
    self.sprite = self.restingSprite;
    if (oPlayer* pyxa = first<oPlayer>()) {
        pyxa->hasControl = false;
        atLeast(pyxa->noControlFrames, 20);
        pyxa->grindSpeed = -0.7 * pyxa->grindMaxSpeed;
    }

    if (self.elapsedATKFrames == 0) {
        clearShots();
        playSound(snBASAggro);
        screenShake(50, 30);
    }
    if (self.elapsedATKFrames < shoveFrame) return;

    self.intangible = false;
    self.attackScript = self.lastAttack = {};
    // Sets the state to free and the clock to 0, so the attack state is set again below, and the
    // leaps, called directly, make their first one in this same step.
    BastionAttackReset(self);
    self.attackScript = BAS_ACT_MultiSwitch;
    self.state = ENEMY_STATE_ATTACK;
    BAS_ACT_MultiSwitch(self);
}

// Leaps at 0, 15, 30 and 45. In the pinch it then goes straight into an attack; in the opening it
// first has to be on the middle rail.
void BAS_ACT_MultiSwitch(oBastion& self) {
    constexpr int period = 15, lastLeap = 45, backToTheMiddle = 60;
    const Real t = self.elapsedATKFrames;
    if (toInt(t) % period == 0) BAS_ACT_RailSwitch(self);
    if (t < lastLeap) return;

    if (self.inPinch()) {
        BastionAttackReset(self);
        EnemyScript next = self.lastAttack;
        while (next == self.lastAttack) next = choose<EnemyScript>({BAS_ATK_Clone, BAS_ATK_Shoot, BAS_ATK_Missile});
        self.lastAttack = self.attackScript = next;
        // Overrides the cooldown that the reset has just filled, so the chosen attack starts at
        // once with its clock at 0.
        self.attackCD = 0;
        self.state = ENEMY_STATE_ATTACK;
        next(self);
        return;
    }
    // The opening ends on the middle rail. Without a marker it goes no further.
    const bool inTheMiddle = !self.marker || onRail(self, self.rail2Y);
    // At 60 the regular leap above has already been made, so this one follows only if that did not
    // land on the middle rail.
    if (!inTheMiddle && t == backToTheMiddle) BAS_ACT_RailSwitch(self, self.rail2Y);
    // Asked again because the leap just made is already complete, so the opening can end in the
    // same step.
    if (!self.marker || onRail(self, self.rail2Y)) {
        BastionAttackReset(self);
        self.attackScript = choose<EnemyScript>({BAS_ATK_Clone, BAS_ATK_Shoot, BAS_ATK_Missile});
    }
}

// --- The turret ---

oBastionGun::oBastionGun() {
    sprite = sBastion_gun;
    deactiveOverride = true;
}

void oBastionGun::create() {
    class_attackable::create();
    attackScript = {};
    state = ENEMY_STATE_INTANGIBLE;
    intangible = true;
    breakResist = 0;
}

void oBastionGun::step() {
    constexpr Real ahead = 61, up = 50, snap = 2;
    intangible = true;
    const oBastion* boss = owner.get();
    if (!boss) return destroy(*this);
    // Placed before the freeze check, so the turret stays on the body even while it is frozen.
    x = boss->x + ahead * boss->facingDir;
    y = boss->y - up;
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;

    const oPlayer& pyxa = player();
    // Turns only toward a player on the side it faces. Once she is past it, it keeps its last
    // angle.
    if (!aimStop && sign(pyxa.x - x) == boss->facingDir) {
        imgTo = directionBetween(x, y, pyxa.x, pyxa.y);
        const Real turn = turnBetween(rotation, imgTo);
        // Closes a share of the remaining angle each step, slowing as it nears, and takes the
        // exact direction within 2 degrees.
        rotation = abs(turn) <= snap ? imgTo : rotation + turn / aimSpeed;
    }
    const Real angle = wrapAngle(rotation);
    // Mirrors the barrel when it points left, so that it is not drawn upside down: 180 gives -1,
    // 300 gives 1.
    scaleY = angle >= 90 && angle < 270 ? -1 : 1;
}

void oBastionGun::draw() { drawSelf(*this); }

REGISTER_KIND(oBastionGun);

}  // namespace qp
