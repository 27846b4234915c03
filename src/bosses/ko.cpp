/*
 * Plays the end of a boss as a countdown of boomTimer, one step for each bossBoomTimer call. The
 * call that finds it at maxBoomTimer freezes the game in a zoomed still, with an oBossKOZoom as
 * its backdrop; later calls lift the still, hold the player and run the boss's own script or a
 * spray of blasts. In a boss rush, one of them may move the run on to its next room instead. When
 * the count is out, releaseGame gives back pausing and the level timer. playKOSequence and
 * playKOWhereItStands drive all this and return true once it is over.
 */
#include "bosses/ko.h"

#include "art/enemies/explosions.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "progress/modes.h"
#include "progress/score.h"
#include "sound/stage.h"
#include "stage/checkpoint_record.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

constexpr Real sequenceDone = -99;
constexpr Real backdropFadeFrames = 30;

// --- The still ---

void goLimp(class_attackable& self) {
    constexpr Real forGood = 99'999'999'999;

    self.deactiveOverride = true;
    self.opacity = 1;
    destroy(self.hpBar);
    destroy(self.statusIcon);
    self.showFlashing = false;
    self.shakeFrames = self.shakeFramesX = self.shakeFramesY = 0;
    resetSquashStretch(self);
    if (self.hitSprite) self.sprite = self.hitSprite;

    becomeIntangible(self, forGood);
    self.ultimateIntangible = self.freezeStunImmune = true;
    self.freezeStun = self.parriedThisFrame = false;
    self.stunTime = 0;
    self.state = ENEMY_STATE_HIT;
    clearEnemyHitboxes(self);
}

// The joke needs a break attack and a rezPercent of at least 100 first; then a one in five chance,
// or a combo of exactly 69 or 420, picks it.
Sound finishingSound() {
    constexpr Real jokeChance = 0.2;
    const oPlayer* pyxa = first<oPlayer>();
    const bool stylish = pyxa && pyxa->breakAttack && pyxa->rezPercent >= 100;
    return stylish && (Chance(jokeChance) || pyxa->comboCount == 69 || pyxa->comboCount == 420) ? snMEME
                                                                                                : snBossFinisher;
}

void posePlayer(oPlayer& pyxa) {
    pyxa.guiDraw = true;
    pyxa.hitstopIgnore = false;
    if (PlayerIsMeteorSpinning()) PlayerAttackReset(pyxa);
    resetSquashStretch(pyxa);
}

void holdGame(Real frames) {
    game().pauseOverride = true;
    game().canPause = false;
    game().antiPauseFrames = toInt(frames);
    // Despite its name, hudVisible takes the old hideHUD, which endStill and cleanUp copy back. A
    // second call before that would save the true set here and leave the HUD hidden.
    game().hudVisible = std::exchange(game().hideHUD, true);
    globals().hitstopFrames = frames;
    globals().hardStop = true;
    if (!isAlternateGameMode()) freezeLevelTimer(true);
}

void releaseGame() {
    freezeLevelTimer(false);
    game().canPause = true;
    game().pauseOverride = false;
}

void showStill(class_attackable& self) {
    constexpr Real zoomedShare = 0.67, closeEnoughToShare = 64;
    const Real frames = self.majorBossBoom ? 135 : 108;

    goLimp(self);
    cancelBGDarken();
    screenShake(30, 20);
    playSound(finishingSound());
    for (const Real scale : {5, 7}) createEffect(self.x, self.y, self.depth - 10, sBossKOFlash, {.scale = scale});
    holdGame(frames);
    self.guiDraw = true;

    Target focus = self;
    if (oPlayer* pyxa = first<oPlayer>()) {
        posePlayer(*pyxa);
        if (gapToPlayer(self) <= closeEnoughToShare) focus = *pyxa;
        if (!std::exchange(self.KORecorded, true)) ++score().lvlEnemiesKOd;
    }
    dramaticZoom(zoomedShare * frames, focus);

    auto& backdrop = spawn<oBossKOZoom>(self.x, self.y, self.depth + 50);
    backdrop.duration = frames;
    backdrop.major = self.majorBossBoom;
    backdrop.boss = self;
}

// --- After it ---

void endStill(class_attackable& self) {
    game().globalShader = GLOBAL_SHADER_NONE;
    game().hideHUD = game().hudVisible;
    globals().hardStop = false;
    self.guiDraw = false;
    // The still's call leaves the count at maxBoomTimer - 1, such as 179 out of 180, so the sound
    // belongs to the first call after it.
    if (self.boomTimer == self.maxBoomTimer - 1 && !inHitstop()) playSound(self.koSound);
}

void holdPlayer(oPlayer& pyxa, Real frames) {
    pyxa.guiDraw = false;
    pyxa.recoveryFrames = pyxa.maxRecovery;
    pyxa.hasControl = false;
    // Renewed with the shrinking count on each call, so that her loss of control runs out with the
    // sequence.
    pyxa.noControlFrames = frames;
    keepComboAlive();
}

// False if the run has no room to go on to.
bool advanceBossRush() {
    game_system& run = game();
    const bool isLast = run.modeStageIdx + 1 >= std::ssize(run.modeStageList);
    if (here().finale || run.modeStageIdxAdded || isLast) return false;

    if (!altModeFinalLevel()) {
        resetCheckpoints();
        // Marks the move as made, so that a later call returns false above and does not raise the
        // index again.
        run.modeStageIdxAdded = true;
        SlideTrans(run.modeStageList[++run.modeStageIdx]);
    }
    run.checkpointPhase2 = false;
    raiseHitstop(5);
    return true;
}

// The blasts come faster and faster, and then there is a hush before the end.
void sprayExplosions(class_attackable& self) {
    struct Pace {
        Real whileAbove;  // this share of the sequence is left
        int period;
        Real shake, shakeFrames;
    };
    constexpr Pace paces[] = {{0.8, 15, 2, 10}, {0.6, 10, 3, 7}, {0.4, 7, 5, 5}, {0.25, 4, 10, 10}};
    constexpr int ringPeriod = 20;

    self.state = ENEMY_STATE_DEAD;
    const int count = toInt(self.boomTimer);
    // The first row whose share is exceeded wins, so the rows must go from high to low. With 180
    // frames, blasts come every 15 above 144, every 10 above 108, every 7 above 72 and every 4
    // above 45; from 45 down no row matches and only the rings go on.
    const Pace* pace = std::find_if(std::begin(paces), std::end(paces),
                                    [&](const Pace& row) { return count > row.whileAbove * self.maxBoomTimer; });
    if (pace != std::end(paces)) {
        screenShake(pace->shake, pace->shakeFrames);
        if (count % pace->period == 0) {
            const Real reachX = drawnWidth(self) / 2, reachY = drawnHeight(self) / 2;
            const Real x = self.x + randomInt(-reachX, reachX), y = self.y + randomInt(-reachY, reachY);
            createEffect(x, y, self.depth - 20, sBossBoom);
            playSound(snPunchDeep);
        }
    }
    if (self.boomTimer > 0 && self.boomTimer % ringPeriod == 0) {
        playSound(snBoost);
        createEffect(self.x, self.y, self.depth - 20, sBossRing,
                     {.scale = randomInt(2, 5), .rotation = randomInt(0, 90)});
    }
}

void countDownToEnd(class_attackable& self) {
    // endKOSequence leaves the count at -99, which the decrement makes -100. That is below this
    // mark, so a sequence ended by its script does not go through the release below again.
    constexpr Real endedByScript = -50;

    self.flashTime = self.boomTimer;
    --self.boomTimer;
    if (!isAlternateGameMode() || !here().finale) freezeLevelTimer(true);
    if (self.boomTimer <= 0 && self.boomTimer > endedByScript) {
        self.boomTimer = sequenceDone;
        releaseGame();
    }
}

void centreOnCamera(Instance& self) {
    self.x = camera().x;
    self.y = camera().y;
}

}  // namespace

void bossBoomTimer(class_attackable& self) {
    self.overkillTime = 0;
    for (oStarNode& star : each<oStarNode>()) star.HP = 0;

    if (self.boomTimer == self.maxBoomTimer) {
        showStill(self);
        --self.boomTimer;
        return;
    }

    endStill(self);
    if (oPlayer* pyxa = first<oPlayer>()) holdPlayer(*pyxa, self.boomTimer);
    // The flag is used up by one try. If the run moves on, the count stays as it is; if not, this
    // call only counts down, and the next ones play the script or the blasts.
    if (isBossRush() && std::exchange(self.bossRushContinue, false)) {
        if (advanceBossRush()) return;
    } else if (self.boomScript) {
        self.boomScript(self);
    } else {
        sprayExplosions(self);
    }
    countDownToEnd(self);
}

void endKOSequence(class_attackable& self) {
    self.boomTimer = sequenceDone;
    releaseGame();
}

// Left to run out, a count of 180 takes 180 calls: the first shows the still, the other 179 bring
// it to 0, which is turned into -99, and the 181st returns true.
bool playKOSequence(class_attackable& self) {
    if (self.boomTimer <= 0) return true;
    bossBoomTimer(self);
    return false;
}

bool playKOWhereItStands(class_attackable& self) {
    if (self.state != ENEMY_STATE_DEAD) EnemyState_Hit(self, self.maxHP, 0, 0);
    self.state = ENEMY_STATE_DEAD;
    self.velX = self.velY = 0;
    return playKOSequence(self);
}

oBossKOZoom::oBossKOZoom() {
    sprite = bgBossKO;
    opacity = 0;
}

void oBossKOZoom::create() { centreOnCamera(*this); }

void oBossKOZoom::step() {
    constexpr Real opaqueUntil = 60, fade = 0.75, faintest = 0.1;

    if (!any<oCamera>() || !any<oPlayer>()) return destroy(*this);
    if (major) sprite = bgBossKOMajor;
    if (initFrames > 0) {
        opacity = --initFrames / maxInitFrames;
        return;
    }

    centreOnCamera(*this);
    scaleX = scaleY = 2 * max(camera().currentZoom, camera().zoom);
    if (duration > opaqueUntil) opacity = 1;
    if (duration <= backdropFadeFrames) brake(opacity, fade, faintest);
    if (--duration <= 0) destroy(*this);
}

void oBossKOZoom::draw() {
    // Takes over from drawScreen for the last 30 frames; the two tests exclude each other, so the
    // backdrop is never drawn in both passes.
    if (duration <= backdropFadeFrames) drawSelf(*this);
}

void oBossKOZoom::drawScreen() {
    if (duration <= backdropFadeFrames) return;
    drawSprite(sprite, animFrame, screenWidth / 2, screenHeight / 2, {.scale = 2, .opacity = opacity});

    const std::initializer_list<class_active*> cast{first<oPlayer>(), boss.get()};
    for (class_active* actor : cast) {
        if (!actor) continue;
        actor->guiDraw = true;
        actor->drawScreen();
    }
}

// A boss that goes with its still, or a room that ends during it, leaves nobody else to give the HUD back.
void oBossKOZoom::cleanUp() {
    // With the boss still there and the duration used up, its next bossBoomTimer call lifts the
    // still through endStill and holdPlayer, so nothing is left to do here.
    if (boss && duration <= 0) return;
    game().hideHUD = game().hudVisible;
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->guiDraw = false;
    releaseGame();
}

}  // namespace qp
