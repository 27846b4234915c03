// The ground titan's hands and shoulder: how blows reach its health, how the two hands share their turns, and the
// end of both. Their attacks are in attacks.cpp.
#include "bosses/ground_titan/ground_titan.h"

#include "art/bosses/ground_titan.h"
#include "art/pyxa/poses.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "gimmicks/gimmick.h"
#include "rivals/zizu/beam.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// The box of the bottom hand, which the top hand shares, so that the two meet in one middle. A room may set others.
void takeTheTitansBox(class_groundTitan& self) { setEnemyArenaCoords(self, 2560, 3824, 3200, 704, 32, 384); }

// Both hands start with the same 200 health, but only the bottom hand's ever runs down: passOn
// fills the top hand up again after each blow it passes on. The scripts start empty, so
// GroundTitanAttackCheck makes the first choice.
void setUpHand(class_groundTitan& self, bool top) {
    self.topHand = top;
    self.name = "ground boss";
    self.description = "placeholder";
    setHealth(self, 200);
    setAttackCooldown(self, 60);
    self.maxActionCD = 78;
    setArmor(self, 10);
    self.damageTaken = 1;
    self.breakResist = 0.4;
    self.maxStunTime = 0;
    setWeight(self, 0);
    setGravity(self, 0);
    self.walkSpeed = 0;
    self.moveScript = self.actionScript = self.attackScript = {};
    self.deadInst = {};
    self.aggroRange = 3200;
    self.hazardImmune = self.ignoreCollision = self.deadOverride = true;
    armKOSequence(self, 180, false);
    self.boomScript = {};
    self.maskSprite = sGroundTitan_mask;
    self.forceDir = 0;
    self.iFrames = 0;
    self.intangible = self.eSolid = false;
    takeTheTitansBox(self);
}

// A hand that a blow catches while she drills is thrown back at her: she is knocked out of her leap, or stopped dead
// in the rock and driven back.
void bounceOff(oPlayer& pyxa) {
    // Her flags are set before the drill gimmick is run by hand, so that this very call sees the
    // forced explosion. The push of -20 is written after it, so nothing in the call can replace
    // it.
    if (pyxa.drillJump) {
        pyxa.drillDirX = pyxa.forceDrillX = -1;
        pyxa.forceDrill = true;
        pyxa.hasControl = false;
        pyxa.drillForceExplode = true;
        PlayerGimmick_Drill(pyxa);
        pyxa.noControlFrames = pyxa.windIgnoreFrames = 30;
        pyxa.addlX = pyxa.velX = -20;
        return;
    }
    playSound(snPunchHard);
    pyxa.drillDirY = 0;
    pyxa.drillZeroSpeed = true;
    pyxa.drillBoostFrames = 0;
    pyxa.noControlFrames = 20;
    pyxa.hasControl = false;
    // Backwards by 32 more than the drill's top speed, so the throw outweighs even a drill at full
    // speed.
    pyxa.drillAddlX = -(oPlayer::drillMaxSpeed + 32);
}

// The top hand is whole again after every blow, and the bottom hand takes it, and the break that it did.
void passOn(class_groundTitan& top, class_groundTitan& bottom) {
    // The loss is measured from full health: a top hand at 185 of 200 takes 15 from the bottom
    // hand, say from 120 to 105.
    const Real damage = top.maxHP - top.HP;
    top.HP = top.maxHP;
    bottom.HP -= damage;
    // The higher of the two counts, not their sum: 30 below and 20 above stays 30, while 50 above
    // makes it 50.
    bottom.breakPercent = max(bottom.breakPercent, top.breakPercent);
    top.breakPercent = 0;
}

// Runs before the attack check and EnemyStep in each step. While iFrames last, a hit is dropped
// unread, so it is neither passed on nor throws her back.
void takeBlows(class_groundTitan& self) {
    if (self.iFrames > 0) {
        self.intangible = true;
        countDown(self.iFrames);
        self.intangible = self.iFrames > 0;
        self.hitThisFrame = false;
        return;
    }
    self.intangible = false;
    // fall leaves the top hand at 0 health. Without the second test, a hit on it then would let
    // passOn fill it again.
    if (!self.hitThisFrame || (self.topHand && self.HP <= 0)) return;
    if (self.topHand) {
        if (class_groundTitan* bottom = self.partner()) passOn(self, *bottom);
    }
    self.hitThisFrame = false;
    if (PlayerIsDrilling()) bounceOff(player());
}

// lastAttack outlives the attack itself, and the partner reads it to choose its own next move.
void commit(class_groundTitan& self, EnemyScript attack) {
    self.attackCD = self.maxAttackCD;
    self.lastAttack = self.attackScript = attack;
    self.state = ENEMY_STATE_ATTACK;
    if (attack == EnemyScript(GRD_ATK_Clap)) self.elapsedATKFrames = 0;
}

// The titan falls: the top hand stops where it is, and the bottom hand burns out and takes it along.
void fall(oGroundTitan& self) {
    // Called again on each step of the bottom hand until its KO has played out. Only then is it
    // destroyed, and its cleanUp takes the top hand along.
    for (class_groundTitan& hand : each<class_groundTitan>()) {
        if (!hand.topHand) continue;
        hand.HP = 0;
        hand.state = ENEMY_STATE_DEAD;
    }
    if (playKOWhereItStands(self)) destroy(self);
}

}  // namespace

// --- Both hands ---

void class_groundTitan::create() {
    class_enemy::create();
    BossInit(*this);
}

// Null when this hand is alone, so callers have to check. It looks for the opposite topHand, which
// setUpHand must have set on both.
class_groundTitan* class_groundTitan::partner() const {
    for (class_groundTitan& hand : each<class_groundTitan>()) {
        if (&hand != this && hand.topHand != topHand) return &hand;
    }
    return nullptr;
}

// The bottom hand fights her while she drills in the rock below the middle, the top hand while she is above it.
bool class_groundTitan::inZone() const {
    // Exactly on the middle she belongs to the top hand. Below it and not drilling, she is in
    // neither zone, and a hand then joins in only when a clap is due.
    return topHand ? playerY <= arenaMidY : playerY > arenaMidY && PlayerIsDrilling();
}

void class_groundTitan::standAtPost() {
    x = xStart;
    y = yStart;
    rotation = 0;
    elapsedATKFrames = 0;
}

// The order matters: a free hand goes back to its post with its attack count at 0, then blows are
// taken, then an attack is chosen, and EnemyStep runs last, so a new attack starts from the post
// at frame 0.
void class_groundTitan::step() {
    if (!any<oPlayer>() || enemyFreezeCheck(*this)) return;
    notePlayer(*this);
    if (!topHand && hpBar) hpBar->visOverride = true;
    if (state == ENEMY_STATE_FREE) standAtPost();

    takeBlows(*this);
    if (state == ENEMY_STATE_FREE) GroundTitanAttackCheck(*this);

    if (topHand || state != ENEMY_STATE_DEAD) {
        facingDir = 1;
        EnemyStep(*this);
        // Set a second time so that no turn made inside EnemyStep outlasts it.
        facingDir = 1;
    }
    scaleX = forceDir != 0 ? forceDir : 1;

    if (topHand) return;
    // The cast holds because only oGroundTitan sets itself up with topHand false.
    if (HP <= 0) return fall(static_cast<oGroundTitan&>(*this));
    if (state == ENEMY_STATE_ATTACK && attackScript == EnemyScript(GRD_ATK_Clap)) scaleY = -1;
}

oGroundTitan::oGroundTitan() { sprite = sGroundTitan; }

void oGroundTitan::create() {
    class_groundTitan::create();
    SetEnemySprites(*this, {.resting = sGroundTitan, .mask = sGroundTitan_mask});
    setUpHand(*this, false);
    hpBar->maxInitDelay = 30;
    hpBar->invisOverride = false;
}

// Both hands go together.
void oGroundTitan::cleanUp() {
    // Only the bottom hand has this clean-up. If the top hand goes first, the bottom one stays and
    // fights on alone.
    class_groundTitan::cleanUp();
    clearLockdowns();
    if (!partner()) return;
    for (class_groundTitan& hand : each<class_groundTitan>()) destroy(hand);
}

REGISTER_KIND(oGroundTitan, {.shownAs = "Ground Titan"});

oGroundTitan_B::oGroundTitan_B() { sprite = sGroundTitan_B; }

void oGroundTitan_B::create() {
    class_groundTitan::create();
    SetEnemySprites(*this, {.resting = sGroundTitan_B, .mask = sGroundTitan_mask});
    setUpHand(*this, true);
    // Its health is refilled after each blow, so a bar would show nothing. This is why step tests
    // hpBar before using it.
    destroy(hpBar);
}

REGISTER_KIND(oGroundTitan_B);

// --- Taking turns ---

void GroundTitanAttackCheck(class_groundTitan& self) {
    if (self.restFrames > 0) return;
    if ((self.state == ENEMY_STATE_ATTACK && self.attackScript) || !attackIsDue(self)) return;

    const class_groundTitan* partner = self.partner();
    // Alone, a hand goes on with what it did last; one that has done nothing yet stays free.
    if (!partner) {
        if (self.attackScript) commit(self, self.attackScript);
        return;
    }

    const EnemyScript punch = GRD_ATK_Punch, lockdown = GRD_ATK_Lockdown, vertical = GRD_ATK_Vertical,
                      clap = GRD_ATK_Clap;
    // Empty unless the partner is attacking now, since its attackScript may still hold an attack
    // that is over.
    const EnemyScript partnerAttack = partner->state == ENEMY_STATE_ATTACK ? partner->attackScript : EnemyScript{};
    const EnemyScript partnerLast = partner->lastAttack;
    // A clap needs both hands, so one hand's clap draws the other in, wherever she is. It also
    // follows a hand's own lockdown or vertical strike, and the partner's vertical strike.
    const bool clapDue = partnerAttack == clap || self.lastAttack == lockdown || self.lastAttack == vertical ||
                         partnerAttack == vertical || (partnerLast == vertical && !partnerAttack);

    EnemyScript attack;
    if (self.inZone()) {
        if (!partnerAttack) attack = punch;
        // Later choices overwrite earlier ones. If the partner is punching, or is idle after a
        // punch, this gives lockdown 65 times in 100 and punch otherwise; if it is in lockdown,
        // always lockdown. A clap that is due beats both.
        if (partnerAttack == lockdown || partnerAttack == punch || (partnerLast == punch && !partnerAttack)) {
            attack = lockdown;
            if (partnerAttack != lockdown && Chance(0.35)) attack = punch;
        }
        if (clapDue) attack = clap;
    } else if (clapDue) {
        attack = clap;
    }
    // Nothing fits, as when she is in the other hand's zone and no clap is due. The hand stays
    // free and asks again after 25 instead of the full cooldown of 60.
    if (!attack) {
        constexpr Real retry = 25;
        self.attackCD = retry;
        self.attackScript = {};
        self.state = ENEMY_STATE_FREE;
        return;
    }
    commit(self, attack);
}

// --- The shoulder ---

oGroundTitan_shoulder::oGroundTitan_shoulder() { sprite = sGroundTitan_shoulder; }

void oGroundTitan_shoulder::create() {
    class_enemy::create();
    BossInit(*this);
    name = "ground boss";
    description = "placeholder";
    state = ENEMY_STATE_FREE;
    phase = BOSS_PHASE_PINCH;
    setHealth(*this, 150);
    setAttackCooldown(*this, 60);
    damageTaken = 1;
    breakResist = 0;
    aggroRange = 7680;
    offscreenOverride = deactiveOverride = true;
    hazardImmune = deadOverride = true;
    setGravity(*this, 0);
    attackScript = moveScript = {};
    boomTimer = maxBoomTimer;
    majorBossBoom = false;
    animSpeed = 0;
    SetEnemySprites(*this, {.resting = sGroundTitan_shoulder});
    setEnemyArenaCoords(*this, 4560, 5024, 0, 3536, 16, 0);
}

void oGroundTitan_shoulder::step() {
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;
    deactiveOverride = true;
    if (!inActiveArena(*this)) return;
    restFrames = 0;
    offscreenOverride = true;

    runIFrames(*this);

    oPlayer& pyxa = player();
    // Returns before the bounce below, so the last blow starts no reset. She is held still on each
    // step until the KO sequence is over.
    if (HP <= 0) {
        hitThisFrame = false;
        PlayerDashReset(pyxa);
        PlayerAttackReset(pyxa);
        PlayerFreeze();
        if (playKOSequence(*this)) destroy(*this);
        return;
    }
    if (hitThisFrame) {
        constexpr Real bounceHitstop = 20;
        hitThisFrame = false;
        playSound(snPunchBreak);
        becomeIntangible(*this, 45);
        startAction(*this, GRD_ACT_ShoulderReset);
        // GRD_ACT_ShoulderReset does its setup only at frame 0, so the count has to start over
        // with every blow.
        actionFrames = 0;

        PlayerAttackReset(pyxa);
        PlayerDashReset(pyxa);
        PlayerFreeze();
        pyxa.grav = 0;
        // Written after PlayerFreeze, so that the hop up and to the left is not lost to it. The
        // reset stops it at its frame 15.
        pyxa.velY = -5;
        pyxa.velX = -3;
        pyxa.windIgnoreFrames = 15;
        pyxa.grindBoostFrames = pyxa.grindBoostSpeed = 0;
        pyxa.noControlFrames = 15;
        pyxa.dashCD = pyxa.maxDashCD;
        atLeast(pyxa.recoveryFrames, 12);
        pyxa.rezPercent += 5;
        globals().hitstopFrames = bounceHitstop;
        pyxa.hitstopIgnore = false;
    }

    attackSprite = sprite;
    facingDir = 1;
    scaleX = scaleY = 1;
    setGravity(*this, 0);
    x = xStart;
    y = yStart;
    EnemyFreeze(*this);
    EnemyStep(*this);
}

REGISTER_KIND(oGroundTitan_shoulder, {.shownAs = "Ground Titan's Shoulder"});

// She hops until 15, hangs until 45, vanishes, is moved at 60, shows again at 90 and is let go at
// 120. The marks are tested for equality, so actionFrames must land on each one; missing the last
// would leave her held.
void GRD_ACT_ShoulderReset(oGroundTitan_shoulder& self) {
    constexpr Real freezeAt = 15, vanishAt = 45, landAt = 60, returnAt = 90, freeAt = 120;
    const Real a = self.actionFrames;
    oPlayer& pyxa = player();
    const auto beam = [&](int inFront) {
        auto& flash = spawn<oZizuLaserKO>(pyxa.x, pyxa.y, pyxa.depth + inFront);
        flash.duration /= 2;
        playSound(snBoost);
    };

    if (a == 0) {
        // The 120s here match freeAt, so her holds last as long as the reset. Change them
        // together.
        pyxa.windIgnoreFrames = 120;
        pyxa.grav = 0;
        pyxa.gravTimer = 120;
        startGimmick(pyxa, PlayerGimmick_GenericNoControl);
        // The blow has already added its 5 to rezPercent, so a player hit at 95 gets the MAX
        // sprite here.
        pyxa.sprite = pyxa.gimmickSprite = pyxa.rezPercent >= 100 ? player_anim_jumpMAX : player_anim_jump_spin;
        pyxa.recoveryFrames = pyxa.noControlFrames = 120;
        pyxa.facingDir = 1;
    }
    if (a == freezeAt) PlayerFreeze();
    if (a >= vanishAt && a < freeAt) {
        pyxa.grav = 0;
        PlayerFreeze();
    }
    if (a == vanishAt) {
        beam(-10);
        pyxa.visible = false;
    }
    if (a == landAt) {
        // Moved while hidden, 15 frames after vanishing and 30 before she shows, so the second
        // beam appears at the new place.
        pyxa.x = Chance(0.5) ? self.arenaLeft : self.arenaRight;
        pyxa.y = self.arenaGroundY;
    }
    if (a == returnAt) {
        beam(10);
        pyxa.visible = true;
    }
    if (a == freeAt) {
        // Undoes what frame 0 set up: the gimmick, the lost control and the missing gravity. The
        // shoulder's 45 intangible frames are shorter than this action.
        self.state = ENEMY_STATE_FREE;
        pyxa.gravTimer = 0;
        pyxa.recoveryFrames = 5;
        endGimmick(pyxa);
        pyxa.state = PLAYER_STATE_FREE;
        pyxa.noControlFrames = 0;
        pyxa.grav = pyxa.baseGrav;
    }
}

}  // namespace qp
