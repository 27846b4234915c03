// The hyper form's counters. She marks her targets, vanishes while the world stands still, and reappears with one last
// blow on each of them.
#include "bosses/zevuv/manifest.h"
#include "combat/move_kit.h"
#include "combat/specials/alt_breaker.h"
#include "rivals/ally.h"
#include "roster/street/turrets/bubble_machine.h"

namespace qp {
namespace {

constexpr int strikeFrame = 20, reappearFrame = 95;

void holdTheWorld(Player& self) {
    self.attackDirection = ATTACK_DIR_NEUTRAL;
    self.cancelOverride = self.dashCounter = true;
    self.hyperNodeTick = false;
    atLeast(self.noControlFrames, 3);
    raiseHitstop(10);
    PlayerFreeze();
}

// A tenth more than the widest usual view.
Probe counterReach() {
    constexpr Real halfWidth = 704, halfHeight = 396;
    const oCamera& eye = camera();
    return Probe::rect(eye.x - halfWidth, eye.y - halfHeight, eye.x + halfWidth, eye.y + halfHeight);
}

bool isVulnerable(const class_attackable& target) {
    return canBeStruck(target) && target.damageTaken > 0 && target.timestopVuln;
}

template <class Kind, class Test>
void markTargets(Player& self, Test qualifies) {
    for (Kind* target : allTouching<Kind>(counterReach())) {
        if (qualifies(*target)) self.exCounterEnemiesHit.push_back(target);
    }
}

template <class Kind, class Test>
void vanish(Player& self, Test qualifies) {
    showMoveSprite(self, player_anim_vanishEX);
    self.exCounterEnemiesHit.clear();
    markTargets<Kind>(self, qualifies);
    markTargets<class_hazard>(self,
                              [](auto& hazard) { return isVulnerable(hazard) && hazard.hyperHazardTimestopVuln; });
    playSound(snINDStep);
}

void stayVanished(Player& self) {
    if (self.sprite == player_anim_vanishEX) holdLastPose(self);
}

// A target with no more than `lingerHP` left hangs in the air for a while when it is beaten.
void strikeMarked(Player& self, const Strike& strike, Sound sound, Real lingerHP) {
    constexpr int lingerFrames = 20;

    self.attackSound = sound;
    self.rezFactor = 1;
    for (const Ref<class_attackable>& target : self.exCounterEnemiesHit) {
        if (!target) continue;
        if (target->HP <= lingerHP) target->overkillTime = lingerFrames;
        BorrowedAttack(self, *target).strike(sHitMaskSmall, strike);
    }
}

void flurry(Player& self, const Strike& strike) {
    constexpr int period = 3;

    if (self.exCounterEnemiesHit.empty()) {
        self.elapsedATKFrames = reappearFrame - 1;
        return;
    }
    if ((self.elapsedATKFrames - strikeFrame) % period == 0) {
        clearEnemiesHit(self);
        screenShake(10, 10);
    }
    self.breakAttack = false;
    self.forceHSFrames = 0;
    const Sound sound = choose({snPunchLight, snPunchBreak, snPunchDeep, snPunchHard, snPunchHard2});
    strikeMarked(self, strike, sound, strike.damage);
}

// Returns whether it is time for the final blow.
bool reappear(Player& self, int endFrame) {
    const Real t = self.elapsedATKFrames;
    if (t == reappearFrame) {
        showMoveSprite(self, player_anim_reappearEX);
        playSound(snAEGPunch);
    }
    return t >= endFrame || (t > reappearFrame && animation_end(self));
}

void landFinalBlow(Player& self, const Strike& strike, Real lingerHP) {
    if (globals().hitstopFrames <= 10) globals().hitstopFrames = 1;
    if (!self.exCounterEnemiesHit.empty()) {
        clearEnemiesHit(self);
        self.breakAttack = true;
        self.forceHSFrames = computedHitstop;
        strikeMarked(self, strike, snCounterFinish, lingerHP);
        restartSound(snCounter2);
    }
    if (here().finaleLesson) breakBubbleMachines();
    self.exCounterEnemiesHit.clear();
    PlayerAttackReset(self);
}

}  // namespace

void EXATK_Counter(Player& self) {
    constexpr int endFrame = 125;
    const Strike jab{
        .damage = 5, .knockbackX = randomInt(-10, 10), .knockbackY = randomInt(-10, 10), .breakDamage = 10};
    const Real t = self.elapsedATKFrames;

    holdTheWorld(self);
    if (t == 0) vanish<class_enemy>(self, isVulnerable);
    stayVanished(self);
    if (t >= strikeFrame && t < reappearFrame) flurry(self, jab);
    if (reappear(self, endFrame)) landFinalBlow(self, {15, 10 * jab.knockbackX, 10 * jab.knockbackY, 20}, jab.damage);
}
NAME_SCRIPT(EXATK_Counter);

void EXATK_AltCounter(Player& self) {
    constexpr int endFrame = 140;
    constexpr Strike obliterate{.damage = 3e10, .knockbackX = 1e5, .knockbackY = 1e5, .breakDamage = 20};
    const Real t = self.elapsedATKFrames;

    holdTheWorld(self);
    self.timeStopped = true;
    if (t == 0) {
        pauseMusic();
        // The rift that she countered out of closes, even while her cut-in holds the world still.
        for (oZevuvFP2_Rift& rift : each<oZevuvFP2_Rift>()) {
            rift.duration = 0;
            rift.hitstopIgnore = true;
        }
        // Everything in view, but for those who fight on her side.
        vanish<class_attackable>(self,
                                 [](const Instance& target) { return target.visible && !is<class_ally>(target); });
    }
    stayVanished(self);
    if (t == strikeFrame) {
        spawn<oAltBreaker>(self.x, self.y);  // its hard stop holds this move until it is over
        showMoveSprite(self, sEXStrikePose);
    }
    if (reappear(self, endFrame)) {
        resumeMusic();
        landFinalBlow(self, obliterate, obliterate.damage);
    }
}
NAME_SCRIPT(EXATK_AltCounter);

}  // namespace qp
