/*
 * Runs two kinds of gauge from one type, with bossBar choosing between them. On each step the
 * matching rules decide visible and the overrides then have their say; the plain bar is drawn in
 * draw and the boss's in drawScreen. Drawing is not passive: it also moves the gray trail and the
 * stun animation, so both stand still while the bar is not drawn.
 */
#include "ui/hp_bar.h"

#include "art/ui/hp_bars.h"
#include "core/core.h"
#include "dialogue/cutins/cutin.h"
#include "dialogue/cutscene.h"
#include "enemies/attackable.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

constexpr int trailFrame = 4, backgroundFrame = 5;

// Stretches a strip that is one pixel wide.
void drawStrip(Sprite strip, Real frame, Real left, Real y, Real width, Real scale = 1) {
    if (width > 0) drawSprite(strip, frame, left, y, {.scaleX = width, .scaleY = scale});
}

void drawBreakFill(oHPBar& self, Real left, Real y, Real span, Real scale) {
    // Moves on by 0.3 at every fifth count and wraps below 2, so 1.8 goes to 0.1.
    if (self.armorBreak && self.frames % 5 == 0) self.armorBarSubImg = (self.armorBarSubImg + 0.3) % 2;
    drawStrip(self.armorBreak ? sStunFill : sBreakFill, self.armorBarSubImg, left, y,
              span * min(self.armorPercent, 100) / 100, scale);
}

void closeTrail(oHPBar& self) {
    if (self.grayCur <= self.percent) return;
    // Closes a thirtieth of the gap each time, so the trail slows as it nears: from 100 over a
    // health of 40 it drops by 2, to 98. The last half point is snapped, since shrinking steps
    // would take very long to arrive.
    self.grayCur -= max(self.grayCur - self.percent, 0.5) / 30;
    if (self.grayCur - self.percent <= 0.5) self.grayCur = self.percent;
}

// --- A boss's bar ---

void stepBossBar(oHPBar& self) {
    const oArena* arena = self.boss ? arenaOf(*self.boss) : nullptr;
    // Zero means that the fill is over; the starting -1 does not count as that. From here on,
    // seeing the arena active latches visOverride, and oHPBar::step then keeps the bar visible
    // after the arena ends.
    if (!self.initTime) {
        self.visible = arena && arena->active;
        self.visOverride |= self.visible;
    } else if ((arena && !arena->active) || (self.boss && self.boss->bossBarHold)) {
        self.visible = false;
        self.visTime = 0;
    } else {
        self.visible = true;
        // The delay runs down first and the fill after it: 30 steps, then 60. On the first visible
        // step this touches the -1, which does no harm because the arming below overwrites it.
        --(self.initDelay ? self.initDelay : self.initTime);
    }

    // The exchange lets this through once only, on the first step the bar is visible.
    if (self.visible && !std::exchange(self.bossBarInit, true)) {
        self.initTime = self.maxInitTime;
        self.initDelay = self.maxInitDelay;
    }
}

int breakGaugeFrame(const oHPBar& self) {
    enum { Open, Stunned, Closed, Alert };
    // The order decides: empty health shows a closed gauge even during a stun, and a stun hides
    // the exposed state.
    if (self.percent <= 0) return Closed;
    if (self.armorBreak) return Stunned;
    if (!self.armorExposed) return Closed;
    // Flickers on multiples of 4 or 5, which is 8 of every 20 counts.
    return self.armorExposedAlert && (self.frames % 4 == 0 || self.frames % 5 == 0) ? Alert : Open;
}

void drawBossBar(oHPBar& self) {
    constexpr Real scale = 2, right = 1248, y = 672, pixelBuffer = 25, rightBuffer = 9.5;
    const Real width = info(sBossHP_base).width * scale;
    const Real left = right - width + pixelBuffer * scale, span = right - rightBuffer * scale - left;
    const auto layer = [&](Sprite sprite, Real frame) {
        drawSprite(sprite, frame, right - width / 2, y, {.scale = scale});
    };

    if (self.percent <= 0) self.armorPercent = 0;
    layer(sBossHP_baseBG, 0);
    drawBreakFill(self, left, y + 10 * scale, span, scale);
    layer(sBossHP_BRK, breakGaugeFrame(self));
    // The trail goes under the health strip, so only the part just lost shows.
    drawStrip(sBossHP_bar, trailFrame, left, y, span * self.grayCur / 100, scale);
    drawStrip(sBossHP_bar, int{self.level}, left, y, span * min(self.percent, 100) / 100, scale);
    layer(sBossHP_phases, self.bossPhase - 1);
    layer(sBossHP_base, 0);
    closeTrail(self);
}

// --- The training room's bar ---

void stepPlainBar(oHPBar& self) {
    // Read before the countdown, so a visTime of 1 still shows the bar for this step.
    self.visible = self.visTime > 0;
    countDown(self.visTime);
    countDown(self.armorVisTime);
}

void drawPlainHealth(oHPBar& self) {
    constexpr Real pixelBuffer = 7, sliver = 5;
    const Real span = info(sEnemyHP_base).width - pixelBuffer, left = self.x - floor(span / 2) + 1;
    // Full health would run 2 pixels past the background strip, hence the cap.
    const Real filled = min(span * self.percent / 100, span - 2);
    drawStrip(sEnemyHP_bar, backgroundFrame, left, self.y, span - 2);
    drawStrip(sEnemyHP_bar, trailFrame, left, self.y, min((span - 7) * self.grayCur / 100, 100));
    drawStrip(sEnemyHP_bar, int{self.level}, left, self.y, filled);

    // The spark that rides the end of a falling bar slips under the frame when it gets there.
    const bool nearlyEmpty = self.percent <= sliver;
    if (!nearlyEmpty) drawSprite(sEnemyHP_base, int{self.level}, self.x, self.y);
    // The spark needs a gap of 2 points: with health at 40 it shows while the trail is at 42 or
    // more.
    if (self.grayCur - self.percent >= 2) {
        const int frame = nearlyEmpty ? 0 : randomInt(1, info(sEnemyHP_base).frames - 1);
        drawSprite(sEnemyHP_spark, frame, left + filled, self.y);
    }
    if (nearlyEmpty) drawSprite(sEnemyHP_base, int{self.level}, self.x, self.y);
    closeTrail(self);
}

void drawPlainBreakGauge(oHPBar& self) {
    const Real y = self.y + 1.25 * info(sEnemyArmor_base).height;
    drawSprite(sEnemyArmor_baseBG, 0, self.x, y);
    drawSprite(sEnemyArmor_base, self.armorBreak, self.x, y);
    drawBreakFill(self, self.x - 14, y, 35, 1);
}

}  // namespace

void oHPBar::step() {
    // A cutscene stops a boss's bar whole, so its delay and fill go on afterwards from where they
    // were.
    if (bossBar && cutsceneIsActive()) return;
    bossBar ? stepBossBar(*this) : stepPlainBar(*this);
    // 60 is a multiple of both 4 and 5, so the flicker and the stun animation keep their beat
    // across the wrap.
    frames = (frames + 1) % 60;
    // visOverride beats invisOverride here, but drawScreen tests invisOverride itself, so a boss's
    // bar is still hidden by it.
    visible = visOverride || (visible && !invisOverride);
}

void oHPBar::draw() {
    if (bossBar || !here().sandbox || cutsceneIsActive() || game().paused || game().pauseQueue) return;
    drawPlainHealth(*this);
    if (armorVisTime > 0) drawPlainBreakGauge(*this);
}

void oHPBar::drawScreen() {
    if (!bossBar || invisOverride || globals().hideAllHUD || game().paused) return;
    if (!cutsceneIsActive() && !any<class_cutin>()) drawBossBar(*this);
}

}  // namespace qp
