/*
 * Areas that wait for the player's touch and then fire a limited number of rounds, each announced
 * by a danger area. The aim is stored at the warning and used again by the shot, so she has time
 * to move out of it. The ship's lasers have a loop of their own, which goes idle after each shot.
 * The two bridge barrages share BridgeBarrage::step and fill in begin, warn and fire, and cleanUp
 * puts the bridge back as it was.
 */
#include "stage/hazards/barrages.h"

#include "bosses/dedezuzar/waterfall.h"
#include "core/camera/triggers.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/wind.h"
#include "roster/phospha/sawblade.h"
#include "sound/hazards.h"
#include "stage/hazards/beams.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

constexpr Real leftward = 180, downward = 270;
constexpr Real bridgeWarningLength = 2560;

void aimLaser(trigShipLaserHazard& self) {
    constexpr Real margin = 64, scatter = 192;
    self.laserX = self.arenaRight + margin;
    // Up to 192 above or below her, but at least 64 inside the top and the ground of the arena.
    self.laserY = clamp(player().y + randomInt(-scatter, scatter), self.arenaTopY + margin, self.arenaGroundY - margin);
    CreateDangerRect(self, self.laserX, self.laserY, 1920, 96, leftward, self.attackCD);
}

void fireLaser(trigShipLaserHazard& self) {
    playSound(snAEGThunder);
    spawn<oNitraLaser>(self.laserX, self.laserY, player().depth - 10).rotation = leftward;
    --self.ammo;
    self.attackCD = self.maxAttackCD;
    // Back to idle, so the next round needs her inside the area again.
    self.active = false;
}

// Puts an area of another kind in the place of one that the trigger touches.
template <class Old, class New>
void replaceArea(const Instance& self) {
    // Without an old area to take the place and size from, nothing is put down.
    Old* old = touching<Old>(self);
    if (!old) return;
    auto& area = spawn<New>(old->x, old->y, old->depth);
    area.scaleX = old->scaleX;
    area.scaleY = old->scaleY;
    destroy(old);
}

}  // namespace

void Barrage::create() {
    Zone::create();
    const Box bounds = box();
    setEnemyArenaCoords(*this, bounds.left, bounds.right + 1, x, bounds.bottom + 1, bounds.top, y);
}

// --- The ship's lasers ---

void trigShipLaserHazard::step() {
    if (!any<oPlayer>() || inHitstop()) return;
    if (!active) {
        // The countdown does not move in this state, so leaving the area suspends the barrage
        // without losing rounds.
        active = !any<oNitraLaser>() && touching<oPlayer>(*this);
        return;
    }
    // The first countdown starts at 72 and aims when it reaches 24, after 48 steps. Later ones
    // start at 24 and aim at once. Ammo is tested here, so the area goes when a round is due that
    // it cannot fire.
    if (attackCD == maxAttackCD) {
        if (ammo <= 0) return destroy(*this);
        aimLaser(*this);
    }
    if (attackCD > 0) {
        --attackCD;
    } else if (!any<oNitraLaser>()) {
        fireLaser(*this);
    }
}

void trigShipLaserHazard::onDestroy() {
    releaseArena(*this);
    destroy(nearest<oWind>(x, y));
}

// --- On a bridge ---

void BridgeBarrage::step() {
    if (playIsHalted() || !any<oPlayer>()) {
        for (const std::string_view name : bridgeLayers) {
            Layer* layer = active ? findLayer(name) : nullptr;
            // Set by hand while play is halted: the layers stand still in a long hitstop and move
            // again for its last 2 frames.
            if (layer) layer->speedX = globals().hitstopFrames <= 2 ? bridgeSpeed : 0;
        }
        return;
    }
    // One touch is enough. Unlike the ship's lasers, this goes on when she leaves the area.
    if (!active && touching<oPlayer>(*this)) begin();
    if (!active) return;

    if (cooldown > 0) {
        // Whole-number halves: 45 warns with 22 steps left, 69 with 34. After the last shot there
        // is no warning, but the cooldown still runs out before the area is removed.
        if (cooldown == maxCooldown / 2 && ammo > 0) warn();
        --cooldown;
    } else if (ammo > 0) {
        // Must come before the two lines below: trigWaterHazard::fire reads the ammo with this
        // shot still in it, and may shorten the cooldown that starts now.
        fire();
        cooldown = maxCooldown;
        --ammo;
    } else {
        destroy(*this);
    }
}

void BridgeBarrage::begin() {
    active = true;
    for (const std::string_view name : bridgeLayers) showLayer(name);
}

void BridgeBarrage::cleanUp() {
    for (const std::string_view name : bridgeLayers) showLayer(name, false);
    // Nodes must not go on drifting sideways once the bridge has stopped.
    for (oNode& node : each<oNode>()) node.addlX = 0;
    releaseArena(*this);
}

trigSawbladeHazard::trigSawbladeHazard() {
    ammo = 16;
    cooldown = maxCooldown = 45;
    bridgeLayers = {"HScroll2", "HScrollBG2"};
}

void trigSawbladeHazard::warn() {
    yTarg = player().y + randomInt(-16, 16);
    CreateDangerRect(*this, arenaRight, yTarg, bridgeWarningLength, 128, leftward, cooldown);
}

void trigSawbladeHazard::fire() {
    playSound(snKBWoosh);
    spawn<oSawblade>(arenaRight, yTarg, player().depth + 10).move = true;
}

void trigSawbladeHazard::cleanUp() {
    BridgeBarrage::cleanUp();
    replaceArea<oWind, oForceRun>(*this);
    replaceArea<trigCameraFocus, trigCameraFocusH>(*this);
}

trigWaterHazard::trigWaterHazard() {
    ammo = 13;
    cooldown = maxCooldown = 69;
    bridgeLayers = {"Bridge"};
}

void trigWaterHazard::begin() {
    BridgeBarrage::begin();
    darkenBackground(5940, 0.67);
    showLayer("bgTiles", false);
}

void trigWaterHazard::warn() {
    xTarg = player().x;
    CreateDangerRect(*this, xTarg, arenaTopY, bridgeWarningLength, 192, downward, cooldown);
}

void trigWaterHazard::fire() {
    constexpr int lastRounds = 8, hurriedCooldown = 54;
    playSound(snWTRWaterfall);
    spawn<oWaterBossFall>(xTarg, arenaTopY, player().depth + 10);
    // The 13 rounds count down from 13, so the sixth is fired at 8 and is the first to be followed
    // by 54 steps instead of 69.
    if (ammo <= lastRounds) maxCooldown = hurriedCooldown;
}

void trigWaterHazard::onDestroy() {
    // The background is darkened in begin, so an area that she never touched has nothing to
    // cancel.
    if (active) cancelBGDarken();
}

void trigWaterHazard::cleanUp() {
    BridgeBarrage::cleanUp();
    // Brings back the layer that begin has hidden.
    showLayer("bgTiles");
    destroy(touching<oWind>(*this));
}

REGISTER_KIND(trigShipLaserHazard);
REGISTER_KIND(trigSawbladeHazard);
REGISTER_KIND(trigWaterHazard);

}  // namespace qp
