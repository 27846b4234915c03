// Dying, and the one way out of it.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "core/core.h"
#include "enemies/ko.h"
#include "player/body.h"
#include "player/phases.h"
#include "progress/score.h"
#include "sound/common.h"
#include "stage/pits.h"

namespace qp {
namespace {

// Serves twice: as the hitstop raised when the revive begins, and as the number of runs
// PlayerState_Revive counts before it ends.
constexpr Real reviveFrames = 60;

// Away from the killer, along one of the eight directions.
void throwBody(player_dead& body, const Player& self, const Instance* killer) {
    constexpr Real speed = 30 * 0.67;

    const Real direction = killer ? directionBetween(*killer, self) : self.facingDir * randomInt(0, 359);
    // Only the sign of each share counts, so a slantwise throw has full speed on both axes: at 30
    // degrees that is 20.1 on each. An axis whose share is exactly 0 gets -1, 0 or 1 times the
    // speed by chance.
    const auto along = [&](Real share) { return speed * (share != 0 ? sign(share) : randomInt(-1, 1)); };
    body.velY = along(alongY(1, direction));
    body.velX = along(alongX(1, direction));
}

void beginRevive(Player& self) {
    self.velX = self.velY = self.addlX = self.addlY = self.grav = 0;
    self.maxoutOverride = self.hasControl = self.dashDodge = self.timeStopped = false;
    // PlayerState_Dead revives her only while this is above 0, so one revive uses up whatever she
    // had.
    self.revives = 0;
    self.comboTimer = self.maxComboTime;
    self.hitstopIgnore = true;
    self.sprite = player_anim_burst;

    stopMusic();
    the<game_sound>().mainBGM = {};
    stopAllSounds();
    playSound(snCounter1);
    playSound(snAEGThunder);

    camera().forceZoomCD = 0;
    dramaticZoom(globals().hitstopFrames, self);
    raiseHitstop(reviveFrames);
    game().globalShader = GLOBAL_SHADER_REVIVE;
}

// The leap of her meter from 0 to 100 sets off the burst, which begins the last stand.
void finishRevive(Player& self) {
    self.queueRevive = self.maxoutOverride = false;
    PlayerAttackReset(self);
    PlayerDashReset(self);
    self.guiDraw = false;
    self.HP = self.maxHP;
    self.lastRezPercent = 0;
    self.rezPercent = 100;

    self.state = PLAYER_STATE_ATTACK;
    self.hitstopIgnore = true;
    self.dashes = self.maxDashes;
    camera().forceZoomCD = 0;
    PlayerState_Attack(self);
    // Filled again because the attack state has just run once and may have spent some.
    self.dashes = self.maxDashes;
    game().globalShader = GLOBAL_SHADER_NONE;
}

void restartOnce(player_dead& self, Real delay) {
    // The exchange hands back the old value, so only the first call restarts the room. A body that
    // is skipped by key and leaves the screen in the same step keeps the delay of 5, not 30.
    if (!std::exchange(self.trans, true)) roomRestart(delay);
}

void fly(player_dead& self) {
    const Real stepX = pixelStep(self.velX), stepY = pixelStep(self.velY);
    self.x += stepX;
    self.y += stepY;
    if (stepX != 0) self.scaleX = sign(stepX);
    self.rotation -= 3 * stepX;
    if (++self.curFrames % 2 == 0) {
        createEffect(self.x, self.y, self.depth + 10, sPuff, {.scale = 0.75, .rotation = directionOf(stepX, stepY)});
    }
}

}  // namespace

void PlayerState_Dead(Player& self, Ref<> killer) {
    // The end of this function destroys her, and a second pass must not leave another body or
    // record another loss.
    if (self.isDestroyed()) return;

    // Pits, kill zones and burning out empty her HP, and no revive helps against those.
    if (self.revives > 0 && self.HP > 0) {
        PlayerDashReset(self);
        PlayerAttackReset(self);
        self.queueRevive = true;
        self.dontReviveYet = false;
        // Zero is what makes PlayerState_Revive call beginRevive.
        self.revFrames = 0;
        self.state = PLAYER_STATE_REVIVE;
        return;
    }

    globals().hitstopFrames = globals().hitstopCD = 0;
    game().freezeQueue = 0;
    destroyAll<fx_trail>();
    destroyAll<player_dead>();

    player_dead& body = spawn<player_dead>(self.x, self.y, self.depth);
    body.form = self.form;
    // Her position and facing are still needed here, so she is destroyed afterwards.
    throwBody(body, self, killer.get());
    destroy(self);
    recordLoss();
}

void PlayerState_Revive(Player& self) {
    if (self.goingToCheckpoint || self.dontReviveYet) return;

    atLeast(self.noControlFrames, 2);
    if (self.revFrames == 0) beginRevive(self);
    screenShake(20, 20, 90);
    self.iFrames = self.guiDraw = true;
    self.animFrame = 0;

    // revFrames goes from 0 to 60: run 1 begins the revive, runs 1 to 60 count, and run 61
    // finishes it.
    if (self.revFrames >= reviveFrames) return finishRevive(self);
    ++self.revFrames;
    stopMusic();
}

player_dead::player_dead() {
    sprite = player_anim_dead;
    animSpeed = 0;
    guiDraw = deactiveOverride = true;
}

void player_dead::create() {
    class_active::create();
    stopMusic();
    stopAllSounds();
    playSound(snDeathFreeze);

    visible = objectOnscreen(*this) && !touching<oKillZone>(*this);
    if (visible) dramaticZoom(18, *this);
    globals().hitstopFrames = 21;
    globals().gameSpeed = 1;
    game().globalShader = GLOBAL_SHADER_DEATH;
    screenShake(30, 60);

    // PlayerState_Dead destroys her right after making the body, so the camera lets go of its
    // targets.
    oCamera& lens = camera();
    lens.follow = lens.followH = lens.followV = lens.followHTemp = lens.followVTemp = {};
}

void player_dead::step() {
    constexpr int firstInputFrame = 3, longestFlight = 60;

    // curFrames grows only in fly, so keys count only once the body has moved for three frames,
    // after the opening hitstop.
    if (curFrames >= firstInputFrame) PlayerInputCheck(*this);
    const bool impatient = key_punch || key_dash || key_jump || key_start || key_heavy;
    if (!trans && (impatient || curFrames > longestFlight)) {
        restartOnce(*this, 5);
        debugLog("manual restart");
    }

    if (inHitstop() && !hitstopIgnore) return;
    // Once it has started to fly, later hitstops no longer hold it.
    hitstopIgnore = true;
    visible = objectOnscreen(*this);
    fly(*this);
    if (offScreenKO(*this, true)) restartOnce(*this, 30);
}

void player_dead::drawScreen() {
    ScreenPose pose(*this);
    drawSelf(*this, Shader::paletteSwap(sPyxaPalette, form));
}

}  // namespace qp
