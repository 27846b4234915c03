/*
 * Runs an enemy that slashes from afar and backsteps from close up, along with attack scripts that
 * other enemies can borrow. Outside an attack, step keeps choosing the script by distance, while a
 * flinch can force the backstep. The backstep ends in followUp, which for this enemy leads into
 * the slash. The slash counts attackPrep down through a wind-up, then runs its strike by
 * elapsedATKFrames, so both counters must be right when one part gives way to the next.
 */
#include "roster/street/pawn.h"

#include "art/roster/street/pawn.h"
#include "enemies/enemy.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

constexpr Real slashArmor = 3;

// A stun or a break attack restarts dodgeCD, so those are the ways to keep a pawn in a combo.
void struggle(oEnemy& self) {
    const bool stunned = bool(self.stunTime);
    // A stun halts this count and the attackCD count below, so the escape gets no nearer while it
    // lasts.
    if (self.dodgeCD && !stunned) self.dodgeCD -= 2;
    self.grav = self.baseGrav;
    self.intangible = false;
    self.aggroCD = 0;

    if (self.dodgeCD) return;
    if (!stunned) --self.attackCD;
    if (!self.attackCD) escapeFlinch(self, self.maxDodgeCD);
}

void chooseAttack(oEnemy& self) {
    constexpr Real roomToSlash = 192;
    // At 192 pixels or more it slashes. Any nearer it backsteps first, and followUp brings the
    // slash afterwards.
    self.attackScript = gapToPlayer(self) >= roomToSlash ? EnemyScript(EATK_baseEnemySlash) : EATK_baseEnemyDodge;
    self.intangible = false;
}

// --- The slash ---

constexpr int firstRunFrame = 2, lastRunFrame = 5;  // of sEnemy_windUp

// Runs at the player. The count only starts once she is near, and hurries as she gets nearer.
void closeIn(class_enemy& self, Real gap) {
    constexpr Real runSpeedFactor = 1.75;

    // It runs only on the frames up to the last of the run loop and once it has rested. Otherwise
    // it drops its rest and loses a third of its speed each frame.
    if (self.restFrames <= 0 && self.animFrame <= lastRunFrame) {
        self.velX = self.facingDir * self.walkSpeed * runSpeedFactor;
    } else {
        self.restFrames = 0;
        self.velX *= 0.67;
    }

    // With an aggroRange of 640, a gap above 428.8 puts the count back to 30. Below 160 the count
    // falls here as well as in windUp, so by two a frame.
    if (gap > 0.67 * self.aggroRange) self.attackPrep = 30;
    if (gap < 0.25 * self.aggroRange && facesPlayer(self)) {
        --self.attackPrep;
        const bool playerCharges = sign(player().velX) == -self.facingDir;
        if (playerCharges && gap < 192) {
            self.velX = 0;
            // Running at the pawn brings the strike forward, leaving at most 10 on the count.
            self.attackPrep = min(self.attackPrep, 10);
        }
    }
}

void windUp(class_enemy& self) {
    constexpr Real longestWindUp = 30, pointBlankWindUp = 10, pointBlank = 96;
    const Real gap = gapToPlayer(self);

    self.attackSprite = sEnemy_windUp;
    if (self.sprite != sEnemy_windUp) {
        facePlayer(self);
        showAttackSprite(self, sEnemy_windUp);
        kickUpDust(self, self.facingDir);
        playSound(snBaseAggro);
    }
    hover(self);
    clearEnemyHitboxes(self);
    if (everyNthFrame(2)) leaveAfterimage(self, tints::windUp, 3);

    if (gap <= pointBlank) {
        self.velX = sign(self.velX);
        self.restFrames = 0;
    }
    // This only lowers the count. The 15 that followUp gives stays as it is, unless the player is
    // within 96 pixels, where it becomes 10.
    self.attackPrep = min(self.attackPrep, gap <= pointBlank ? pointBlankWindUp : longestWindUp);

    // A player who slips behind it is struck at once. One who stands inside it lets the wind-up run out.
    if (gap < 1.5 * self.aggroRange && facesPlayer(self)) {
        --self.attackPrep;
        loopFrames(self, firstRunFrame, lastRunFrame);
    } else if (gap != 0) {
        self.attackPrep = 0;
    }

    self.turnaroundTime = 5;
    if (self.attackPrep > 0) closeIn(self, gap);
    self.elapsedATKFrames = 0;  // the strike's clock starts when the wind-up ends
}

void raiseBlade(class_enemy& self) {
    // Armor that is already higher is kept here, but lunge later sets it to exactly slashArmor.
    atLeast(self.superArmor, slashArmor);
    facePlayer(self);
    showAttackSprite(self, sEnemy_slash);
    stopSound(snBaseAggro);
    restartSound(snBaseAttackPrep);
    if (!self.hitbox) {
        armBlow(self, {.hitMask = sEnemy_slashHB, .activeFrame = 2, .parryMask = sEnemy_slashParry, .parryArmor = 5});
    }
}

// Far after a player who flees, and hardly at all at one who is close or coming.
void lunge(class_enemy& self) {
    constexpr Real topSpeed = 30;
    const int heading = sign(player().velX);
    // The lunge is 28.5 after a fleeing player, 19.5 at one standing more than 64 pixels off, and
    // 7.5 otherwise. The drag in strike takes a tenth off in the same call, so the fastest starts
    // at 25.65.
    const Real share = heading == self.facingDir ? 0.95 : heading == 0 && gapToPlayer(self) > 64 ? 0.65 : 0.25;

    playSound(snBaseSlash);
    self.superArmor = slashArmor;
    self.velX = self.facingDir * topSpeed * share;
    self.velY = 0;
}

void strike(class_enemy& self) {
    constexpr int lungeFrame = 15;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        raiseBlade(self);
    } else if (t < lungeFrame) {
        const bool playerFlees = sign(player().velX) == self.facingDir;
        // Until the lunge it creeps on the way it was already moving. A speed of zero stays zero,
        // since only its sign is used.
        self.velX = sign(self.velX) * (playerFlees ? 4 : 1);
    } else if (t == lungeFrame) {
        lunge(self);
    }
    self.velX *= 0.9;
    self.velY *= 0.75;
    self.animSpeed = 1;
}

}  // namespace

oEnemy::oEnemy() { sprite = sEnemy_idle; }

void oEnemy::create() {
    class_enemy::create();
    name = "pawnzero";
    setHealth(*this, 25);
    setArmor(*this, 0);
    setAttackCooldown(*this, 30);
    aggroRange = 640;
    attackScript = EATK_baseEnemySlash;
    hitSprite = sEnemy_hit;
    attackSprite = sEnemy_windUp;
    backstepSprite = sEnemy_backstep;
}

void oEnemy::step() {
    if (!init || enemyFreezeCheck(*this)) return;
    if (state != ENEMY_STATE_ATTACK && state != ENEMY_STATE_ACTION && !hitboxStateOverride) clearEnemyHitboxes(*this);

    eSolid = state == ENEMY_STATE_FREE;
    if (state == ENEMY_STATE_FREE) {
        superArmor = 0;
        grav = baseGrav;
    }
    watchForPlayer(*this, aggroRange);

    if (state == ENEMY_STATE_HIT) {
        // struggle may have just picked the backstep and entered the attack state. The else keeps
        // chooseAttack from replacing that script in the same step.
        struggle(*this);
    } else if (state != ENEMY_STATE_ATTACK && HP > 0 && any<oPlayer>()) {
        chooseAttack(*this);
    }

    class_enemy::step();
    attackDamage = 0;
}

void oEnemy::followUp() {
    attackCD = maxAttackCD;
    // This must be above zero, or EATK_baseEnemySlash would skip the wind-up and strike at once.
    attackPrep = attackCD / 2;
    handOver(*this, EATK_baseEnemySlash);
}
REGISTER_KIND(oEnemy, {.shownAs = "Pawnzero", .district = Room::neoH, .trainingEnemy = 2});

void EATK_baseEnemySlash(class_enemy& self) {
    self.attackDamage = 0;
    if (self.attackPrep > 0) windUp(self);
    // Tested afresh and not as an else: when windUp brings the count to zero, the strike begins in
    // the same call, with the elapsed frames at 0 as raiseBlade needs.
    if (self.attackPrep <= 0) strike(self);

    if (attackAnimationEnded(self)) {
        const bool struck = self.attackSprite != sEnemy_windUp;
        // An attack that ends with the wind-up still as its sprite rests half as long, 15 frames
        // where the cooldown is 30.
        endAttackAndRest(self, struck ? self.maxAttackCD : self.maxAttackCD / 2);
        self.sprite = self.restingSprite;
        self.animFrame = 0;
    }
}

void EATK_baseEnemyDodge(Backstepper& self) {
    constexpr int tangibleFrame = 20, endFrame = 30;
    constexpr Real leapSpeed = 37.5;
    const Real t = self.elapsedATKFrames;

    self.attackDamage = 0;
    self.attackSprite = self.backstepSprite;
    self.intangible = t < tangibleFrame;
    hover(self);

    if (t == 0) {
        playSound(snBaseDodge);
        showAttackSprite(self, self.backstepSprite);
        clearEnemyHitboxes(self);
        // A side of zero counts as 1, so the leap has a direction even from the player's own spot.
        self.facingDir = sideOfPlayer(self) < 0 ? -1 : 1;
        kickUpDust(self, -self.facingDir);
        self.velX = -self.facingDir * leapSpeed;
        self.superArmor = 3;
    } else {
        leaveAfterimage(self, tints::windUp, 5);
        // By this drag alone, 37.5 takes nine frames to fall below 3, and then eases off slowly.
        self.velX *= abs(self.velX) > 3 ? 0.75 : 0.95;
    }

    if (t == endFrame) {
        self.animFrame = 0;
        self.superArmor = 0;
        self.restFrames = shortRest;
        self.flashTime = 0;
        // Comes last, so that whatever the next attack sets up is not overwritten here.
        self.followUp();
    }
}

void escapeFlinch(Backstepper& self, Real cooldown) {
    // This only switches state and script. The leap itself starts when EATK_baseEnemyDodge runs
    // with its elapsed frames at 0.
    self.state = ENEMY_STATE_ATTACK;
    self.attackScript = EATK_baseEnemyDodge;
    self.attackCD = 0;
    self.dodgeCD = cooldown;
    self.intangible = true;
}

}  // namespace qp
