// The controller's keyboard shortcuts, most of them for developers.
#include "core/core.h"
#include "core/debug.h"
#include "dialogue/cutins/forte.h"
#include "dialogue/text.h"
#include "enemies/attackable.h"
#include "gimmicks/pickups/node.h"
#include "player/player.h"
#include "rivals/daruv/ultimate.h"
#include "runtime/host.h"
#include "sound/common.h"
#include "stage/checkpoint_record.h"

namespace qp {
namespace {

enum Modifiers { Alone = 0, Ctrl = 1, Shift = 2, Alt = 4 };

// The modifiers held must match exactly. Ctrl and Shift add up to 3, so with Alt held as well the
// sum is 7 and the shortcut for 3 stays quiet. This is what lets one letter carry several
// shortcuts.
bool chord(int modifiers, Key key) {
    return keyPressed(key) &&
           modifiers == Ctrl * keyHeld(Key::Ctrl) + Shift * keyHeld(Key::Shift) + Alt * keyHeld(Key::Alt);
}

bool pastTheMenus() { return !here().titleScreen && !here().mainMenu; }

// The test room always shows its insides, and a pause never does.
bool showsInsides(bool asked) { return (asked || here().testBench) && !game().paused; }

void everyonesKeys(const game_system& self) {
    // F11 is tested without chord, so it works with any modifiers held.
    if (chord(Ctrl, Key::F) || (self.htmlBuild && keyPressed(Key::F11))) toggleFullscreen();
    if (chord(Ctrl, Key::H) && pastTheMenus()) globals().hideAllHUD = !globals().hideAllHUD;
}

void debugViewKeys(game_system& self) {
    if (chord(Ctrl | Shift, Key::Y)) {
        toggleDebugMode(!self.debugMode);
        playSound(snStart);
        // The overlay follows debugMode as it stands after the toggle, not the value that was
        // asked for.
        showDebugOverlay(self.debugMode);
    }
    if (chord(Ctrl | Shift | Alt, Key::Y)) toggleDebugCollision(!self.debugCollision);
    if (chord(Shift, Key::Y) && self.trainingText) toggleFPS();
}

void warpKeys() {
    if (chord(Ctrl | Alt, Key::Y)) SlideTrans(Room::testRoom);
    if (chord(Shift | Alt, Key::Y)) SlideTrans(Room::training_room);
    if (chord(Alt, Key::Y)) SlideTrans(Room::devLevelSelect);
}

// Hitstop is cleared so that no freeze carries over into the restarted room. Unlike restartLevel,
// this leaves the score alone.
void restartAfresh() {
    globals().hitstopFrames = 0;
    globals().hitstopCD = 0;
    resetCheckpoints();
    roomRestart();
}

void refill(Player& pyxa) {
    constexpr Real rezGift = 25;
    pyxa.dashes = pyxa.maxDashes;
    pyxa.HP = pyxa.maxHP;
    // This is the one value that is added to, so each press gives another 25; the others are set
    // outright and gain nothing from a second press.
    pyxa.rezPercent += rezGift;
    pyxa.rezFactor = 1;
    pyxa.repeatAttacks = 0;
    pyxa.lastAttack = {};
    pyxa.comboTimer = pyxa.maxComboTime;
}

void burstNodes(const Player& pyxa) {
    constexpr int count = 10, speed = 20;
    for (int i = 0; i < count; ++i) {
        oNode& node = spawn<oNode>(pyxa.x, pyxa.y, pyxa.depth);
        node.deactiveOverride = true;
        node.grav = 1;
        // Both velocities are drawn separately between -20 and 20, so the nodes scatter over a
        // square rather than a ring.
        node.velX = randomInt(-speed, speed);
        node.velY = randomInt(-speed, speed);
    }
}

void takeTestHit(Player& pyxa) {
    constexpr Real knockback = 30;
    pyxa.state = PLAYER_STATE_HIT;
    pyxa.shielded = false;
    // With a facingDir of 1 she gets -30 on both axes, which throws her backward and up.
    PlayerState_Hit(pyxa, 1, -pyxa.facingDir * knockback, -knockback, {});
}

// Daruv's moon with its rings, hung over Pyxa in a darkened world, to look at it without her.
void summonMoon(const Player& pyxa) {
    constexpr int behind = 10;
    constexpr Real darkFrames = 300, darkness = 0.7;
    // A greater depth is drawn further back, so the moon stands behind her.
    spawn<oDaruv_moon>(pyxa.x, pyxa.y, pyxa.depth + behind).ultVer = true;
    darkenBackground(darkFrames, darkness);
}

void cheatKeys(const game_system& self, Player& pyxa) {
    if (chord(Ctrl | Alt, Key::R) && pastTheMenus()) restartAfresh();
    if (chord(Ctrl, Key::R)) refill(pyxa);
    if (chord(Ctrl, Key::G)) pyxa.debugGodMode = !pyxa.debugGodMode;
    if (chord(Ctrl, Key::E)) summonMoon(pyxa);
    if (chord(Ctrl, Key::J)) pyxa.debugCamHoming = !pyxa.debugCamHoming;
    if (chord(Ctrl, Key::N) && self.roomType == ROOM_TYPE_STAGE) burstNodes(pyxa);
    if (chord(Ctrl, Key::B) && !pyxa.breakAttack) {
        // The flag must be up before PlayerCheckHit is called, as the call follows in the same
        // step.
        pyxa.forceDodge = true;
        PlayerCheckHit(pyxa);
    }
    if (chord(Ctrl | Shift, Key::H) && here().testBench) createBossForteTransition(self, &pyxa);
    // Alone keeps this apart from Ctrl and F, which switches fullscreen.
    if (chord(Alone, Key::F) && self.debugMode) takeTestHit(pyxa);
}

}  // namespace

// Everything after the devBuild test is for developers. The view keys come before the test of
// debugMode, so a mode switched on in this step already counts for the keys below.
void game_system::keyEvents() {
    everyonesKeys(*this);
    if (!devBuild) return;

    debugViewKeys(*this);
    if (roomType != ROOM_TYPE_STAGE) warpKeys();
    // Both keys are tested as held, not pressed, so enemies that appear while they are down go
    // too.
    if (debugMode && keyHeld(Key::Ctrl) && keyHeld(Key::D)) destroyAll<class_enemy>();
    if (oPlayer* pyxa = first<oPlayer>()) cheatKeys(*this, *pyxa);
}

void toggleDebugMode(bool on) {
    game().debugMode = on && game().devBuild;
    // The mode and what it shows are kept apart: during a pause debugMode can be switched on while
    // the layers stay hidden, and the test room shows them even with the mode off.
    const bool shown = showsInsides(game().debugMode);
    game().damageText = shown;
    for (auto layer : {"Collisions", "CollisionMap", "Triggers", "trig_camera", "trig_arena", "trig_special"}) {
        showLayer(layer, shown);
    }
}

void toggleDebugCollision(bool on) {
    game().debugCollision = on && game().devBuild;
    // toggleDebugMode sets these two layers as well, so the later call decides whether they show.
    for (auto layer : {"Collisions", "CollisionMap"}) showLayer(layer, showsInsides(game().debugCollision));
}

void toggleDebugOverlay() {
    game().debugOverlay = !game().debugOverlay;
    showDebugOverlay(game().debugOverlay);
}

void toggleFPS() {
    game().showFPS = !game().showFPS;
    if (game().devBuild) toggleDebugOverlay();
}

void toggleFullscreen() {
    if (game().htmlBuild) return togglePageFullscreen();
    // The window itself is asked, so the toggle is right even if the stored setting has fallen
    // behind. The result must be stored, because applyOptions applies the setting again on every
    // step and would undo the change.
    globals().fullscreen = !windowIsFullscreen();
    setWindowFullscreen(globals().fullscreen);
}

}  // namespace qp
