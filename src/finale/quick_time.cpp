// The meteor at the top of the climb. No bar shows how she is doing: she rises with every press and sinks with every
// tick, so her height is the gauge, 9.6 px to the point.
#include "art/finale/finale.h"
#include "art/fx/common.h"
#include "art/pyxa/finale.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/effects/shading.h"
#include "enemies/step.h"
#include "finale/finale.h"
#include "gimmicks/gimmick.h"
#include "player/looks.h"
#include "sound/bosses/vavezirov.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "ui/hud/level_intro.h"

namespace qp {
namespace {

constexpr Real tickEvery = 21, stepHeight = 96;
// The event cannot be won before minDuration, 720 frames. A win makes the clock jump to
// endingFrame, 1080, and she hands on at 1200.
constexpr Real minDuration = 720, endingFrame = minDuration + 360, handOverFrame = endingFrame + 120;
constexpr Real pressGain = 0.3;
constexpr Real wonAt = 110, highGauge = 85, heavyGauge = 80, lowGauge = 10;
// Higher, and she and the meteor would leave the view that frames them, for as long as she kept mashing.
constexpr Real topGauge = 120;
constexpr Real clearLine = -1280;  // she carries it up past here

void begin(Player& self) {
    constexpr Real cardTime = 300;
    self.finalQTEEnding = false;
    self.finalQTEPercent = 30;
    self.finalQTEPercentRate = 10;
    // Counted in ticks, and only in those that end at 85 or more after minDuration. Falling below
    // 85 pauses it without a reset, and she wins on the tick after the 45th, unless 110 wins at
    // once.
    self.finalQTEEndTimer = 45;
    self.finalQTEDuration = 0;

    displayLevelIntro("PRESS ANY KEY |", "TO BE UNSTOPPABLE |", cardTime, 1.5, colors::red);
    playSound(snRZBreakerScream2);
    fx_general& flare = effectOn(self, sFinalQTEFlare, {.follow = self, .scale = 2});
    flare.loopsLeft = fx_general::forever;
    self.fx = flare;
    screenShake(60, 60, 90);
    self.gimmickSprite = sHoldUpEX;
    screenFlash();
    playSound(snAEGThunder, {.pitch = 0.75});
    createEffectImpactBeams(self, self.x, self.y, 10, 245, 305);
    spawn<QTE_Final>(0, 0, self.depth);
}

// Fresh presses count always; with hold-to-attack a held button counts on every fourth frame too.
bool pressed(const Player& self) {
    constexpr int holdEvery = 4;
    const bool fresh = self.key_punch || self.key_heavy || self.key_dash_tap || self.key_jump || self.key_confirm;
    const bool held = self.key_punch_hold || self.key_heavy_hold || self.key_dash || self.key_jump_hold;
    return fresh || (globals().punchHold && self.finalQTEDuration % holdEvery == 0 && held);
}

void push(Player& self) {
    constexpr Real below = 160;
    // A press is worth 0.3 * 10 = 3 points, or 28.8 px. Near the cap the gain shrinks and the lift
    // with it: at 118.5 she gets 1.5 points and 14.4 px, at 120 nothing, so gauge and height stay
    // in step.
    const Real gain = min(pressGain * self.finalQTEPercentRate, max(0, topGauge - self.finalQTEPercent));
    liftWithMeteor(self, -gain / self.finalQTEPercentRate * stepHeight);
    self.finalQTEPercent += gain;
    stopSound(snPunchSuperHard);
    playSound(snPunchHard, {.pitch = randomRange(0.6, 1.1)});
    createEffect(self.x, self.y + below, self.depth - 10, sImpactBeam,
                 {.scale = 10, .rotation = randomRange(245, 305)});
}

void lose(Player& self) {
    self.iFrames = false;
    self.recoveryFrames = 0;
    self.noControlFrames = 999;
    self.status = PLAYER_STATUS_NONE;
    self.rezPercent = self.lastRezPercent = 0;
    self.form = PLAYER_FORM_BASE;
    self.HP = 0;  // so that no revive catches her: a lost event is always tried again from the checkpoint
    self.otherInst = {};
    PlayerState_Dead(self, {});
    destroyAll<trigCameraFocus>();
}

enum class Tick { goesOn, won, lost };

// A tick takes 3.5 points, or 1 once minDuration has passed, and double that from 80 up. Left
// alone from 30, she stands at 2 after eight ticks and is lost on the ninth. Win and loss are
// judged on the gauge after the tick, and exactly 0 still goes on.
Tick sink(Player& self) {
    constexpr Real lightTick = 0.35, lateTick = 0.1;
    const Real before = self.finalQTEPercent;
    Real size = self.finalQTEDuration >= minDuration ? lateTick : lightTick;
    if (self.finalQTEPercent >= heavyGauge) size *= 2;
    self.finalQTEPercent -= self.finalQTEPercentRate * size;
    liftWithMeteor(self, stepHeight * size);

    createEffect(self.x, self.y, self.depth - 10, sMeteorPush, {.scale = 15, .rotation = 90});
    if (self.gimmickFrames % (2 * tickEvery) == 0) playSound(snLDMDashMove, {.pitch = 0.8});
    // Compares the gauge before and after, so it warns once for each fall past 10 and not on each
    // tick below it.
    if (before > lowGauge && self.finalQTEPercent <= lowGauge) playSound(snHitWarning);

    if (self.finalQTEPercent >= highGauge && self.finalQTEDuration >= minDuration) {
        if (self.finalQTEPercent >= wonAt) self.finalQTEEndTimer = 0;
        if (self.finalQTEEndTimer <= 0) return Tick::won;
        self.finalQTEEndTimer -= 1;
    } else if (self.finalQTEPercent < 0) {
        return Tick::lost;
    }
    return Tick::goesOn;
}

void mash(Player& self) {
    // Goes back to 21 and not to 0, which EXGimmick_FinalQTE takes for the start and answers with
    // begin. The true length of the event is in finalQTEDuration, which this leaves alone.
    if (self.gimmickFrames > minDuration) self.gimmickFrames = tickEvery;  // it paces the ticks, and no more
    self.face(1);
    self.zeroHorzDir = self.forceDir = 1;
    PlayerFreeze();
    self.hasControl = true;
    PlayerInputCheck(self);
    // Comes before the tick, so a press on the same frame can still save her: at 2 points a tick
    // of 3.5 loses, but with the press she has 5 and keeps 1.5.
    if (pressed(self)) push(self);

    const Real t = self.gimmickFrames;
    // begin and mash share frame 0, and 0 is a multiple of 21 too; the first test keeps that frame
    // from counting as a tick.
    if (t >= tickEvery && t % tickEvery == 0) {
        switch (sink(self)) {
            case Tick::won: self.finalQTEEnding = true; return;
            case Tick::lost: return lose(self);
            case Tick::goesOn: break;
        }
    }
    if (t % 6 == 0) screenShake(60, 60);
}

// She carries the meteor off the top of the screen, and hands on.
void carryOff(Player& self) {
    constexpr Real rise = 32;
    // The win leaves the clock at 720 or less, so this jump makes the first call land exactly on
    // 1080, where the clearing up below is done.
    atLeast(self.gimmickFrames, endingFrame);
    self.noControlFrames = 5;
    self.hasControl = false;
    if (self.gimmickFrames == endingFrame) {
        // Cutting the cards short works only because EXGimmick_FinalQTE stops topping them up once
        // finalQTEEnding is set.
        for (oLevelIntro& card : each<oLevelIntro>()) card.duration = min(card.duration, 15);
        destroyAll<QTE_Final>();
        screenFlash();
    }
    // Up is negative. Until she reaches clearLine the clock is held at 1080, so the 120 frames to
    // handOverFrame can pass only after that; from y 0 the climb takes 40 calls.
    if (self.y > clearLine) {
        liftWithMeteor(self, -rise);
        self.gimmickFrames = min(self.gimmickFrames, endingFrame);
    }
    if (self.gimmickFrames >= handOverFrame) {
        // The next script gets the clock at 0 and runs within this same call, so no frame goes by
        // without one. The change of script also ends the shaking in oFinalMeteor::step.
        self.gimmickFrames = 0;
        self.gimmickScript = EXGimmick_FinalQTEEnd;
        EXGimmick_FinalQTEEnd(self);
    }
}

}  // namespace

void liftWithMeteor(Player& self, Real dy) {
    self.y += dy;
    for (oFinalMeteor& meteor : each<oFinalMeteor>()) {
        // Both are moved, since step sets y from floatY: y alone would be lost at the next shake,
        // and floatY alone would leave the meteor behind whenever step returns early.
        meteor.floatY += dy;
        meteor.y += dy;
    }
}

void EXGimmick_FinalQTE(Player& self) {
    constexpr Real cardTime = 300;
    holdOffPausing();
    self.hyperNodeTick = false;

    if (self.gimmickFrames == 0) {
        begin(self);
    } else {
        self.finalQTEDuration += 1;
        if (!self.finalQTEEnding) {
            for (oLevelIntro& card : each<oLevelIntro>()) atLeast(card.duration, cardTime);
        }
    }
    if (self.finalQTEEnding) return carryOff(self);
    mash(self);
}
NAME_SCRIPT(EXGimmick_FinalQTE, "THE METEOR");

// --- The prompt ---

QTE_Final::QTE_Final() { sprite = sQTEPrompt; }

void QTE_Final::create() {
    x = screenX;
    y = screenY;
}

void QTE_Final::drawScreen() {
    x = screenX;
    y = screenY;
    if (!gameIsPaused()) drawSelf(*this);
}

REGISTER_KIND(QTE_Final);

// --- The meteor ---

oFinalMeteor::oFinalMeteor() {
    sprite = sFinalMeteor;
    deactiveOverride = true;
}

void oFinalMeteor::create() {
    class_active::create();
    scaleX = scaleY = size;
    // The height at rest. step shakes y afresh about it, by 5 px at most, so the shaking never
    // adds up to a drift.
    floatY = y;
}

void oFinalMeteor::step() {
    constexpr int embersEvery = 60, flaresEvery = 30;
    if (gameIsPaused() || inHitstop()) return;
    const oPlayer* pyxa = first<oPlayer>();
    if (fadeAlph > 0 || !pyxa || pyxa->gimmickScript != EXGimmick_FinalQTE) return;

    ++frames;
    y = floatY + randomInt(-5, 5);
    const EffectStyle style{.follow = *this, .scaleX = scaleX, .scaleY = scaleY, .rotation = rotation};
    if (frames % embersEvery == 0) createEffect(x, y, depth - 10, sMeteorEmbers, style);
    if (frames % flaresEvery == 0) createEffect(x, y, depth - 20, sMeteorFlare, style);
}

void oFinalMeteor::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
    if (fadeAlph <= 0) return;
    const ScopedValue glow(opacity, fadeAlph);
    shadeHardOverlay(*this, {1, 0.2, 0.3, 1});
}

REGISTER_KIND(oFinalMeteor);

}  // namespace qp
