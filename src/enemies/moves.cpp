/*
 * Holds the steps that enemy attacks share: sighting the player, starting a sprite, arming a blow
 * and returning to the free state. For a sentry, watchForPlayer first runs lookForPlayer, which
 * decides seesPlayer, and then trackPlayer, which turns that into cooldowns and a turning time.
 * The end functions set the state and refill the cooldown together, so an attack should finish
 * through one of them.
 */
#include "enemies/moves.h"

#include "art/enemies/impacts.h"
#include "core/core.h"
#include "enemies/movement.h"
#include "enemies/step.h"
#include "player/player.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

// The ray is the costly part, so it is cast rarely, and last.
void lookForPlayer(class_attackable& self) {
    constexpr Real maxHeightApart = 128;

    const bool mayLook = everyNthFrame(10) && self.aggroCD <= 0 && objectOnscreen(self) && facesPlayer(self) &&
                         gapToPlayer(self) <= self.aggroRange && abs(player().y - self.y) <= maxHeightApart;
    // Every 60th frame is also a 10th, so a look is tried there first, and the player is forgotten
    // only if none is due. In between, seesPlayer keeps its last answer.
    if (mayLook) {
        self.seesPlayer = playerInSight(self);
        self.aggroCD = self.maxAggroCD;
    } else if (everyNthFrame(60)) {
        self.seesPlayer = false;
    }
}

void trackPlayer(class_attackable& self, Real eagerRange) {
    constexpr Real notReady = 2;  // the free state takes only one off before it checks
    constexpr Real patience = 60;
    constexpr Real blindSpot = 64;

    if (!self.seesPlayer) {
        self.aggroCD = 0;
        return atLeast(self.attackCD, notReady);
    }

    --self.aggroCD;
    const Real across = abs(player().x - self.x);
    if (facesPlayer(self)) {
        // Held at 60 while it faces her. Once she is behind it and more than 64 across, the wait
        // is cut to 1; nearer than that, it is left as it was.
        self.turnaroundTime = patience;
        // This comes on top of what the free state takes off.
        if (across <= eagerRange) --self.attackCD;
    } else {
        atLeast(self.attackCD, notReady);
        if (across > blindSpot) self.turnaroundTime = 1;
    }
}

}  // namespace

void keepOwnDepth(class_attackable& self) {
    self.layerAbovePlayer = false;
    self.depth = self.ogDepth;
}

void setUpFixture(class_attackable& self) {
    setWeight(self, 0);
    setGravity(self, 0);
    self.walkSpeed = 0;
    self.moveScript = {};
}

// Needs the health bar to exist already, as it writes to it.
void showMinibossBar(class_attackable& self) {
    self.phase = BOSS_PHASE_PINCH;
    self.hpBar->bossBar = true;
    self.hpBar->boss = self;
}

// The order matters: an enemy that is not set up yet never reaches enemyFreezeCheck.
bool enemyMustWait(class_attackable& self) { return !self.init || enemyFreezeCheck(self) || !any<oPlayer>(); }

bool everyNthFrame(int n) { return game().frames % n == 0; }

int sideOfPlayer(const Instance& self) { return sign(player().x - self.x); }

void facePlayer(class_attackable& self) {
    // A side of 0 is skipped, as a facingDir of 0 would wipe out each product it is used in.
    if (const int side = sideOfPlayer(self)) self.facingDir = side;
}

Real gapToPlayer(const Instance& self) { return gapBetween(self, player()); }

Real directionToPlayer(const Instance& self) { return directionBetween(self, player()); }

void notePlayer(class_attackable& self) {
    self.playerX = player().x;
    self.playerY = player().y;
    self.playerDist = gapToPlayer(self);
}

bool playerInSight(class_attackable& self) {
    return LineOfSight(self, player(), self.aggroRange, directionToPlayer(self));
}

void watchForPlayer(class_attackable& self, Real eagerRange) {
    if (self.state == ENEMY_STATE_FREE && any<oPlayer>()) {
        lookForPlayer(self);
        trackPlayer(self, eagerRange);
    }
    if (self.state != ENEMY_STATE_ATTACK && self.seesPlayer) countDown(self.aggroCD);
}

void showAttackSprite(class_attackable& self, Sprite sprite, Real frame) {
    self.sprite = self.attackSprite = sprite;
    self.animFrame = frame;
}

void showActionSprite(class_attackable& self, Sprite sprite, Real frame) {
    self.sprite = self.actionSprite = sprite;
    self.animFrame = frame;
}

// Can be called on every frame: while the sprite stays up, later calls change nothing and the
// clock runs on.
bool startAttackAnimation(class_attackable& self, Sprite sprite) {
    if (self.sprite == sprite) return false;
    showAttackSprite(self, sprite);
    self.animSpeed = 1;
    self.elapsedATKFrames = 0;
    return true;
}

bool attackAnimationEnded(const class_attackable& self) {
    // The sprite test keeps the end of some other animation from ending the attack.
    return self.sprite == self.attackSprite && animation_end(self);
}

void kickUpDust(const class_attackable& self, int direction) {
    createEffect(self.x, self.box().bottom, self.depth + 1, sDashPuff, {.scaleX = direction});
}

oEnemyHitbox& armBlow(class_attackable& self, const Blow& blow) {
    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, blow.hitMask, blow.knockback, blow.hazardBox, blow.deflectDamage);
    hitbox.activeFrame = blow.activeFrame;
    // The default of 0 makes it live at once; a later activeFrame starts it off harmless.
    hitbox.active = blow.activeFrame <= 0;
    if (blow.parryMask) {
        CreateEnemyParryZone(self, blow.parryMask, blow.hazardBox, blow.parryArmor, blow.parrySparkX * self.facingDir,
                             blow.parrySparkY);
    }
    return hitbox;
}

void endAttack(class_attackable& self) {
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

void endAction(class_attackable& self) {
    self.state = ENEMY_STATE_FREE;
    self.actionCD = self.maxActionCD;
}

void endAttackAndRest(class_attackable& self, Real cooldown) {
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    self.attackCD = cooldown;
    // A cooldown of 60 gives a preparation of 30.
    self.attackPrep = cooldown / 2;
    self.restFrames = shortRest;
    self.grav = self.baseGrav;
    self.superArmor = 0;
    self.flashTime = 0;
}

void handOver(class_attackable& self, EnemyScript next) {
    self.attackScript = next;
    self.elapsedATKFrames = 0;
}

}  // namespace qp
