/*
 * Runs the curtain that hides a change of room, and a separate colour fade. RoomTrans, which
 * SlideTrans and FadeTrans go through, stores the mode and target in oTrans. Its step then drives
 * progress up to maxTransTime, changes the room on that frame, and in TRANS_MODE_REVEAL brings
 * progress back to 0 and the mode to idle. oTransFake shares the Curtain code but has no request
 * to wait for, as a Curtain starts out covered.
 */
#include "core/transition.h"

#include "core/core.h"
#include "core/pause.h"
#include "player/player.h"
#include "ui/hud/level_timer.h"
#include "ui/menu/menu.h"

namespace qp {
namespace {

bool isClosing(const Curtain& self) { return self.mode == TRANS_MODE_NEXT_ROOM || self.mode == TRANS_MODE_GOTO_ROOM; }

// Eases most of the way, then creeps. Gives true once it is shut.
bool moveCurtain(Curtain& self) {
    constexpr Real maxTransCoeff = 0.5, minTransCoeff = 0.01;
    // Half the remaining way at coefficient 1, so closing goes 0, 0.5, 0.75, 0.875. The floor of
    // 0.01 makes it arrive: past 1 the way is negative, and only the floor carries progress on to
    // 1.05, which keeps the screen fully covered for a few frames.
    const auto stride = [&](Real way) { return max(way * maxTransCoeff * self.transFadeCoeff, minTransCoeff); };

    if (isClosing(self)) {
        // The min lands exactly on maxTransTime, which the equality test below depends on.
        self.progress = min(self.progress + stride(1 - self.progress), self.maxTransTime);
        return self.progress == self.maxTransTime;
    }
    // The curtain stays where it is until the new room is ready to be seen.
    if (!roomHasSettled()) return false;
    self.progress -= stride(self.progress);
    if (self.progress <= minTransCoeff) {
        self.progress = 0;
        self.mode = TRANS_MODE_IDLE;
    }
    return false;
}

void changeRoom(Curtain& self, Room target) {
    // Reads the mode before the next line overwrites it. The target counts only for
    // TRANS_MODE_GOTO_ROOM.
    gotoRoom(self.mode == TRANS_MODE_NEXT_ROOM ? roomAfter(room()) : target);
    self.mode = TRANS_MODE_REVEAL;
    stopAllSounds();
    stopMusic();
    resetGameSpeedTemp();
}

// A slide comes in from the left and leaves to the right.
void drawCurtain(const Curtain& self) {
    if (self.mode == TRANS_MODE_IDLE) return;
    if (self.type == Curtain::Fade) return fillView(self.transFadeColor, min(self.progress, 1));
    const Real width = screenWidth * self.progress;
    // At progress 0.25 a closing slide covers the left quarter, an opening one the right quarter.
    const Real left = isClosing(self) ? 0 : screenWidth - width;
    drawRectangle(left, 0, left + width, screenHeight, {.color = colors::black});
}

void takeControlAway() {
    resetGameSpeedTemp();
    holdMenus();
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->hasControl = false;
    game().canPause = false;
}

// Uncovers the room that places it, and holds nothing up.
struct oTransFake : Instance, Curtain {
    void create() override { depth = 100; }
    void step() override {
        if (mode != TRANS_MODE_IDLE && moveCurtain(*this)) changeRoom(*this, room());
    }
    void drawScreen() override { drawCurtain(*this); }
};
REGISTER_KIND(oTransFake);

}  // namespace

void oTrans::create() {
    if (becomeHolder()) depth = 0;
}

void oTrans::step() {
    if (mode == TRANS_MODE_IDLE) return;
    if (game().paused) resumeGame();
    activateAll();
    // Drops the speed that an earlier fade may have left behind.
    if (type != Fade) transFadeCoeff = 1;
    if (moveCurtain(*this)) changeRoom(*this, target);
    // Comes after the room change, which sets TRANS_MODE_REVEAL, so control is not taken again in
    // the new room.
    if (isClosing(*this)) takeControlAway();
}

void oTrans::drawScreen() { drawCurtain(*this); }

REGISTER_KIND(oTrans);

void RoomTrans(TransMode mode, Room target) {
    oTrans& curtain = the<oTrans>();
    // Goals and exits ask in every frame, even the one in which the room changes. Heeding that would enter it twice.
    if (world().pendingRoom && curtain.mode == TRANS_MODE_REVEAL) return;
    curtain.mode = mode;
    curtain.target = target;
    if (isClosing(curtain)) takeControlAway();
}

void SlideTrans(Room target) {
    the<oTrans>().type = Curtain::Slide;
    RoomTrans(TRANS_MODE_GOTO_ROOM, target);
    carryLevelTimer();
}

void FadeTrans(Room target, Real speed, Color color) {
    oTrans& curtain = the<oTrans>();
    curtain.type = Curtain::Fade;
    curtain.transFadeCoeff = speed;
    curtain.transFadeColor = color;
    RoomTrans(TRANS_MODE_GOTO_ROOM, target);
}

bool transitionIsIdle() { return the<oTrans>().mode == TRANS_MODE_IDLE; }

// Opacity grows by a factor, so it must start above 0. At speed 0.15 it climbs from 0.05 to 1 in
// 22 frames and, after the hold, falls below 0.05 in 19. The script runs on the frame that sets
// fadeOut, while the colour still covers the screen, and that branch is not entered again.
void fxScreenFade::step() {
    constexpr Real goneBelow = 0.05;
    if (fadeOut) {
        opacity *= 1 - fadeSpeed;
        if (opacity <= goneBelow) destroy(*this);
    } else if (opacity >= 1) {
        opacity = 1;
        countDown(fadeHoldTime);
        fadeOut = fadeHoldTime <= 0;
        if (fadeOut && fadeScript) fadeScript();
    } else {
        opacity *= 1 + fadeSpeed;
    }
}

void fxScreenFade::drawScreen() { fillView(fadeCol, min(opacity, 1)); }

// Takes its place and depth from the caller. The reference that comes back is the way to set
// fadeScript.
fxScreenFade& screenFade(const Instance& self, Real speed, Color color, Real holdFrames) {
    fxScreenFade& fade = spawn<fxScreenFade>(self.x, self.y, self.depth);
    fade.fadeSpeed = speed;
    fade.fadeCol = color;
    fade.fadeHoldTime = holdFrames;
    return fade;
}

}  // namespace qp
