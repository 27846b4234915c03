/*
 * Measures a stage's time in two ways and draws one of them at the top of the screen. Each step
 * adds a fixed amount to the frame count and takes the real time as the distance from initTime.
 * The freeze and hold functions only set flags, which the next step acts on. Frozen spans are
 * taken out by moving initTime forward when the clock starts again.
 */
#include "ui/hud/level_timer.h"

#include "art/ui/digits.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "player/player.h"
#include "progress/clear_time.h"
#include "progress/title_card.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_intro.h"

namespace qp {
namespace {

bool coversPlayer() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return false;
    const Real x = ConvertToGUI_X(pyxa->x), y = ConvertToGUI_Y(pyxa->y);
    // The area is 256 wide and reaches from 32 above the screen's top edge to 96 below it.
    return x >= 512 && x < 768 && y > -32 && y <= 96;
}

// A freeze from second 10 to second 13 moves the start on by 3, so the clock resumes at the time
// it stopped. The reset keeps that span from being credited twice.
void creditFreeze(oLevelTimer& self, Real now) {
    if (self.freezeStart) self.initTime += now - *self.freezeStart;
    self.freezeStart.reset();
}

}  // namespace

void oLevelTimer::create() {
    if (here().creditsRun) return destroy(*this);
    initTime = clockMicros();
}

void oLevelTimer::step() {
    constexpr Real microsPerFrame = 16667;
    const Real now = clockMicros();
    meetingPlayer = coversPlayer();

    const bool paused = gameIsPaused();
    // In this build a paused step changes neither time. Elsewhere the real time runs on through a
    // pause, while the frame count stands still.
    if (paused && game().htmlBuild) return;
    if (paused && !overrideFrozen) frozen = false;  // a pause ends a freeze of play, but not the hold of a text box
    if (frozen) {
        // Only the first frozen step sets the start; later ones keep it, so the whole span is
        // credited at the end.
        freezeStart = freezeStart.value_or(now);
        return;
    }
    if (!paused) elapsedFrameTime += microsPerFrame;
    creditFreeze(*this, now);
    elapsedTime = now - initTime;
}

void oLevelTimer::drawScreen() {
    constexpr Real midX = screenWidth / 2;
    if (the<game_level>().clearingStage || cutscene().cutsceneActive || globals().hideAllHUD) return;
    if (game().paused || game().pauseQueue || here().startUp) return;

    opacity = hudOpacity(meetingPlayer) * opacityUnderLevelIntro();
    const ClearTime time(shownTime());
    const Font font = frozen ? HUDFontBlue : HUDFontGold;
    const std::string main = fmt::format("{}:{:02}", time.minutes, time.seconds);
    drawText(main, midX, 32, {.font = font, .align = Align::top, .scale = 1.5, .opacity = opacity});
    drawText(fmt::format("{:02}", time.hundredths), midX + textWidth(font, main) / 2 + 24, 53.44,
             {.font = HUDFontGrey, .scale = 0.8, .opacity = opacity});
}

Real oLevelTimer::shownTime() const { return globals().frameBasedTimer ? elapsedFrameTime : elapsedTime; }

void oLevelTimer::resumeFrom(Real time, Real frameTime) {
    // Setting the start back by the time already spent makes the next step go on from there. The
    // two elapsed times are set as well, so they are right before that step.
    initTime = clockMicros() - time;
    elapsedTime = time;
    elapsedFrameTime = frameTime;
}

// overrideFrozen stays as it is, so a pause can end this freeze.
void freezeLevelTimer(bool frozen) {
    for (oLevelTimer& timer : each<oLevelTimer>()) timer.frozen = frozen;
}

// Both flags change together, so a pause leaves the hold in place and a release also ends a plain
// freeze.
void holdLevelTimer(bool held) {
    for (oLevelTimer& timer : each<oLevelTimer>()) timer.frozen = timer.overrideFrozen = held;
}

void carryLevelTimer() {
    const oLevelTimer* timer = first<oLevelTimer>();
    if (!timer || !isAlternateGameMode()) return;
    // Both times are kept, because the option for the timer decides only which one is shown.
    game().modeElapsedTime = timer->elapsedTime;
    game().modeElapsedFrameTime = timer->elapsedFrameTime;
}

}  // namespace qp
