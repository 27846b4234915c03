// The orb runs on the plain enemy step, with a few lines of its own in front of it. It waits for no arena (its bar
// waits for one), has no KO sequence and goes down as any enemy does.
#include "bosses/zaderode/orb.h"

#include "art/bosses/cloud_orb.h"
#include "art/bosses/zaderode.h"
#include "art/roster/shots.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "gimmicks/zones/wind.h"
#include "sound/bosses/revor.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Its box, which its fight is laid round.
constexpr Real boxLeft = 50752, boxRight = 51200, boxFloor = 1824, boxTop = 1568;

// However it is pushed, it stays within its box, and a little below it.
constexpr Real sideMargin = 32, topMargin = 32, floorMargin = 64;

}  // namespace

oCloudBossOrb::oCloudBossOrb() { sprite = sCloudOrb; }

// Sets the fight up by hand, since the orb has no arena to take its measures from. The order
// matters at the end: the corners are read from the arena fields, and the first target is read
// from the corners.
void oCloudBossOrb::create() {
    class_enemy::create();
    type = ENEMY_TYPE_BOSS;
    name = "ZADERODE";
    description = "Aerial Defense";
    setHealth(*this, 110);
    size = 1;
    // A turn time this long keeps it from turning round in practice.
    turnaroundTime = maxTurnTime = 999999999;
    maxStunTime = 60;
    setGravity(*this, 0);
    setWeight(*this, 0);
    attackDamage = 0;
    shakeCoeff = 0.25;
    setArmor(*this, 50);
    breakResist = 0.5;
    breakExposed = breakForceExposed = ignoreCollision = true;
    aggroRange = 1024;
    SetEnemySprites(*this, {.resting = sCloudOrb, .hit = sCloudOrb_KO, .ko = {sCloudOrb_KO}});
    setAttackCooldown(*this, 90);
    attackScript = CLDORB_ATK_Elec;
    walkSpeed = 5;
    moveScript = EMOV_CloudOrbBoss;

    // The box is 448 wide and 256 high, with its middle at 50976, 1696.
    setEnemyArenaCoords(*this, boxLeft, boxRight, (boxLeft + boxRight) / 2, boxFloor, boxTop, (boxFloor + boxTop) / 2);
    cloudPosArray = {
        {{arenaLeft, arenaTopY}, {arenaLeft, arenaGroundY}, {arenaRight, arenaGroundY}, {arenaRight, arenaTopY}}};
    aimAtCorner(0);
    cloudPosChanges = 0;
    showMinibossBar(*this);
}

// Sets the index and the target together, so that the next corner is counted from the one it is
// really headed for.
void oCloudBossOrb::aimAtCorner(int index) {
    posIdx = index;
    xTo = cloudPosArray[index].x;
    yTo = cloudPosArray[index].y;
}

void oCloudBossOrb::step() {
    if (enemyMustWait(*this)) return;

    // Its choice stands until the cooldown is spent: the last draw before the start is the attack.
    if (state != ENEMY_STATE_ATTACK) {
        // Cleared on each frame outside an attack, so the race in CLDORB_ATK_Elec() starts
        // counting at 0 and corners passed while gliding do not shorten it.
        cloudPosChanges = 0;
        if (attackCD <= 2) attackScript = Chance(0.5) ? EnemyScript(CLDORB_ATK_Elec) : EnemyScript(CLDORB_ATK_Shoot);
    }
    // With the margins it is held to 50720 to 51232 across and 1536 to 1888 down. This comes
    // before the enemy step, so a push made during that step is corrected on the next frame.
    x = clamp(x, arenaLeft - sideMargin, arenaRight + sideMargin);
    y = clamp(y, arenaTopY - topMargin, arenaGroundY + floorMargin);
    class_enemy::step();
}

// The running section that it fights in ends with it.
void oCloudBossOrb::onDestroy() {
    class_enemy::onDestroy();
    // Only the runs that cover the point where it went down are ended; others elsewhere stay.
    for (oForceRun* run : allTouching<oForceRun>(Probe::point(x, y))) destroy(*run);
}

REGISTER_KIND(oCloudBossOrb, {.shownAs = "ZADERODE"});

void EMOV_CloudOrbBoss(oCloudBossOrb& self) {
    if (self.restFrames > 0) return;
    self.addlX = self.addlY = self.grav = 0;
    // The snap distance is one and a half steps, so it cannot step over the corner and swing about
    // it. It grows with the speed: 7.5 pixels at 5, and 25.5 at the race's 17.
    const Real snap = 1.5 * self.walkSpeed;
    const auto closeIn = [&](Real& at, Real& speed, Real to) {
        if (abs(to - at) <= snap) {
            at = to;
            speed = 0;
            return true;
        }
        speed = self.walkSpeed * sign(to - at);
        return false;
    };
    // Both axes are worked out before either result is tested. Joined in one condition, the second
    // call would be skipped while the first axis is still under way, and its speed would go stale.
    const bool thereAcross = closeIn(self.x, self.velX, self.xTo);
    const bool thereDown = closeIn(self.y, self.velY, self.yTo);
    if (!thereAcross || !thereDown) return;
    ++self.cloudPosChanges;
    // The index wraps from 3 to 0. Neighbouring corners share one coordinate, so after the first
    // corner it runs along the box's edges.
    self.aimAtCorner((self.posIdx + 1) % static_cast<int>(self.cloudPosArray.size()));
}

void CLDORB_ATK_Elec(oCloudBossOrb& self) {
    constexpr int chargeFrame = 30, strikeFrame = 60, cornersToRace = 5;
    constexpr Real raceSpeed = 17, deflectDamage = 20;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        self.velX = self.velY = self.addlX = self.addlY = 0;
        playSound(snAEGPunchPrep);
        showAttackSprite(self, sCloudOrb_charge);
        createEffect(self.x, self.y, self.depth - 10, sChargeGlint, {.follow = self, .scale = 2});
    }
    if (t == chargeFrame) {
        screenShake(10, 5, 90);
        showAttackSprite(self, sCloudOrb_elec);
        createEffect(self.x, self.y, self.depth - 10, sCloudOrb_flash, {.follow = self, .scale = 2});
        playSound(snAEGThunder);
    }
    if (t == strikeFrame) {
        playSound(snKBWoosh);
        // The body does no damage of its own, so this hitbox is what hurts during the race. It has
        // to be cleared when the race ends.
        CreateEnemyHitbox(self, self.sprite, 1, true, deflectDamage);
    }
    if (t < strikeFrame) return;

    const Real ownSpeed = self.walkSpeed;
    // EMOV_CloudOrbBoss() takes its speed from `walkSpeed`, so that is lent the race speed for one
    // call and put back at once. The free glide then keeps its own pace.
    self.walkSpeed = raceSpeed;
    EMOV_CloudOrbBoss(self);
    self.walkSpeed = ownSpeed;
    if (toInt(t) % 3 == 0) leaveAfterimage(self, tints::yellow, 10);
    // The corner it was already headed for counts as the first. Headed for corner 1, it passes 1,
    // 2, 3 and 0 and stops at 1 again, one full round later.
    if (self.cloudPosChanges >= cornersToRace) {
        self.state = ENEMY_STATE_FREE;
        clearEnemyHitboxes(self);
    }
}

void CLDORB_ATK_Shoot(oCloudBossOrb& self) {
    constexpr int aimFrames = 45, endFrame = 60;
    constexpr Real speed = 14, bulletSize = 1;
    const Real t = self.elapsedATKFrames;
    oPlayer& pyxa = player();

    if (t == 0) {
        self.velX = self.velY = self.addlX = self.addlY = 0;
        playSound(snBASMissileLock);
        createEffect(pyxa.x, pyxa.y, self.depth - 10, sTargetMark, {.follow = pyxa});
        showAttackSprite(self, sCloudOrb_charge);
        // Both rates divide 45 and 60, so the first shot falls on frame 45 and the last on frame
        // 60. A rate of 3 gives 45, 48, 51, 54, 57 and 60; a rate of 5 gives 45, 50, 55 and 60.
        self.shotRate = self.lowHP() ? 5 : 3;
        self.shotDuration = 15;
    }
    // The last aim is taken on frame 44 and holds for the whole stream.
    if (t < aimFrames) self.shotAngle = directionToPlayer(self);
    if (t >= aimFrames && toInt(t) % toInt(self.shotRate) == 0) {
        restartSound(snBASShot);
        ShootBullet_NoCollide(self, self.x, self.y, sCloudBullet, self.shotAngle, speed, bulletSize, pyxa.depth);
    }
    if (t >= endFrame) self.state = ENEMY_STATE_FREE;
}

}  // namespace qp
