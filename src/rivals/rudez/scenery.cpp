// The room's three backdrops under her fight: the water far below, the bridge that runs under the fighters, and the
// wall of the city behind, which the backdrop controller scrolls.
#include "core/backdrop/parallax.h"
#include "rivals/rudez/rudez.h"

namespace qp {
namespace {

constexpr Real pinchBridge = -16, pinchWater = -19, pinchWall = -6.4;
constexpr Real boostBridge = -1.6, boostWater = -1.9, boostWall = -0.4;

void show(const oRudez& self, Sprite oRudez::Looks::*look) {
    const std::pair<std::string_view, const oRudez::Looks*> layers[] = {
        {"Water", &self.scenery.water}, {"Bridge", &self.scenery.bridge}, {"Wall", &self.scenery.wall}};
    for (const auto& [name, looks] : layers) {
        Layer* layer = findLayer(name);
        if (layer && looks->*look) layer->background = looks->*look;
    }
}

// The wall is the first backdrop the controller scrolls.
void setWallSpeed(Real speed) {
    for (oBGController& backdrop : each<oBGController>()) {
        if (!backdrop.bgLayers.empty()) backdrop.bgLayers.front().parallax.speedX = speed;
    }
}

}  // namespace

void setLayerSpeed(std::string_view layer, Real speed) {
    if (Layer* found = findLayer(layer)) found->speedX = speed;
}

void showBaseScenery(const oRudez& self) { show(self, &oRudez::Looks::base); }

void showPinchScenery(oRudez& self) {
    show(self, &oRudez::Looks::pinch);
    self.floorScrollSpeed = pinchBridge;
    setLayerSpeed("Bridge", pinchBridge);
    setLayerSpeed("Water", pinchWater);
}

void showBoostScenery(oRudez& self) {
    show(self, &oRudez::Looks::boost);
    self.floorScrollSpeed = boostBridge;
    setWallSpeed(boostWall);
    setLayerSpeed("Water", boostWater);
}

// After her storm the world speeds up to her pinch again.
void endBoostScenery(oRudez& self) {
    showPinchScenery(self);
    setWallSpeed(pinchWall);
}

}  // namespace qp
