// REVOR's hold on the scenery. Nobody in this fight really goes anywhere: the road and the city scroll past.
#include "art/backgrounds/bridge.h"
#include "bosses/forte_rings.h"
#include "bosses/revor/revor.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"

namespace qp {
namespace {

constexpr Real pinchSpeedUp = 1.25;

void swapBackgrounds() {
    const std::pair<std::string_view, Sprite> pinchLooks[] = {
        {"Water", sBridgeBayPinch},          {"Sky", sBridgeSkyPinch},
        {"BuildsF", sBridgeTowersNearPinch}, {"BuildsM", sBridgeTowersMidPinch},
        {"BuildsMB", sBridgeTowersFarPinch}, {"BuildsB", sBridgeTowersFarthestPinch},
        {"CloudsF", sBridgeCloudsPinch},     {"CloudsB", sBridgeCloudsFarPinch},
    };
    for (const auto& [name, picture] : pinchLooks) {
        // A layer that is not found is skipped.
        if (Layer* layer = findLayer(name)) layer->background = picture;
    }
}

// Multiplies the speeds in place, so a second call would add to the first: 2 becomes 2.5, then
// 3.125. Entering the pinch phase calls it once.
void hurrySkyline(oBGController& skyline) {
    // Rows 0 to 7 speed up, and 4 to 7 also get the new height. A shorter list is followed to its
    // end.
    constexpr std::size_t firstTowers = 4, rows = 8;
    constexpr Real towersOffset = 52.48;

    for (std::size_t i = 0; i < std::min(rows, skyline.bgLayers.size()); ++i) {
        Parallax& parallax = skyline.bgLayers[i].parallax;
        parallax.speedX *= pinchSpeedUp;
        if (i >= firstTowers) parallax.offsetY = towersOffset;
    }
}

void letPlayerGo(oPlayer& pyxa) {
    camera().follow = kind<oPlayer>;
    pyxa.forceRun = pyxa.forceFall = false;
    pyxa.velY = pyxa.addlY = 0;
}

}  // namespace

void scrollRoad(const oRevor& self) {
    constexpr Real restartsAt = 4;
    Layer* road = self.roadLayer.empty() ? nullptr : findLayer(self.roadLayer);
    if (!road || !inHitstop()) return;

    // In a hitstop of 10 the road stands while 10 to 5 frames are left and rolls from 4 on, so one
    // of 4 or fewer does not hold it. At 0 HP it keeps rolling. Outside hitstop this function
    // leaves the speed as it is.
    const bool held = globals().hitstopFrames > restartsAt && self.HP > 0;
    road->speedX = held ? 0 : self.roadSpeed;
}

void showPinchScenery() {
    swapBackgrounds();
    for (oBGController& skyline : each<oBGController>()) hurrySkyline(skyline);
    if (Layer* road = findLayer("Bridge")) road->speedX *= pinchSpeedUp;
}

void stopBridge(const oRevor& self) {
    constexpr Real wholeRoad = 100;

    for (const Kind zone : {kind<trigCameraFocus>, kind<oWind>, kind<oForceRun>}) destroyAll(zone);
    showLayer("BridgeTiles");
    showLayer("Bridge", false);
    bgForceStopScroll(true);
    for (oNode& node : each<oNode>()) {
        // Ends the drift that streamNodes gave them, and gravity then makes them fall.
        node.addlX = node.addlY = 0;
        node.grav = 1;
    }

    auto& band = spawn<trigCameraFocusH>(self.x, self.y, layerDepth("Triggers"));
    band.scaleX = band.scaleY = wholeRoad;
    // The player may be gone by now, so she is looked up first.
    if (oPlayer* pyxa = first<oPlayer>()) letPlayerGo(*pyxa);
}

void showGauntletScenery(oRevor& /*self*/) {
    showLayer("ognRevor");
    showLayer("arenaRevor");
    // The rings are switched on here and not spawned, so their controllers must already exist.
    for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = true;
}

void hideUnfoughtRoad(oRevor& self) {
    // Once the fight has begun, the layer stays.
    if (!self.bossArenaActive) showLayer("ognRevor", false);
}

}  // namespace qp
