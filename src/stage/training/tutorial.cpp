/*
 * Watches whether the player does what a lesson asks, and opens the way when she has. The parry
 * dummy, the crates and the boost rings report through completeObjective, and the door looks for
 * nothing but a zoneObjective over it, so tasks and doors do not know of each other. Crates and
 * rings are done as a group, whereas the dummy needs a single parry. The arrow only lights up and
 * completes nothing.
 */
#include "stage/training/tutorial.h"

#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "art/stage/training.h"
#include "core/core.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/reactions.h"
#include "enemies/step.h"
#include "player/player.h"
#include "sound/common.h"
#include "sound/stage.h"
#include "stage/pits.h"
#include "stage/props/crate.h"
#include "stage/shutter.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

// A hologram that swings for ever, waiting to be parried.
struct oParryTut : class_enemy {
    static constexpr Real firstParryArmor = 20, laterParryArmor = 50;

    oParryTut() {
        sprite = sParryDummy;
        mask = dashHB;
    }

    void create() override {
        class_enemy::create();
        facingDir = horzDir = -1;
        scaleX = -1;
        animSpeed = 0.4;
        HP = maxHP = 1000;
        grav = baseGrav = walkSpeed = weight = baseKnockback = 0;
        breakResist = baseResist = 0.4;
        deadOverride = true;
        deadInst = {};
        keepSwinging();
        raiseParryZone(firstParryArmor);
    }

    void step() override {
        // The common enemy step is not called, so whatever the dummy needs to keep swinging is
        // renewed here.
        if (enemyFreezeCheck(*this)) return;
        keepSwinging();
        // A zone that has gone is raised again with the first armour, so the higher value lasts
        // only as long as the zone made after a parry.
        if (!parryZone) raiseParryZone(firstParryArmor);
        parryZone->x = x;
        parryZone->y = y;
        // The zone has to share the swing's frame as well as its place, or the two would drift
        // apart.
        parryZone->animFrame = animFrame;
        // Reading the flag also clears it, so that one parry is answered once.
        if (!std::exchange(parriedThisFrame, false)) return;

        animFrame = 0;
        if (oPlayer* pyxa = first<oPlayer>()) pyxa->rezPercent = 0;
        raiseParryZone(laterParryArmor);
        completeObjective(*this);
    }

    void draw() override {
        opacity = 0.75;
        shadeOverlay(*this, {0, 1, 1, 1}, 0.6);
    }
    void drawScreen() override {}

    void keepSwinging() {
        // These are set anew in every step that is not frozen, so nothing a hit does to them can
        // wear the dummy down or stop its attack.
        state = ENEMY_STATE_ATTACK;
        attackScript = {};
        breakPercent = weight = 0;
        HP = maxHP;
        damageTaken = 0.1;
        intangible = false;
    }

    void raiseParryZone(Real armor) { CreateEnemyParryZone(*this, dashHB, false, armor).staticBox = true; }
};

// Lights up when she touches it.
struct oTutArrow : class_active {
    bool active = false;

    oTutArrow() { sprite = sTutArrow; }

    void step() override {
        // Nothing clears active, so the sound comes once however often she returns.
        if (active || !touching<oPlayer>(*this)) return;
        active = true;
        animFrame = 1;
        restartSound(snObjPing);
    }
};

// Stays shut for as long as an objective overlaps it.
struct oTutDoor : class_attackable {
    oTutDoor() {
        sprite = sTutGate;
        animSpeed = 0;
        deactiveOverride = true;
    }

    void create() override {
        class_attackable::create();
        destroy(hpBar);
        intangible = true;
    }

    void step() override {
        // The door asks again in each step. With no objective over it, it starts to open at once,
        // and if one overlapped it halfway it would jump back to the shut frame. It removes itself
        // when wide open.
        solid = touching<zoneObjective>(*this);
        if (solid) {
            animFrame = 0;
        } else if (isWideOpen(*this)) {
            destroy(*this);
        } else {
            slideOpen(*this);
        }
    }

    void draw() override { drawSelf(*this); }
};

// The values are used as frame numbers of the crate's sprite, so their order matters.
enum CrateLook { idle, hitWrongly, finished };

bool isAimedRightly(const oTutCrate& self, const oPlayer& pyxa) {
    // The attack becomes a unit step, with y growing downwards. A side attack facing left gives
    // (-1, 0), and a downward one gives (0, 1), which is what a crate asks for by default. Any
    // other direction, such as a maxed-out attack, gives (0, 0) and fits no crate that has an
    // arrow.
    const int aimX = pyxa.attackDirection == ATTACK_DIR_SIDE ? pyxa.facingDir : 0;
    const int aimY = (pyxa.attackDirection == ATTACK_DIR_DOWN) - (pyxa.attackDirection == ATTACK_DIR_UP);
    return aimX == self.attackDirX && aimY == self.attackDirY;
}

void judgeHit(oTutCrate& self) {
    keepKnockbackToOneAxis(self);
    const oPlayer* pyxa = first<oPlayer>();
    self.active = pyxa && isAimedRightly(self, *pyxa);
    self.animFrame = static_cast<int>(self.active ? finished : hitWrongly);
    if (self.active) {
        playSound(snObjPing);
        // A rightly hit crate stays where it is and can no longer be struck, while a wrongly hit
        // one keeps its knockback along one axis and returns to idle after the hit state.
        self.flashTime = self.knockbackX = self.knockbackY = 0;
        self.intangible = true;
    }
    EnemyState_Hit(self, 0, self.knockbackX, self.knockbackY);
}

template <class Task>
bool allAre(bool Task::*done) {
    // With none in the room this would be true, but it is asked only by a task that is itself
    // done.
    for (const Task& task : each<Task>()) {
        if (!(task.*done)) return false;
    }
    return true;
}

bool dashesAlong(const oTutBoost& self, const oPlayer& pyxa) {
    // The late part of the recovery count still passes for a dash, so that she may touch the ring
    // just after the dash state ends. Only the signs are compared, and the ring works one way:
    // unturned, it wants a dash to the right.
    const bool dashing = pyxa.state == PLAYER_STATE_DASH || pyxa.recoveryFrames > 3;
    return dashing && pyxa.dashDirX == sign(alongX(1, self.rotation)) &&
           pyxa.dashDirY == sign(alongY(1, self.rotation));
}

// Through it since its last look, which a dash that starts right beside it does in a single stride. A longer way
// than any stride is from before it was put to sleep off screen, and proves nothing.
bool wentThrough(const oTutBoost& self, const oPlayer& pyxa) {
    constexpr Real longestStride = 160;
    if (!self.herLastSpot) return false;
    const auto [fromX, fromY] = *self.herLastSpot;
    if (distanceBetween(fromX, fromY, pyxa.x, pyxa.y) > longestStride) return false;
    return overlaps(Probe::line(fromX, fromY, pyxa.x, pyxa.y), self);
}

void lightUp(oTutBoost& self) {
    // The burst starts about 10.7 behind the centre, against the way the ring is turned.
    constexpr Real burstOffset = -32.0 / 3;
    createEffect(self.x + alongX(burstOffset, self.rotation), self.y + alongY(burstOffset, self.rotation),
                 self.depth - 1, sBoostBurst, {.scale = 3, .rotation = self.rotation});
    stopSound(snDash);
    restartSound(snBoost);
    playSound(snObjPing);
    self.lit = true;
}

}  // namespace

oTutCrate::oTutCrate() {
    sprite = sTutCrate;
    deactiveOverride = true;
}

void oTutCrate::create() {
    class_attackable::create();
    destroy(hpBar);
}

void oTutCrate::step() {
    // Leaving before the flag is read keeps a hit for the first step after the hitstop.
    if (inHitstop()) return;
    HP = 500;
    rotation = directionOf(attackDirX, attackDirY);

    // The exchange must stand first: behind the state test it could be skipped, and the flag would
    // count as a new hit later.
    const bool hit = std::exchange(hitThisFrame, false) || state == ENEMY_STATE_HIT;
    if (!active && hit) {
        judgeHit(*this);
    } else if (!active) {
        animFrame = static_cast<int>(idle);
        intangible = false;
    }
    if (active && allAre(&oTutCrate::active)) completeObjective(*this);
}

void oTutCrate::draw() {
    countDown(flashTime);
    drawSelf(*this);
}

oTutBoost::oTutBoost() { sprite = sTutBoost; }

void oTutBoost::step() {
    if (gameIsPaused() || !any<oPlayer>()) return;
    sprite = lit ? sTutBoost_lit : sTutBoost;

    oPlayer& pyxa = *first<oPlayer>();
    // This needs the spot from the step before, so it must come ahead of the line that overwrites
    // it.
    const bool touched = touching<oPlayer>(*this), through = touched || wentThrough(*this, pyxa);
    herLastSpot = {pyxa.x, pyxa.y};
    // A lit ring no longer throws her back, so she can walk through it freely.
    if (!lit && touched && pyxa.state != PLAYER_STATE_DASH) rebuffPlayer(pyxa);
    if (!lit && through && dashesAlong(*this, pyxa)) lightUp(*this);
    if (lit && allAre(&oTutBoost::lit)) completeObjective(*this);
}

REGISTER_KIND(oParryTut);
REGISTER_KIND(oTutArrow);
REGISTER_KIND(oTutDoor);
REGISTER_KIND(oTutCrate);
REGISTER_KIND(oTutBoost);

}  // namespace qp
