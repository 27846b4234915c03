// Pyxa as a kind: how she is made, and what holds her still.
#include "player/player.h"

#include "art/core/basics.h"
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/gimmick.h"
#include "player/hurtbox.h"
#include "player/looks.h"
#include "player/phases.h"
#include "progress/unlocks.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "stage/hazards/heat_zone.h"
#include "stage/zones/restraints.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

// Sets up the player object and decides at each step whether she acts at all. Creation spawns her
// mini HUD and hurtbox, then turns the game mode, upgrades and perks into fields. A step can end
// early for a pause, a replayed scene or hitstop, and otherwise goes on to PlayerStep(). Drawing
// is split between the world and the screen, with `guiDraw` choosing which of them shows her. The
// functions that restore health and dashes work on each oPlayer there is, and report to its mini
// HUD.
void raiseBoughtShield(Player& self) {
    const int level = self.disableAllSkills ? 0 : checkUpgradeLevel("UPGR_SHIELD");
    // One shield to an attempt: a checkpoint gives no new one.
    if (level <= 0 || game().checkpointX > 0 || game().checkpointY > 0) return;
    self.shielded = true;
    // Levels 1 and 2 give as many points as their number, and from level 3 on it is 4.
    self.shieldHP = level >= 3 ? 4 : level;
    if (!any<oPlayerShield>()) spawn<oPlayerShield>(self.x, self.y, self.depth - 1);
}

void playerSetUpgrades(Player& self) {
    raiseBoughtShield(self);

    self.rzGainLvl = self.disableAllSkills ? 0 : checkUpgradeLevel("UPGR_REZGAIN");
    // The levels build on each other, so level 2 sets both rates.
    if (self.rzGainLvl >= 1) self.rezRateSub50 = 10;
    if (self.rzGainLvl >= 2) self.rezRateAbove50 = 2;
    self.minRezLevel = checkUpgradeLevel("UPGR_REZLOSS");
    self.rezShieldLevel = checkUpgradeLevel("UPGR_MAXSHIELD");

    if (checkUpgradeLevel("UPGR_DASHES") >= 1) self.landingRestoredDashes = self.maxDashes;
    self.dashEffLevel = checkUpgradeLevel("UPGR_DASHCD");

    self.emergencyNodeLevel = checkUpgradeLevel("UPGR_LIVES");
    // Levels above 3 add no more lives, and the larger node amount comes only with the third.
    self.emergencyNodeLives = min(self.emergencyNodeLevel, 3);
    if (self.emergencyNodeLevel >= 3) self.emergencyNodeAmount = 20;
    self.nodeLuckLevel = checkUpgradeLevel("UPGR_NODES");
}

void playerSetPerks(Player& self) {
    self.canUltimate = checkPerkStatus("PERK_ULT");
    self.canHomingDash = checkPerkStatus("PERK_RUDEZ");
    self.useFreezeStun = checkPerkStatus("PERK_DARUV");
    self.rezChargeUnlock = checkPerkStatus("PERK_CHARGE");
    self.solarStingUnlock = checkPerkStatus("PERK_ZIZU");
    self.hoverJumpUnlock = checkPerkStatus("PERK_ZAVO");
    self.downJumpUnlock = checkPerkStatus("PERK_SOMA");
    // Without the perk the cost is as many dashes as she can have at most.
    self.batkCost = checkPerkStatus("PERK_BREAK") ? 1 : self.maxDashes;
    // Disabled skills win even over a development build.
    self.hyperFormUnlock = (game().devBuild || checkPerkStatus("PERK_HYPER")) && !self.disableAllSkills;
}

void PlayerInitialize(Player& self) {
    self.hasControl = false;
    self.ogDepth = self.depth;
    self.miniHUD = spawn<oMiniHUD>(self.x, self.y, 10);
    self.hurtbox = spawn<oHurtbox>(self.x, self.y, self.depth - 1);
    layOutSensors(self);

    const GameMode mode = getGameMode();
    // Has to be set before the two calls below, which read it. Skills stay on in the story and in
    // both rush modes, and are off in every other mode.
    self.disableAllSkills = mode != GAME_MODE_STORY && mode != GAME_MODE_STAGE_RUSH && mode != GAME_MODE_BOSS_RUSH;
    playerSetUpgrades(self);
    playerSetPerks(self);
    self.palette = unlocks().colorID;

    if (here().finale) {
        self.sprite = self.restingSprite = player_anim_fly_idleEX;
        self.status = PLAYER_STATUS_HYPER;
        self.statusTimer = endlessStatus;
        self.form = PLAYER_FORM_HYPER;
        self.nodes = 100;
    }
}

bool heldByHitstop(const Player& self) {
    // A hard stop holds her whatever her exemptions; an ordinary one lets her move if any of the
    // three flags is set.
    return inHitstop() && (globals().hardStop || !(self.hitstopIgnore || self.dashCounter || self.dashDodge));
}

void drawWindLines(const Player& self) {
    constexpr int lines = 15;
    constexpr std::array<Color, 4> shades{colors::aqua, colors::white, Color{128, 128, 255}, Color{0, 128, 200}};

    // Angles of 90 and 270 give horizontal lines, as 180 and 360 leave no remainder. An angle of 0
    // leaves 90 and gives vertical ones.
    const bool horizontal = (self.windZoneAngle + 90) % 180 == 0;
    for (int line = 0; line < lines; ++line) {
        const SpriteStyle style{.scaleX = horizontal ? screenWidth : screenHeight,
                                .scaleY = randomInt(1, 4),
                                .rotation = horizontal ? 0 : 270,
                                .tint = choose(shades),
                                .opacity = randomRange(0.15, 0.3)};
        // Places are drawn anew on each call, so the lines jump about instead of travelling.
        const Real place = randomRange(0, horizontal ? screenHeight : screenWidth);
        drawSprite(sPixelML, 0, horizontal ? 0 : place, horizontal ? place : 0, style);
    }
}

// Opened from the scene menu, Zevuv's bridge plays only its ending: she waits out of view, and it starts again
// whenever it is over.
void waitOutOfView(oPlayer& self) {
    self.atGoal = true;
    PlayerFreeze();
    self.state = PLAYER_STATE_GIMMICK;
    self.gimmickScript = PlayerGimmick_CutsceneOffscreen;
    if (!cutsceneIsActive()) CUT_VDH_Goal_02();
    self.hasControl = false;
}

}  // namespace

Player::Player() {
    sprite = mask = restingSprite = maskSprite = skin_pyxa;
    runningSprite = player_anim_run;
    jumpingSprite = fallingSprite = player_anim_jump;
    gimmickSprite = player_anim_gimmick;
    attackSound = snPunchLight;
    deactiveOverride = seesThruHazards = true;
}

void Player::create() {
    class_active::create();
    PlayerInitialize(*this);
}

void Player::cleanUp() { destroy(miniHUD); }

void oPlayer::create() {
    Player::create();
    init = false;
}

void oPlayer::roomStart() {
    iFrames = false;
    recoveryFrames = maxRecovery;
}

void oPlayer::step() {
    if (gameIsPaused()) return;
    // While time is stopped she is exempt from ordinary hitstop, so she can act in it.
    // `timeStopped` is cleared at the end of a step, once the hitstop is over.
    if (timeStopped && !dashCounter) hitstopIgnore = true;
    if (here().titleScreen) {
        hasControl = false;
        // Renewed at every step that isn't paused, so it has no chance to run out on the title
        // screen.
        noControlFrames = 9999;
    }

    if (game().rewatchingScene && inRoom(Room::zevuvBattle1)) return waitOutOfView(*this);

    if (heldByHitstop(*this)) {
        // The next blow of a chain can be asked for while this one lands.
        if (state == PLAYER_STATE_ATTACK && !globals().hardStop) PlayerChainAttackCheck(*this);
        return;
    }
    init = true;
    PlayerStep(*this);
    if (!inHitstop()) timeStopped = false;
}

void oPlayer::draw() {
    if (!guiDraw) drawPlayer(*this);
}

void oPlayer::drawScreen() {
    // The frame count keeps the lines on screen for a while after `inWindZone` is off.
    if (inWindZone || windZoneFrames > 0) drawWindLines(*this);
    countDown(windZoneFrames);

    // draw() shows her only when `guiDraw` is off and this only when it is on, so she isn't drawn
    // twice.
    if (!guiDraw || !objectOnscreen(*this)) return;
    ScreenPose pose(*this);
    drawPlayer(*this);
}

REGISTER_KIND(oPlayer);

void PlayerRestoreHP(Real amount) {
    for (oPlayer& self : each<oPlayer>()) {
        if (self.HP < self.maxHP) {
            self.HP = clamp(self.HP + amount, 0, self.maxHP);
            effectOn(self, sHeal, {.follow = self, .scale = 2}).loops = true;
            self.miniHUD->show();
            self.miniHUD->healFrames = 20;
        }
        // This stands outside the test, so she gets recovery frames even at full health. With
        // `maxRecovery` 60 and `maxHP` 100, healing 25 asks for at least 15 frames.
        atLeast(self.recoveryFrames, self.maxRecovery * amount / self.maxHP);
    }
}

void PlayerRestoreDashes(Real count) {
    for (oPlayer& self : each<oPlayer>()) {
        if (self.hyperForm() || self.timeStopped || hasAllDashes(self)) continue;
        // During a dash dodge, dashes come back only from the second level of dash efficiency on.
        if (self.dashDodge && self.dashEffLevel < 2) continue;
        // The flame shield lifts the ban of a heat zone, but not that of a zone that disables
        // dashes.
        if (touching<zoneDashDisable>(self) || (touching<oHeatZone>(self) && !self.shieldFlame)) continue;

        self.miniHUD->show();
        self.miniHUD->dashRestoreFrames = 20;
        // A single dash given to her when she has none is passed on as 0. Otherwise the HUD gets
        // the full count, even if the clamp below grants less: 2 of 3 dashes plus 2 makes 3, yet 2
        // is passed on.
        self.miniHUD->dashResAmount = self.dashes <= 0 && count == 1 ? 0 : count;
        self.dashes = clamp(self.dashes + count, 0, self.maxDashes);
        effectOn(self, self.fullRez() ? sDashRefillMAX : sDashRefill, {.follow = self, .scaleX = self.facingDir});
        playSound(snDashRestore);
    }
}

void PlayerResetComboTime() {
    for (oPlayer& self : each<oPlayer>()) PlayerComboFreeze(self);
}

}  // namespace qp
