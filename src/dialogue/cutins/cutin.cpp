/*
 * Runs the shared life of a cut-in: creation takes the screen over, each step renews the holds and
 * then plays one frame of the script, and destruction gives the screen back.
 */
#include "dialogue/cutins/cutin.h"

#include "core/core.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

void takeOverScreen(bool taken) {
    game().canPause = !taken;
    game().pauseOverride = taken;
    showHUDAndTimer(!taken && !globals().hideAllHUD);
    holdLevelTimer(taken);
}

void holdPlayer(Player& pyxa) {
    PlayerButtonReset(pyxa);
    pyxa.hasControl = false;
    atLeast(pyxa.noControlFrames, 2);
    pyxa.iFrames = true;

    pyxa.velX = pyxa.velY = pyxa.addlX = pyxa.addlY = 0;
    pyxa.dashDecay = pyxa.maxDashDecay;
    pyxa.dashSpeed = pyxa.dashDamage = 0;

    pyxa.rezDecayOverride = true;
    pyxa.rezMaxedTimeDecay = 0;
    pyxa.comboTimer = pyxa.maxComboTime;
}

void holdIdleEnemies() {
    for (class_enemy& enemy : each<class_enemy>()) {
        if (enemy.state != ENEMY_STATE_FREE) continue;
        enemy.restFrames = 5;
        enemy.attackCD = enemy.maxAttackCD;
        enemy.actionCD = enemy.maxActionCD;
    }
}

}  // namespace

void class_cutin::create() {
    takeOverScreen(true);
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->hitstopIgnore = false;
}

void class_cutin::step() {
    if (!cutinScript) return;

    if (timeStopped) raiseHitstop(6);
    game().antiPauseFrames = max(game().antiPauseFrames, 2);
    if (oPlayer* pyxa = first<oPlayer>()) holdPlayer(*pyxa);
    holdIdleEnemies();
    // The holds above already apply during the delay, but `frames` does not count it.
    if (initDelay > 0) return countDown(initDelay);

    cutinScript(*this);
    // The script sees frames 0 to cutinEndTime - 1, and may still change the end time while it
    // runs.
    if (++frames >= cutinEndTime) destroy(*this);
}

void class_cutin::onDestroy() {
    takeOverScreen(false);
    // For the cut-ins that set it; this base does not.
    globals().hardStop = false;
}

}  // namespace qp
