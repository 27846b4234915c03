/*
 * Sets up a boss whose health is refilled every running step, so that a count of blows is his only
 * progress. The common enemy and boss setup runs first in create, because the lines after it
 * override its values. In step, countBlows consumes the hit flag, and once the count reaches
 * patience in phase one, handOver starts the cutscene. While he is hidden or play is halted, no
 * blow is counted.
 */
#include "rivals/soma/genevict.h"

#include "art/rivals/soma/genevict.h"
#include "core/globals.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/moves.h"
#include "enemies/step.h"
#include "gimmicks/gimmick.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

constexpr Real never = 59'999'999'940;

void hide(oGenevict& self) {
    self.visible = false;
    self.opacity = 0;
    self.intangible = true;
    self.solid = false;
}

// A blow in the hyper form counts for thirty more, so one is enough.
void countBlows(oGenevict& self) {
    constexpr int hyperBonus = oGenevict::patience;
    // Reading the flag also clears it, so a blow is not counted again next step, and several
    // within one step count as one. From zero, a hyper blow makes 31, past the 30 needed.
    if (!std::exchange(self.hitThisFrame, false)) return;
    self.hitsTaken += 1 + (PlayerIsHyper() ? hyperBonus : 0);
}

void handOver(oGenevict& self) {
    constexpr Real pause = 5;
    // Leaving phase one is what stops step from calling this again, since the count stays at or
    // above patience.
    self.phase = BOSS_PHASE_TWO;
    CUT_PD4_B2();
    globals().hitstopFrames = pause;
}

}  // namespace

oGenevict::oGenevict() { sprite = sGenevict; }

void oGenevict::create() {
    class_enemy::create();
    BossInit(*this);
    destroy(hpBar);
    name = "GENEVICT";
    description = "The Absolute Wall";
    setHealth(*this, 9'999'999'999);
    hitsTaken = 0;
    phase = BOSS_PHASE_ONE;
    invisOverride = false;
    ultimateIntangible = true;
    weight = baseKnockback = 0;
    breakResist = maxStunTime = 0;
    damageTaken = 1;
    setArmor(*this, 10);
    maxAttackCD = attackCD = maxActionCD = actionCD = never;
    maxDodgeCD = dodgeCD = 10 * never;
    dodgeCDOverride = true;
    moveScript = actionScript = attackScript = {};
    walkSpeed = 0;
    aggroRange = 3200;
    hazardImmune = true;
    countsToScore = false;
    introPortraitSprite = {};
    showFlashing = false;
    iFrames = 0;
    setEnemyArenaCoords(*this, 60560, 61104, 60832, 8224, 7904, 8080);
    SetEnemySprites(*this, {.resting = sGenevict});
    deadInst = {};
    deadOverride = true;
    maxBoomTimer = boomTimer = 60;
    boomScript = {};
}

// He runs no enemy step: nothing moves him, and nothing he does could hurt.
void oGenevict::step() {
    scaleX = facingDir * size;  // no enemy step turns him
    if (invisOverride) return hide(*this);
    visible = true;
    opacity = 1;
    if (gameIsPaused() || enemyFreezeCheck(*this) || cutscene().cutsceneActive) return;

    HP = maxHP;
    breakPercent = 0;
    // Restored only past the checks above, so after hiding he stays untouchable until play runs.
    intangible = false;
    countBlows(*this);
    if (phase == BOSS_PHASE_ONE && hitsTaken >= patience) handOver(*this);
}

REGISTER_KIND(oGenevict);

}  // namespace qp
