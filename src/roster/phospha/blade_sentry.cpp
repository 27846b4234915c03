/*
 * Hangs in place and drops a saw when the player comes into the area beneath it. The cooldown is
 * held above zero, so step() itself starts the attack by setting the state. The script then goes
 * through opening, dropping and reloading, and ends the attack, after which step() may start
 * another at once if she is still there.
 */
#include "art/roster/phospha/blade_sentry.h"

#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/roster/districts.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Opens, drops a saw, and takes its time over the next one.
void EATK_SawSentry(class_enemy& self) {
    // Frames 1 to 20 match no branch below, which leaves the opening clip to play. The saw falls
    // on 21, and the shot clip is then held on its last frame until 75.
    constexpr int dropFrame = 21, reloadFrame = 75, endFrame = 85;
    constexpr Real sawSpeed = 22;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sSentryP_open);
        playSound(snDRLAggro2, {.pitch = 1.5});
    } else if (t == dropFrame) {
        showAttackSprite(self, sSentryP_shot);
        // The saw falls straight down from the lower edge, and contact does not destroy it.
        ShootBullet_NoCollide(self, self.x, self.box().bottom, sSawBullet, 270, sawSpeed, 1).destroyOnContact = false;
        playSound(snBaseShot);
        playSound(snDRLJump, {.pitch = 0.95});
    } else if (t > dropFrame && t < reloadFrame) {
        holdLastFrame(self);
    } else if (t == reloadFrame) {
        showAttackSprite(self, sSentryP_reload);
    } else if (t == endFrame) {
        endAttack(self);
    }
}

// She must be lower than the sentry, closer than aggroRange, and within 160 of either side of its
// box. A box from 100 to 164 thus covers -60 to 324.
bool playerPassesBelow(const class_enemy& self) {
    constexpr Real reach = 160;
    const Box box = self.box();
    return objectOnscreen(self) && gapToPlayer(self) < self.aggroRange && player().y > self.y &&
           player().x >= box.left - reach && player().x <= box.right + reach;
}

}  // namespace

// A flower that hangs in the air and drops saws on whoever passes below.
struct oEnemySentryP : class_enemy {
    oEnemySentryP() { sprite = sSentryP_idle; }

    void create() override {
        class_enemy::create();
        name = "BladeSentry";
        keepOwnDepth(*this);
        setHealth(*this, 5);
        setArmor(*this, 0);
        setWeight(*this, 0);
        setGravity(*this, 0);
        setAttackCooldown(*this, 45);
        setHitLook(*this, sSentryP_hit);
        damageTaken = 1.5;
        maxStunTime = 105;
        aggroRange = 480;
        attackScript = EATK_SawSentry;
    }

    void step() override {
        if (enemyMustWait(*this)) return;

        atLeast(attackCD, 2);  // where she is decides, never the cooldown
        if (state != ENEMY_STATE_ATTACK && playerPassesBelow(*this)) {
            // The frame count must go back to 0, as the script opens only on frame 0 and a
            // leftover count would skip that.
            attackCD = elapsedATKFrames = 0;
            state = ENEMY_STATE_ATTACK;
        }
        class_enemy::step();
    }
};
REGISTER_KIND(oEnemySentryP, {.shownAs = "Blade Sentry", .district = Room::groundH, .trainingEnemy = 3});

}  // namespace qp
