/*
 * Runs the screens before the main menu. The splash waits out its delay, shows its card, then
 * uncovers the room with music and a flash and destroys itself. Apart from it, startScreens()
 * waits for one press and marks it in startScreenConfirm, so later presses do nothing. That press
 * sends the player bursting through the title, or sets the alarm that ends the notice.
 */
#include "ui/start/start_screens.h"

#include "art/fonts.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/core.h"
#include "dialogue/text.h"
#include "music/tunes.h"
#include "player/player.h"
#include "roster/titles/words.h"
#include "ui/bindings.h"

namespace qp {
namespace {

constexpr int fastBlink = 3;

// Her burst knocks the title off the screen, and ends in her dash to the main menu.
void burstThroughTitle() {
    the<oEnemyPressStart>().blinkRate = fastBlink;
    oPlayer& pyxa = player();
    if (pyxa.state == PLAYER_STATE_ATTACK) return;
    pyxa.hitstopIgnore = true;
    pyxa.rezPercent = 100;
    startMove(pyxa, BATK_Maxout);
}

void acceptNotice() {
    constexpr int framesToLeave = 60;
    game().alarms[1] = framesToLeave;
    for (oText& text : each<oText>()) text.blinkRate = fastBlink;
}

bool awaitsKey() {
    const oEnemyPressStart* line = first<oEnemyPressStart>();
    return !game().startScreenConfirm && (!here().titleScreen || (line && line->active));
}

}  // namespace

void oStartSplash::step() {
    if (delay > 0) return countDown(delay);
    // exchange() gives the old value, so this flash comes only once, on the first step after the
    // delay.
    if (!std::exchange(active, true)) screenFlash();
    if (--activeTimer > 0) return;

    showLayer("Blackout", false);
    playMusic(mTitle);
    screenFlash();
    destroy(*this);
}

void oStartSplash::drawScreen() {
    if (!active) return;
    fillView(colors::black);
    drawText("A Game by Vellmark", screenWidth / 2, screenHeight / 2,
             {.font = fStandard, .align = Align::center, .scale = 2});
}

REGISTER_KIND(oStartSplash);

void startScreens() {
    globals().hitstopFrames = 0;
    globals().hardStop = false;
    if (!awaitsKey() || !anythingPressed()) return;

    game().startScreenConfirm = true;
    stopMusic();
    here().titleScreen ? burstThroughTitle() : acceptNotice();
}

bool anythingPressed() {
    for (int slot = 0; slot < padSlots; ++slot) {
        if (gamepad_get_pressed(slot)) return true;
    }
    // A left click counts only while a finger is down, so a plain mouse does not start the game.
    return anyKeyPressed() || (mousePressed(MouseButton::Left) && !global<Input>().fingers.empty());
}

}  // namespace qp
