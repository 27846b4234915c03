// A freeze-frame of the whole game, for as long as the controller's freezeFrames says.
#include "core/controller/phases.h"
#include "core/core.h"
#include "core/pause.h"
#include "player/body.h"
#include "player/player.h"

namespace qp {
namespace {

// The picture has to be captured while everyone is awake, as it stands in for them once they
// sleep. Zoom and follow are exchanged, so thaw can put the old values back.
void freeze(game_system& self) {
    constexpr Real closeUp = 0.25;
    self.frozen = true;
    self.highlight = first<oPlayer>();
    if (!self.highlight) self.highlight = first<player_dead>();
    self.cameraOldZoom = std::exchange(camera().zoom, closeUp);
    self.cameraOldFollow = std::exchange(camera().follow, self.highlight);
    self.pauseSprite = captureScreen();
    pauseAllSounds();
    self.stilled.clear();
    // Listed before deactivateAll, for afterwards these could not be told from the ones that were
    // asleep already. Systems and the camera are left out because they are woken again right
    // below.
    for (Instance& instance : each<Instance>()) {
        if (!is<class_system>(instance) && !is<oCamera>(instance)) self.stilled.emplace_back(instance);
    }
    deactivateAll();
    activateAll(kind<class_system>);
    activateAll(kind<oCamera>);
}

// Only what it stilled: what the camera had put to sleep far away sleeps on.
void wakeTheStilled(game_system& self) {
    std::vector<Instance*> sleepers;
    // The exchange leaves the list empty for the next freeze. An instance that is gone by now, or
    // awake again, is skipped.
    for (const Ref<>& stilled : std::exchange(self.stilled, {})) {
        if (Instance* sleeper = stilled.handle().peek(); sleeper && sleeper->isDeactivated()) {
            sleepers.push_back(sleeper);
        }
    }
    activate(sleepers);
}

void thaw(game_system& self) {
    constexpr Real graceFrames = 30;
    self.frozen = false;
    self.freezeQueue = self.maxFreezeQ;
    self.pauseSprite = {};
    camera().zoom = self.cameraOldZoom;
    camera().follow = self.cameraOldFollow;
    resumeAllSounds();
    wakeTheStilled(self);
    // Only a thaw during her break attack starts the cooldown and adds 30 frames of recovery.
    if (oPlayer* pyxa = first<oPlayer>(); pyxa && pyxa->breakAttack) {
        self.freezeCD = self.maxFreezeCD;
        pyxa->recoveryFrames += graceFrames;
    }
}

}  // namespace

// Freezes in the first step that finds frames to spend and thaws in the one that spends the last:
// with freezeFrames at 3, the count goes 2, 1, 0 and the third step thaws. At 1, both happen in
// the same step.
void stepTimeFreeze(game_system& self) {
    countDown(self.freezeQueue);
    if (self.freezeFrames <= 0) return;
    self.canPause = false;
    if (!self.frozen) freeze(self);
    if (--self.freezeFrames == 0) thaw(self);
}

// Sets no freezeFrames itself. It picks the shader by who the target is, leaves the shader alone
// for anyone else, and hands the frames on to dramaticZoom.
void timeFreeze1(Real frames, const Target& target) {
    if (as<oPlayer>(target.get())) game().globalShader = GLOBAL_SHADER_REVIVE;
    if (as<player_dead>(target.get())) game().globalShader = GLOBAL_SHADER_DEATH;
    dramaticZoom(frames, target);
}

}  // namespace qp
