// Zevuv's first arena in the sky: he decides and reacts here, and his moves only run. He floats at the right of the
// arena facing left, bobbing about where he was placed, and drifts back there between his moves.
#include "art/bosses/zevuv/final.h"
#include "art/bosses/zevuv/zevuv.h"
#include "bosses/arena_portals.h"
#include "bosses/kit.h"
#include "bosses/zevuv/final.h"
#include "bosses/zevuv/zevuv.h"
#include "combat/attack.h"
#include "core/audio/music.h"
#include "core/effects/screen.h"
#include "dialogue/cutscene.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/moves.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/hyper.h"
#include "sound/bosses/vavezirov.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "sound/gimmicks/machines.h"
#include "sound/progress.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

namespace qp {
namespace {

// The homeward pull between moves has half the rate of the two that his attacks use.
constexpr Glide homeward{.rate = 5, .minSpeed = 2, .snapDist = 4};
constexpr Glide brisk{.rate = 10, .minSpeed = 2, .snapDist = 4};
constexpr Glide toTheCharge{.rate = 10, .minSpeed = 2, .snapDist = 5};

// Grows or shrinks by a factor a frame, and stops at the limit.
void scaleToward(Real& size, Real factor, Real limit) {
    // The steps are factors, so they even out by ratio, and the step that overshoots lands on the
    // limit itself: 1.25 at 0.9 a frame towards 1 goes 1.125, 1.0125, then 1. A size of 0 cannot
    // grow this way, so callers set a starting size first.
    size *= factor;
    if ((factor > 1 && size > limit) || (factor < 1 && size < limit)) size = limit;
}

// Drawn afresh around the base each time, so the trembling never drifts. With a base of 0.05 and
// bounds of -0.1 and 0.1 the result runs from -0.05 to 0.15, and showAtSize leaves him undrawn at
// 0 or below, which makes him flicker.
void jitter(Real& size, Real base, Real low, Real high) { size = base + randomRange(low, high); }

// Takes the orbs by kind, listed or not, but leaves the handles in orbList. Those then come up
// empty until dropOrbList clears them, which is why users of the list test each handle.
void destroyOrbs() { destroyAll(kind<oZevuvFP1_Orb>); }

}  // namespace

void becomeSkyForm(class_enemy& self, BossRecord& record, Sprite look, Sprite hurt) {
    // Taken before create and BossInit and put back after them, so a depth set on the way does not
    // stick.
    const int placedDepth = self.depth;
    self.class_enemy::create();
    self.layerAbovePlayer = false;
    BossInit(self, record);
    self.depth = placedDepth;
    SetEnemySprites(
        self, {.resting = look, .mask = sZevuvFinalMask, .running = look, .jumping = look, .hit = hurt, .ko = {hurt}});
    self.name = "ZEVUV";
    self.description = "SYN-001";
    self.introPortraitSprite = ptZevuvIntro;
    self.stunTime = 0;
    self.breakResist = 0.025;
    self.breakExposed = self.breakForceExposed = true;
    self.superArmor = 99'999;
    self.weight = self.baseKnockback = 0;
    setGravity(self, 0);
    self.ignoreCollision = self.deadOverride = true;
    self.bossRushContinue = false;
    // A boss's KO sequence starts whole: its first frame stands still on the blow and counts the KO.
    self.boomTimer = self.maxBoomTimer;
    self.showFlashing = false;
    setAttackCooldown(self, 30);
    self.aggroRange = 3200;
    self.phase = BOSS_PHASE_ONE;
}

// This is true on one frame of a defeat: HLF1_ACT_KO, called next, gives him 1 health and the
// action state, so on the following frames neither test below holds and the KO goes on as an
// ordinary action.
bool goDownInTheSky(class_enemy& self) {
    if (self.HP <= 0) self.state = ENEMY_STATE_DEAD;
    if (self.state != ENEMY_STATE_DEAD) return false;
    self.majorBossBoom = true;
    self.maxBoomTimer = 1;
    // Cut to a single tick, so that the sequence is started here and the KO action does the rest.
    self.boomTimer = min(self.boomTimer, 1);
    if (self.boomTimer > 0) bossBoomTimer(self);
    return true;
}

void throwPlayerBack(oPlayer& pyxa) {
    PlayerDashReset(pyxa);
    PlayerFreeze();
    // If the recoil cannot start, she has still lost her dash and been stopped. Otherwise its
    // first frame is run right here, from frame 0 and with her facing right, towards him.
    if (!startGimmick(pyxa, EXGimmick_HyperRecoil)) return;
    pyxa.gimmickFrames = 0;
    pyxa.facingDir = pyxa.horzDir = pyxa.forceDir = 1;
    EXGimmick_HyperRecoil(pyxa);
}

void breakOffKOStill() {
    game().hideHUD = game().hudVisible;
    globals().hardStop = false;
}

void handBackPause() {
    game().canPause = true;
    game().pauseOverride = false;
}

// --- The controller ---

oZevuvFinalP1::oZevuvFinalP1() { sprite = sZevuvFinal; }

void oZevuvFinalP1::create() {
    becomeSkyForm(*this, *this, sZevuvFinal, sZevuvFinalHurt);
    koSprite = sZevuvFinalHurt;
    setHealth(*this, 1600);
    maxStunTime = 45;
    // This runs down only in his second half, and HLF1_ACT_Open shortens it to 5 on the way there.
    maxStrongAtkCD = strongAtkCD = 600;
    giveBossBar(*this);
    // HLF1_ACT_Intro sets cutsceneSkip as it ends, so when he is created again during the same
    // fight he is there at full size at once. His KO clears it again.
    if (!game().cutsceneSkip) {
        size = 0;
        state = ENEMY_STATE_ACTION;
        actionScript = HLF1_ACT_Intro;
        actionFrames = 0;
    }
}

// Safe to call with an empty list or with orbs already gone. Clearing hasOrbList stops placeRing
// until the next ring is made.
void oZevuvFinalP1::dropOrbList() {
    for (const Ref<oZevuvFP1_Orb>& orb : orbList) {
        if (orb) destroy(*orb);
    }
    orbList.clear();
    hasOrbList = false;
}

void oZevuvFinalP1::step() {
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;
    if (!arenaHasOpened(*this)) return;
    deactiveOverride = true;
    facingDir = -1;
    turnaroundTime = 9999;
    ZevuvFinalStepP1(*this);
}

namespace {

// Every orb of the list that is still there stands on the ring, spaced evenly from orb 0.
void placeRing(oZevuvFinalP1& self) {
    // A full turn shared by maxOrbs: 360 / 8 = 45, so the two must change together. The angle
    // comes from the place in the list, so a lost orb leaves a gap and the others stay put: with
    // orb 0 at 10 degrees, orb 3 stands at 145 whether or not orb 2 is there.
    constexpr Real spacing = 45;
    if (self.state != ENEMY_STATE_HIT && self.orbSpin) self.orbAng += self.spinRate;
    for (std::size_t i = 0; i < self.orbList.size(); ++i) {
        oZevuvFP1_Orb* orb = self.orbList[i].get();
        if (!orb) continue;
        const Real angle = self.orbAng + spacing * Real(i);
        orb->x = self.x + alongX(self.orbOffset, angle);
        orb->y = self.y + alongY(self.orbOffset, angle);
    }
}

void openUp(oZevuvFinalP1& self) {
    // The phase changes here, before the opening has played, so the half-health test in
    // reactAndRing cannot call this a second time.
    self.phase = BOSS_PHASE_TWO;
    self.state = ENEMY_STATE_ACTION;
    self.attackCD = self.maxAttackCD;
    self.actionFrames = 0;
    destroyOrbs();
    self.dropOrbList();
    self.actionScript = HLF1_ACT_Open;
}

void reactAndRing(oZevuvFinalP1& self) {
    // His own y is passed as the goal, so the glide moves him along x alone and does not fight the
    // bobbing. During an attack the move itself decides where he goes.
    if (self.state != ENEMY_STATE_ATTACK) EnemyGotoPosition(self, self.xStart, self.y, homeward);
    // The flag is taken and cleared in one go, so one hit throws her back at most once.
    if (std::exchange(self.hitThisFrame, false)) {
        oPlayer& pyxa = player();
        if (pyxa.state == PLAYER_STATE_DASH) throwPlayerBack(pyxa);
    }
    // Comes after the glide, so the ring is placed around where he stands now, not where he was a
    // frame ago.
    if (self.HP > 0 && self.hasOrbList) placeRing(self);

    // A hit can break off a move at any frame, so what the move left behind is undone here: a
    // shrunken size, the zero opacity and long invulnerability of the rain, and the ring's orbs.
    // Their empty handles stay in the list until the next ring or the opening clears it.
    if (self.state == ENEMY_STATE_HIT) {
        self.size = 1;
        self.iFrames = 0;
        self.intangible = false;
        self.weight = 0;
        self.opacity = 1;
        destroyOrbs();
        return;
    }
    // With 1600 health this holds from 800 down. A move under way is allowed to finish, with the
    // next attack held back meanwhile. Once he is free the opening comes first, because this runs
    // before ZevuvFinalStepP1 asks whether an attack is due.
    if (self.phase != BOSS_PHASE_TWO && self.HP <= self.maxHP / 2) {
        if (self.state == ENEMY_STATE_FREE) {
            openUp(self);
        } else {
            self.attackCD = self.maxAttackCD;
        }
    }
    // Worked out anew from iFrames on each frame that gets this far, so setting intangible alone
    // lasts no longer than a frame. A move that hides him has to give him iFrames as well.
    self.intangible = self.iFrames > 0;
    if (self.iFrames > 0) --self.iFrames;
}

// Shrunk to nothing he is not drawn, but his mask keeps a speck of him in his arena, which would otherwise end under
// him while he hides.
void showAtSize(oZevuvFinalP1& self) {
    constexpr Real speck = 0.05;
    // A trembling size can fall below zero, which would turn the scale round; the floor of 0.05
    // prevents that too.
    const Real size = max(self.size, speck);
    self.visible = self.size > 0;
    self.scaleX = self.xSize * size * self.facingDir;
    self.scaleY = self.ySize * size;
}

// The same attack may come twice; the second repeat since the last clearing is always replaced.
void chooseAttack(oZevuvFinalP1& self) {
    const std::array<EnemyScript, 3> attacks{HLF1_ATK_Orbs, HLF1_ATK_Staves, HLF1_ATK_Meteors};
    self.state = ENEMY_STATE_ATTACK;
    self.elapsedATKFrames = 0;
    self.attackCD = 0;
    EnemyScript pick = attacks[randomInt(0, 2)];
    // The count is not reset by a different attack in between. Orbs, orbs, staves, staves: the
    // second orbs make it 1 and are kept, the second staves make it 2 and are drawn again until
    // something else comes up.
    if (pick == self.lastAttack) ++self.repeatAttacks;
    if (self.repeatAttacks > 1) {
        while (pick == self.lastAttack) pick = attacks[randomInt(0, 2)];
        self.repeatAttacks = 0;
    }
    // The charge replaces whatever was drawn. It also becomes lastAttack, and as it is not among
    // the three above, the next draw cannot count as a repeat.
    if (self.phase == BOSS_PHASE_TWO && self.strongAtkCD <= 0) {
        pick = HLF1_ATK_Charge;
        self.strongAtkCD = self.maxStrongAtkCD;
        self.repeatAttacks = 0;
    }
    self.attackScript = self.lastAttack = pick;
}

}  // namespace

// The order matters: reactions and the half-health check come first, then the choice of an attack,
// then the KO or EnemyStep, which runs the current move. The size is applied last, so that a
// change made by the move shows on the same frame.
void ZevuvFinalStepP1(oZevuvFinalP1& self) {
    if (enemyFreezeCheck(self) || !any<oPlayer>()) return;
    setGravity(self, 0);
    self.superArmor = 9999;
    self.baseKnockback = self.weight = 0;
    if (self.state != ENEMY_STATE_ATTACK) {
        // Also restores the 0.75 that the charge sets, should a hit break the charge off before
        // its own clean-up.
        self.damageTaken = 1;
    } else {
        self.actionCD = self.maxActionCD;
    }
    notePlayer(self);

    if (self.state != ENEMY_STATE_DEAD) reactAndRing(self);
    if (self.state == ENEMY_STATE_FREE) {
        self.floatY = self.yStart;
        EnemyFreeze(self);
        ObjectFloat(self, 60, 16);
        if (attackIsDue(self)) chooseAttack(self);
    }

    // The first frame of the KO is called directly and EnemyStep is left out, so nothing of the
    // ordinary step touches him on the frame he falls.
    if (goDownInTheSky(self)) {
        HLF1_ACT_KO(self);
    } else {
        // Runs on during his other attacks and actions, so the charge can come due in the middle
        // of a move and is then taken at the next choice.
        if (self.phase == BOSS_PHASE_TWO && self.strongAtkCD > 0 && !cutsceneIsActive()) --self.strongAtkCD;
        EnemyStep(self);
    }
    showAtSize(self);
}

// --- The ring of orbs ---

void HLF1_ATK_Orbs(oZevuvFinalP1& self) {
    // Orbs leave at 85, 115 and so on, the eighth at 85 + 7 * 30 = 295. Later beats find ammo at 8
    // and send none, which leaves the last laser time before the ring closes.
    constexpr int summonFrame = 30, summonEnd = 45, firstShot = 85, shotEvery = 30, shotsEnd = 355, popFrame = 370,
                  endFrame = 385;
    constexpr Real ringRadius = 128;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, self.sprite, self.animFrame);
        self.ammo = 0;  // the index of the next orb to send
        self.spinRate = -5;
        self.orbOffset = 0;
        self.size = 1;
        destroyOrbs();
        self.dropOrbList();
    }
    if (t < summonFrame) jitter(self.size, 1, -0.15, 0.05);
    if (t == summonFrame) {
        playSound(snLDMDashMove);
        self.size = 0.75;
        self.orbSpin = true;
        self.orbOffset = 32;
        self.hasOrbList = true;
        for (int i = 0; i < oZevuvFinalP1::maxOrbs; ++i) {
            self.orbList.emplace_back(spawn<oZevuvFP1_Orb>(self.x, self.y, self.depth - 10));
        }
    }
    // Both settle before summonEnd: the radius goes 40, 50, 62.5 and on to 128 at the seventh
    // step, the size reaches 0.2 at the thirteenth of fifteen.
    if (during(t, summonFrame, summonEnd - 1)) {
        scaleToward(self.orbOffset, 1.25, ringRadius);
        scaleToward(self.size, 0.9, 0.2);
    }
    if (t == summonEnd) {
        self.orbOffset = ringRadius;
        self.size = 0.2;
    }
    if (onBeat(t, firstShot, shotsEnd, shotEvery)) {
        // The ring stops turning at the first shot and stays still, so the orbs aim from fixed
        // places.
        self.spinRate = 0;
        if (t == firstShot) playSound(snBASMissileLock);
        if (self.ammo < oZevuvFinalP1::maxOrbs) {
            const std::size_t next = toInt(self.ammo);
            // A lost orb's turn passes without a shot; the index moves on regardless, so the
            // others keep their times.
            if (next < self.orbList.size() && self.orbList[next]) self.orbList[next]->active = true;
            ++self.ammo;
        }
    }
    if (during(t, shotsEnd, popFrame - 1)) {
        self.spinRate = 0;
        // Fifteen steps take the radius from 128 to about 26, and the orbs are destroyed on the
        // frame after. They are switched off meanwhile, so none starts a shot as the ring closes.
        self.orbOffset *= 0.9;
        if (self.orbOffset <= 1) self.orbOffset = 0;
        for (const Ref<oZevuvFP1_Orb>& orb : self.orbList) {
            if (orb) orb->active = false;
        }
        jitter(self.size, 0.2, 0.05, 0.2);
    }
    if (t == popFrame) {
        playSound(snPunchDeep);
        self.size = 1.25;
        destroyOrbs();
        self.dropOrbList();
    }
    if (t > popFrame) scaleToward(self.size, 0.9, 1);
    if (t >= endFrame) {
        self.size = 1;
        endAttack(self);
    }
}

// --- The volley of staves ---

void HLF1_ATK_Staves(oZevuvFinalP1& self) {
    constexpr int moveEnd = 15, firstThrow = 30, throwEvery = 15, windDown = 225, endFrame = 255;
    constexpr Real aheadOfStart = 192, laneGap = 128, keepLaneChance = 0.1;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, self.sprite, self.animFrame);
        // He glides right to here first, then throws. The staves are made at this same x rather
        // than at his own, so their starting point does not depend on how far he got.
        self.xTarg = self.xStart + aheadOfStart;
        self.ammo = 12;  // the staves still to throw
        // The middle lane counts as the last one used, so the first staff seldom comes down the
        // middle.
        self.yTarg = self.yStart;
    }
    if (t < moveEnd) EnemyGotoPosition(self, self.xTarg, self.y, brisk);
    // Twelve staves fill the beats from 30 to 30 + 11 * 15 = 195; beats after that find no ammo.
    if (onBeat(t, firstThrow, windDown, throwEvery)) {
        self.spinRate = 0;
        if (self.ammo > 0) {
            const auto laneY = [&] { return self.yStart + laneGap * randomInt(-1, 1); };
            // One of three heights: yStart, or 128 px above or below it. A draw that matches the
            // last lane is kept one time in ten and otherwise drawn again, so with even draws a
            // lane repeats about once in 21 throws: (1/3 * 0.1) / (1 - 1/3 * 0.9).
            Real y = laneY();
            while (y == self.yTarg && !Chance(keepLaneChance)) y = laneY();
            self.yTarg = y;
            spawn<oZevuvFP1_StaffSpin>(self.xStart + aheadOfStart, y, self.depth - 10);
            --self.ammo;
        }
    }
    // Needed because the pull homeward in reactAndRing is off while he attacks.
    if (t >= windDown) EnemyGotoPosition(self, self.xStart, self.y, brisk);
    if (t >= endFrame) endAttack(self);
}

// --- The rain of small orbs ---

void HLF1_ATK_Meteors(oZevuvFinalP1& self) {
    constexpr int vanishFrame = 30, scatterEnd = 57, rainFrom = 90, rainTo = 269, returnFrame = 330, popFrame = 360,
                  endFrame = 375;
    constexpr Real rainAbove = 320, apart = 96, downLeft = 225;
    const Real t = self.elapsedATKFrames;

    if (t == 0) showAttackSprite(self, self.restingSprite);
    if (t < vanishFrame) {
        self.breakPercent = min(self.breakPercent, 80);
        jitter(self.size, 0.7, -0.1, 0.1);
    }
    if (t == vanishFrame) {
        self.opacity = 0;
        // Enough to cover the 330 frames until he pops back at 360, where what is left is cleared.
        self.iFrames = 360;
        self.intangible = true;
        playSound(snVDHWave);
    }
    if (onBeat(t, vanishFrame, scatterEnd, 3)) {
        // A narrow fan around straight up. These orbs are left inactive, so they are for show; the
        // rain below is made separately.
        spawn<oZevuvFP1_MiniOrb>(self.x, self.y, self.depth - 10).direction = randomInt(75, 105);
    }
    // Beats from 90 to 260 make 18 pairs, 36 orbs in all.
    if (onBeat(t, rainFrom, rainTo, 10)) {
        // The range reaches further right because the orbs fall to the left. At 225 degrees an orb
        // goes as far left as down, so one that starts 640 px to his right and 320 above him
        // passes his height 320 px to his right.
        const Real firstX = self.x + randomInt(-256, 640);
        Real secondX = self.x + randomInt(-256, 640);
        while (abs(secondX - firstX) < apart) secondX = self.x + randomInt(-256, 640);
        for (const Real x : {firstX, secondX}) {
            auto& orb = spawn<oZevuvFP1_MiniOrb>(x, self.y - rainAbove, self.depth - 10);
            // The small orbs start inactive, so the rain has to be armed by hand here.
            orb.active = true;
            orb.intangible = false;
            orb.direction = downLeft;
        }
    }
    if (during(t, returnFrame, popFrame - 1)) {
        self.showFlashing = false;
        self.opacity = 1;
        self.intangible = true;
        // Partly below zero, so he flickers as a speck where he is about to reappear, still out of
        // reach.
        jitter(self.size, 0.05, -0.1, 0.1);
    }
    if (t == popFrame) {
        self.size = 1.25;
        self.intangible = false;
        self.iFrames = 0;
        self.showFlashing = true;
        playSound(snLDMDashMove);
    }
    if (t > popFrame) scaleToward(self.size, 0.9, 1);
    if (t >= endFrame) {
        self.size = 1;
        endAttack(self);
    }
}

// --- The giant meteor ---

namespace {

// The blow and the parry zone share the meteor's shape and are made as a pair: the blow itself
// cannot be countered, so the zone is what takes her parry.
void armMeteor(oZevuvFinalP1& self, Real parryArmor) {
    constexpr Real knockback = 50;
    oEnemyHitbox& blow = CreateEnemyHitbox(self, sZevuvMeteorForm, knockback, true, 0);
    blow.hyperDamage = true;
    blow.counterable = false;
    oEnemyParryzone& zone = CreateEnemyParryZone(self, sZevuvMeteorForm, true, parryArmor);
    zone.staticBox = zone.hazardBox = true;
}

// He crawls left at 5 px a frame; a parry throws him back right, from where he slows and comes on again.
void crawl(oZevuvFinalP1& self) {
    constexpr Real crawlSpeed = -5, thrownBack = 21.44, parryCost = 15;
    self.breakExposed = self.breakForceExposed = true;
    screenShake(10, 10);
    if (std::exchange(self.parriedThisFrame, false)) {
        screenShake(20, 10);
        // The slowing below already applies on this frame: 17.2, 13.7, 11.0 and so on, until the
        // fourteenth step falls under 1 and turns him round. That is about 81 px back. From -1 it
        // then takes eight steps of 1.25 to reach the full -5.
        self.velX = thrownBack;
        // Parries alone cannot finish him: at 15 health or less they cost him nothing.
        if (self.HP > parryCost) self.HP -= parryCost;
        clearEnemyHitboxes(self);
    }
    // The parry above clears the old pair, so he is armed again without a pause, now with 20 for
    // the zone where the first had 10.
    if (!self.parryZone) armMeteor(self, 20);
    if (self.velX > 0) {
        self.velX *= 0.8;
        if (self.velX <= 1) self.velX = -1;
    } else if (self.velX < 0 && self.velX > crawlSpeed) {
        self.velX = max(self.velX * 1.25, crawlSpeed);
    }
    // However often she parries, he is thrown back no further than where his charge began: beyond that lies the
    // edge of his arena, which would end under him.
    if (self.velX > 0 && self.x + self.velX > self.xTarg) {
        // Cut to the room that is left. With none left the speed would be 0, which neither branch
        // above changes, and he would hang there; so 1 or less becomes -1 and he comes on again.
        self.velX = max(self.xTarg - self.x, 0);
        if (self.velX <= 1) self.velX = -1;
    }
}

// He reaches the arena's left edge: he hides, and the void beam takes his place.
void raiseVoidBeam(oZevuvFinalP1& self) {
    constexpr Real outside = 32;
    self.size = 0;
    // Back to where the charge began, so that he waits out the beam inside his arena and not
    // beyond its left edge.
    self.x = self.xTarg;
    atLeast(self.iFrames, 5);
    self.intangible = self.ultimateIntangible = true;
    atLeast(self.elapsedATKFrames, 374);
    self.damage = self.attackDamage = 0;
    clearEnemyHitboxes(self);
    auto& beam = spawn<oVoidBeam>(self.arenaLeft - outside, self.y, self.depth - 10);
    beam.baseSize = 2;
    screenFlash();
    cancelBGDarken();
    playSound(snZevuvCounter, {.pitch = 0.5});
    createEffectImpactBeams(self, self.x, self.y, 10, -45, 45, 1);
}

void hideBehindBeam(oZevuvFinalP1& self) {
    self.x = self.xTarg;
    self.size = 0;
    // Topped up on each frame of the beam, because reactAndRing takes intangible from iFrames. It
    // runs out by itself shortly after the beam has gone.
    atLeast(self.iFrames, 5);
    self.intangible = true;
    self.damage = self.attackDamage = 0;
    // Holds the attack's clock for as long as the beam stands. Afterwards it runs on from 376,
    // past the single step at chargeEnd and straight into the glide home.
    self.elapsedATKFrames = 375;
}

}  // namespace

void HLF1_ATK_Charge(oZevuvFinalP1& self) {
    constexpr int moveFrom = 30, transformFrame = 60, chargeFrame = 75, chargeEnd = 375, popFrame = 405, endFrame = 420;
    constexpr Real behindStart = 480, crawlSpeed = -5, outside = 32;
    Real& t = self.elapsedATKFrames;

    self.facingDir = -1;
    self.breakPercent = min(self.breakPercent, 80);
    if (t == 0) {
        showAttackSprite(self, self.restingSprite);
        self.xTarg = self.xStart + behindStart;
        darkenBackground(420, 0.8);
    }
    if (t < moveFrom) jitter(self.size, 0.8, -0.25, 0.25);
    if (during(t, moveFrom, transformFrame - 1)) EnemyGotoPosition(self, self.xTarg, self.yStart, toTheCharge);
    if (t == transformFrame) {
        screenFlash();
        showAttackSprite(self, sZevuvMeteorForm);
        self.size = 2;
    }
    if (t == chargeFrame) {
        playSound(snVDHWave);
        self.intangible = false;
        self.breakPercent = 0;
        // Put back to 1 as the attack ends, or by ZevuvFinalStepP1 if it is broken off.
        self.damageTaken = 0.75;
        armMeteor(self, 10);
        self.hyperDamage = true;
        self.counterable = false;
        self.velX = crawlSpeed;
        // The glide may have stopped short of the height, and the crawl moves him along x alone.
        self.y = self.yStart;
    }
    const bool beamUp = any<oVoidBeam>();
    // Asked before the crawl, so that once the beam stands he neither moves nor is armed again.
    if (beamUp && t >= chargeFrame) return hideBehindBeam(self);
    if (during(t, chargeFrame, chargeEnd - 1)) {
        crawl(self);
        // The crawl lasts 300 frames, at most 1500 px at 5 px each. Each parry costs him ground
        // and time, so enough of them keep him from the edge until chargeEnd, and no beam comes.
        if (self.x <= self.arenaLeft - outside) return raiseVoidBeam(self);
    }
    if (t == chargeEnd) {
        clearEnemyHitboxes(self);
        playSound(snAEGThunder);
        screenFlash();
        self.attackDamage = self.damage = 0;
        self.hyperDamage = false;
        // The jump back to the right happens under the white flash; from there he glides home
        // until popFrame.
        self.x = self.xTarg;
        self.size = 0.5;
    }
    if (during(t, chargeEnd, popFrame - 1)) {
        self.velX = 0;
        EnemyGotoPosition(self, self.xStart, self.yStart, brisk);
        jitter(self.size, 0.5, -0.2, 0.2);
    }
    if (t == popFrame) self.size = 1.25;
    if (t > popFrame) scaleToward(self.size, 0.9, 1);
    if (t >= endFrame) {
        clearEnemyHitboxes(self);
        self.size = 1;
        self.hyperDamage = false;
        self.attackDamage = self.damage = 0;
        self.intangible = false;
        self.damageTaken = 1;
        // Set a second time, as it has been running down during the charge: the full wait counts
        // from the end of the attack.
        self.strongAtkCD = self.maxStrongAtkCD;
        endAttack(self);
    }
}

// --- His entrance, his opening and his KO ---

void HLF1_ACT_Intro(oZevuvFinalP1& self) {
    constexpr int popFrame = 60, endFrame = 90;
    const Real t = self.actionFrames;
    if (t == 0) {
        self.showFlashing = false;
        // Far longer than the entrance, and cleared at its end, so he cannot be hurt while he
        // forms.
        self.iFrames = 59'940;
        self.intangible = true;
    }
    if (t < popFrame) jitter(self.size, 0.05, -0.1, 0.1);
    if (t == popFrame) {
        playSound(snLDMDashMove);
        screenFlash();
        createEffectImpactBeams(self, self.x, self.y, 20, 0, 360);
        self.size = 1.25;
    }
    if (t > popFrame) scaleToward(self.size, 0.925, 1);
    if (t >= endFrame) {
        game().cutsceneSkip = true;
        self.state = ENEMY_STATE_FREE;
        self.actionScript = {};
        self.showFlashing = true;
        self.iFrames = 0;
        self.intangible = false;
        self.size = 1;
    }
}

void HLF1_ACT_Open(oZevuvFinalP1& self) {
    constexpr int darkFrame = 10, shakeFrom = 11, openFrame = 60, spillFrame = 75, endFrame = 135;
    constexpr Real pushedBack = -32, spill = 20;
    constexpr int nodes = 50;
    const Real t = self.actionFrames;
    oPlayer& pyxa = player();

    pyxa.hyperNodeTick = false;
    self.breakPercent = 0;
    self.stunTime = 0;
    if (t == 0) {
        showActionSprite(self, sZevuvFinalOpening);
        PlayerDashReset(pyxa);
        PlayerAttackReset(pyxa);
        // Thrown left, away from him. Her dash and attack are ended first, and she has no control
        // for at least 5 frames, so that she cannot cancel the push.
        pyxa.velX = pushedBack;
        pyxa.addlX = pushedBack / 2;
        atLeast(pyxa.noControlFrames, 5);
        pyxa.windIgnoreFrames = 0;
    }
    if (t == darkFrame) darkenBackground(50, 0.7);
    if (during(t, shakeFrom, openFrame - 1)) {
        jitter(self.size, 0.8, -0.1, 0.1);
        screenShake(10, 10);
    }
    if (t == openFrame) {
        // Each state gets the open look, so that no later move or hit brings the closed one back.
        // It stays for the rest of the fight.
        SetEnemySprites(self, {.resting = sZevuvFinalOpen,
                               .mask = sZevuvFinalMask,
                               .running = sZevuvFinalOpen,
                               .jumping = sZevuvFinalOpen,
                               .hit = sZevuvFinalOpen,
                               .ko = {sZevuvFinalOpen}});
        showActionSprite(self, sZevuvFinalOpen);
        self.attackSprite = sZevuvFinalOpen;
        self.size = 1.25;
        playSound(snLDMDashMove);
        playSound(snLandMineStart, {.pitch = 0.75});
        screenFlash();
        // Runs out long before the opening ends at 135, so his first attack afterwards is the
        // charge.
        self.strongAtkCD = 5;
    }
    if (t > openFrame) scaleToward(self.size, 0.9, 1);
    if (t == spillFrame) {
        for (int i = 0; i < nodes; ++i) {
            auto& node = spawn<oNode>(self.x, self.y, self.depth - 10);
            node.deactiveOverride = true;
            node.grav = 1;
            // Up to 20 px a frame either way on both axes, after which their own gravity pulls the
            // nodes down.
            node.velX = randomInt(-spill, spill);
            node.velY = randomInt(-spill, spill);
        }
    }
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        // The maximum is raised as well, because ZevuvFinalStepP1 refills actionCD from it during
        // attacks.
        self.actionCD = self.maxActionCD = untouchable;
        self.actionScript = {};
    }
}

void HLF1_ACT_KO(oZevuvFinalP1& self) {
    constexpr int ballFrame = 90, endFrame = 180;
    // Entered once, on the frame he goes down; after that the action state brings him back here
    // through actionScript. The 1 health keeps goDownInTheSky from taking him for beaten again.
    if (self.state != ENEMY_STATE_ACTION) {
        EnemyFreeze(self);
        self.x = self.xStart;
        self.y = self.floatY = self.yStart;
        self.actionFrames = 0;
        self.actionScript = HLF1_ACT_KO;
        self.state = ENEMY_STATE_ACTION;
        self.HP = 1;
        self.iFrames = untouchable;
        self.intangible = true;
        destroyOrbs();
        self.dropOrbList();
    }
    const Real t = self.actionFrames;
    if (t == 0 && !inHitstop()) breakOffKOStill();
    oPlayer& pyxa = player();
    // Renewed on each frame, so she gets control back a few frames after he is gone.
    pyxa.noControlFrames = 3;
    pyxa.facingDir = 1;
    pyxa.hyperNodeTick = false;

    if (t < ballFrame) {
        screenShake(10, 10);
        jitter(self.size, 1, -0.2, 0.2);
    }
    if (t == ballFrame) {
        showActionSprite(self, bgCHP2_Ball);
        playSound(snTrigPortal, {.pitch = 0.6});
        self.size = 0.45;
        stopMusic();
        // It runs out under the white of the portal that follows, rather than wait out that portal's stillness.
        darkenBackground(105, 1).hitstopIgnore = true;
    }
    if (t >= endFrame) {
        // Undoes what his entrance set. The transition is given him as its argument, so he is
        // destroyed only after it has been called.
        game().cutsceneSkip = false;
        handBackPause();
        OGN_ArenaTransition(self);
        destroy(self);
    }
}

REGISTER_KIND(oZevuvFinalP1, {.shownAs = "Zevuv", .district = Room::globalH});

}  // namespace qp
