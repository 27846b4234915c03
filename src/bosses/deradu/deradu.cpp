// Her first form decides and reacts here; its moves are in blink.cpp and charges.cpp.
#include "bosses/deradu/deradu.h"

#include "art/bosses/deradu/deradu.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void chooseAttack(oDeraduP0& self) {
    const auto draw = [] { return choose<EnemyScript>({FRA0_ATK_ExplosionWall, FRA0_ATK_ExplosionWheel}); };
    chooseAttackNotThriceRunning(self, draw);
}

// Outside the free state the centre of the bob is moved along with her. When she is free again she
// floats from where she now is, not from where she last hovered.
void bobOrFollow(oDeraduP0& self) {
    if (self.state == ENEMY_STATE_FREE) {
        self.facingDir = self.x <= self.arenaMidX ? 1 : -1;
        ObjectFloat(self, 60, 32);
        ObjectFloatX(self, 15, 64);
    } else {
        self.floatX = self.x;
        self.floatY = self.y;
    }
}

void breathe(oDeraduP0& self) {
    // Width and height swell in opposition, 1.05 against 0.95 at the peak, over a cycle of about
    // 75 frames.
    const Real swell = 0.05 * sin(game().frames / 12.0);
    self.xSize = 1 + swell;
    self.ySize = 1 - swell;
    self.scaleX *= self.xSize;
    self.scaleY *= self.ySize;
}

}  // namespace

oDeraduP0::oDeraduP0() { sprite = sDeraduP0_idle; }

void oDeraduP0::create() {
    class_enemy::create();
    const int placedDepth = depth;
    ogDepth = placedDepth;
    BossInit(*this);
    depth = ogDepth = placedDepth;

    name = "DERADU";
    description = "Director of Research";
    introPortraitSprite = sDeraduP0_idle;
    ignoreCollision = true;
    breakMaxExposeTime = 240;
    damageTaken = 1;
    deadOverride = true;
    // Her lab in the heart of the Seed; a room that has her fight elsewhere gives her box in its settings.
    setEnemyArenaCoords(*this, 60672, 61616, 61120, 2240, 1728, 1952);
    SetEnemySprites(*this, {.resting = sDeraduP0_idle});
    setHealth(*this, 90);
    bossArenaActive = false;
    giveBossBar(*this);
    attackSprite = restingSprite;
    state = ENEMY_STATE_FREE;
    setWeight(*this, 0);
    baseResist = breakResist = 0;
    setArmor(*this, 150);
    setGravity(*this, 0);
    setAttackCooldown(*this, 120);
    setActionCooldown(*this, 60);
    armKOSequence(*this, 120, majorBossBoom);
    actionScript = FRA0_ACT_Intro;
    attackScript = moveScript = {};
    boomScript = FRA_KO_P0;
    walkSpeed = 0;
    breakForceExposed = breakExposed = true;
    repeatAttacks = 0;
    // She is free from her first step, so the bob needs its centre before then.
    floatX = x;
    floatY = y;
    xSize = ySize = 1;
}

void oDeraduP0::step() {
    if (gameIsPaused() || !deraduArenaGate(*this, arenaWidened)) return;
    DeraduStep0(*this);
}

REGISTER_KIND(oDeraduP0);

void keepNearBox(class_attackable& self) {
    constexpr Real reach = 640;
    // She may leave her box by up to 640 on a side. For the brute, whose left side is 63104, x
    // stops at 62464, which leaves room for the dash to run out.
    self.x = clamp(self.x, self.arenaLeft - reach, self.arenaRight + reach);
    self.y = clamp(self.y, self.arenaTopY - reach, self.arenaGroundY + reach);
}

// Holds a form back until its arena is active. Once that has been seen it is not tested again, so
// she goes on fighting even if the test would later fail.
bool deraduArenaGate(class_attackable& self, bool& widened, Real widening) {
    if (!self.bossArenaActive) {
        self.bossArenaActive = inActiveArena(self);
        if (!self.bossArenaActive) return false;
    }
    // The flag is set on the first pass whether or not an arena is found. Without it the scale
    // would be multiplied again on each frame.
    if (!std::exchange(widened, true)) {
        if (oArena* arena = arenaOf(self)) arena->scaleX *= widening;
    }
    self.deactiveOverride = true;
    return true;
}

void DeraduStep0(oDeraduP0& self) {
    if (gameIsPaused() || !any<oPlayer>() || enemyFreezeCheck(self)) return;
    keepNearBox(self);
    self.playerX = player().x;
    self.playerY = player().y;
    self.hazardImmune = self.ignoreCollision = true;
    runIFrames(self);

    if (self.state != ENEMY_STATE_DEAD) {
        // No trail is left while she is fully transparent, so it does not give her place away.
        if (self.opacity > 0 && everyNthFrame(3)) createTrail(self, Shader::overlay(tints::cyan, 1), 8, 0, -20);
        bobOrFollow(self);
        if (self.state == ENEMY_STATE_FREE && attackIsDue(self)) chooseAttack(self);
        EnemyStep(self);
    }
    if (self.opacity > 0) breathe(self);
    // Checked after EnemyStep, so health that runs out during the step counts on the same frame.
    // From then on the block above is skipped and only the boom timer goes on.
    if (self.HP <= 0 || self.state == ENEMY_STATE_DEAD) {
        constexpr Real forGood = 99'999;
        self.intangible = true;
        self.iFrames = forGood;
        self.state = ENEMY_STATE_DEAD;
        if (self.boomTimer > 0) bossBoomTimer(self);
    }
}

}  // namespace qp
