/*
 * Runs a mini-boss that takes turns between two attack scripts, a dash to a marker and a pair of
 * waves. While its state is free, step lets planAttack pick the script and restart the frame clock
 * that both scripts read. The dash counts itself in dashesDone; the wave reads that count to
 * choose a short or a full ending, and the full one sets it back to zero. At half health or less a
 * round grows from dash and full wave to dash, quick wave, dash and full wave.
 */
#include "roster/tritium/jellyfish.h"

#include "art/fx/common.h"
#include "art/roster/tritium/jellyfish.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/bosses/revor.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr Real quickCooldown = 5;

bool isAngry(const oEnemyJelly& self) { return self.HP <= self.maxHP / 2; }

// From there, neither of its waves could reach her.
bool liesDiagonallyOpposite(const oEnemyJelly& self, const Instance& marker) {
    // A negative product means opposite sides of the middle. If either one is exactly on a middle
    // line the product is zero, and the marker is not ruled out.
    return sign(marker.x - self.arenaMidX) * sign(player().x - self.arenaMidX) < 0 &&
           sign(marker.y - self.arenaMidY) * sign(player().y - self.arenaMidY) < 0;
}

void chooseTarget(oEnemyJelly& self) {
    constexpr int maxDraws = 32, markersUsed = 4;

    // Dead markers must go first, because the draw below dereferences its pick unchecked.
    std::erase_if(self.targetList, [](const auto& marker) { return !marker.alive(); });
    const int markers = min(static_cast<int>(self.targetList.size()), markersUsed);
    const Instance* target = &self;
    // Draws again while the pick is the last destination or diagonally opposite the player. After
    // 32 draws the last pick stands, so a single marker cannot hang the loop. With no markers the
    // target stays the jellyfish itself, and the dash goes nowhere.
    for (int i = 0; i < maxDraws && markers > 0; ++i) {
        target = &*self.targetList[randomInt(0, markers - 1)];
        if (!isAt(*target, self.xTo, self.yTo) && !liesDiagonallyOpposite(self, *target)) break;
    }
    self.xTo = target->x;
    self.yTo = target->y;
}

void EATK_Jelly_Move(oEnemyJelly& self) {
    constexpr int endFrame = 60;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        self.attackSprite = self.restingSprite;
        self.intangible = true;
        playSound(snBaseDodge);
        chooseTarget(self);
    }
    EnemyGotoPosition(self, self.xTo, self.yTo, {4, 10, 52.8});
    if (everyNthFrame(2)) leaveAfterimage(self, tints::cyan, 5);
    if (t < endFrame && !isAt(self, self.xTo, self.yTo)) return;

    // The dash may have run out of time at frame 60 short of its marker, so the position is set
    // outright.
    self.x = self.xTo;
    self.y = self.yTo;
    self.intangible = false;
    ++self.dashesDone;
    endAttack(self);
    self.attackCD = quickCooldown;
}

void gatherWave(oEnemyJelly& self) {
    self.attackSprite = sJelly_wave;
    playSound(snLandMineStart);
    createEffect(self.x, self.y, self.depth - 30, sJelly_charge, {.follow = self, .scaleX = self.facingDir});
    const Real tilt = randomInt(10, 45);
    for (const Real angle : {tilt, tilt + 90}) {
        createEffect(self.x, self.y, self.depth - 10, sWarningSpark, {.follow = self, .scale = 3, .rotation = angle});
    }

    const Real across = abs(player().x - self.x), down = abs(player().y - self.y);
    // The axis is settled here, 45 frames before the release, so the player can still move out of
    // line. At 300 across and 100 down the waves go level; a tie is tossed for.
    self.waveIsLevel = across == down ? Chance(0.5) : across > down;
}

void releaseWaves(const oEnemyJelly& self) {
    constexpr Real reach = 64;
    const Sprite wave = self.waveIsLevel ? sJelly_waveLevel : sJelly_waveUpright;
    const Real axis = self.waveIsLevel ? 0 : 90, speed = self.waveIsLevel ? 16 : 13;

    playSound(snBaseSlash);
    playSound(snAEGBall);
    for (const Real direction : {axis, axis + 180}) {
        const Real x = self.x + alongX(reach, direction), y = self.y + alongY(reach, direction);
        ShootBullet_NoCollide(self, x, y, wave, direction, speed, 1, self.depth - 50).destroyOnContact = false;
    }
}

void EATK_Jelly_Wave(oEnemyJelly& self) {
    constexpr int shotFrame = 45, quickEndFrame = 60, endFrame = 135;
    const bool quick = isAngry(self) && self.dashesDone == 1;
    const Real t = self.elapsedATKFrames;

    if (t == 0) gatherWave(self);
    if (t == shotFrame) releaseWaves(self);
    if (t < (quick ? quickEndFrame : endFrame)) return;

    endAttack(self);
    if (quick) {
        self.attackCD = quickCooldown;
    } else {
        self.dashesDone = 0;
    }
}

void planAttack(oEnemyJelly& self) {
    // Until its dashes are used up the cooldown loses two extra per frame, so the 5 left by a dash
    // drops to 3 here at once.
    if (self.dashesDone < self.maxDashes) self.attackCD = max(self.attackCD - 2, 0);
    if (self.attackCD > 1) return;

    const bool justDashed = self.lastAttack == EATK_Jelly_Move;
    self.attackScript = self.lastAttack = justDashed ? EATK_Jelly_Wave : EATK_Jelly_Move;
    // The clock must restart at zero, since both scripts do their setting up when it reads exactly
    // 0.
    self.attackCD = self.elapsedATKFrames = 0;
    self.state = ENEMY_STATE_ATTACK;
}

}  // namespace

oEnemyJelly::oEnemyJelly() { sprite = sJelly_idle; }

void oEnemyJelly::create() {
    class_enemy::create();
    name = "JELLYFISH";
    keepOwnDepth(*this);
    setUpFixture(*this);
    showMinibossBar(*this);
    setHealth(*this, 80);
    setArmor(*this, 50);
    setAttackCooldown(*this, 36);
    setHitLook(*this, sJelly_hit);
    breakResist = 0.75;
    maxStunTime = 60;
    aggroRange = 1280;
    ignoreCollision = true;

    setEnemyArenaCoords(*this, 51247, 52432, 51840, 5648, 5168, 5408);
    for (oEnemyJelly_moveTo& marker : each<oEnemyJelly_moveTo>()) targetList.emplace_back(marker);
}

void oEnemyJelly::step() {
    if (enemyMustWait(*this)) return;

    if (state != ENEMY_STATE_DEAD) {
        if (x != arenaMidX) facingDir = sign(arenaMidX - x);
        if (state == ENEMY_STATE_FREE) planAttack(*this);
        if (isAngry(*this)) maxDashes = 2;
    }
    class_enemy::step();
}
REGISTER_KIND(oEnemyJelly);
REGISTER_KIND(oEnemyJelly_moveTo);

}  // namespace qp
