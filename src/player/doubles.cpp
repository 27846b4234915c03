/*
 * Runs two kinds of scene double on the player's own record. The first goes through the full
 * PlayerStep with control taken away again each step, while the second skips those rules and only
 * animates, floats and draws itself. Both begin with Player::create, and what the second looks
 * like depends on the room.
 */
#include "player/doubles.h"

#include "art/pyxa/poses.h"
#include "core/core.h"
#include "enemies/step.h"

namespace qp {
namespace {

void castAsDouble(Player& self) {
    self.cutscene = true;
    self.noControlFrames = 99999;
}

}  // namespace

void oPlayerCutscene::create() {
    Player::create();
    castAsDouble(*this);
}

void oPlayerCutscene::step() {
    if (inHitstop() && !hitstopIgnore) return;
    hasControl = false;
    // Renewed every step, so the lock cannot run out during a long scene.
    noControlFrames = 88888;
    rezMaxedTimePercent = 100;
    PlayerStep(*this);
}

void oPlayerCutscene::draw() { drawPlayer(*this); }

void oPlayerCutscene2::create() {
    Player::create();
    castAsDouble(*this);
    sprite = inRoom(Room::zevuvBattle1) ? player_anim_hit_distort : player_anim_fly_idleEX;
    silhouette = inRoom(Room::zevuvBattle1, Room::originSeedScene);
    visible = !inRoom(Room::originSeedScene);
    if (inRoom(Room::originSeedScene, Room::originSeedSceneF)) {
        scaleX = -1;
        overrideCol = ShaderColor{1, 1, 1, 1};
    }
}

void oPlayerCutscene2::step() {
    if (gameIsPaused()) return;
    if (spriteTo && animation_end(*this)) {
        animFrame = 0;
        // A queued sprite plays once the current animation ends, and is cleared so that it starts
        // only once.
        sprite = std::exchange(spriteTo, {});
    }
    floatY = y;
    if (floatDist > 0) ObjectFloat(*this, floatTime, floatDist);
}

void oPlayerCutscene2::draw() {
    hitstopFreeze(*this);
    // The shake lasts for this draw alone.
    ScopedValue shakenX(x, x + randomRange(-shake, shake));
    ScopedValue shakenY(y, y + randomRange(-shake, shake));
    if (!silhouette) return drawSelf(*this);
    const ShaderColor usual = inRoom(Room::zevuvBattle1) ? ShaderColor{1, 1, 1, 1} : ShaderColor{0, 0, 0, 1};
    shadeHardOverlay(*this, overrideCol.value_or(usual));
}

REGISTER_KIND(oPlayerCutscene);
REGISTER_KIND(oPlayerCutscene2);

}  // namespace qp
