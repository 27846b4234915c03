#pragma once

#include "bosses/vehicle.h"

namespace qp {

// The highway's enforcement rig. It hovers backwards ahead of Pyxa on the bridge, with a taser, a road roller, a cannon
// and a drone. At half health the sky turns red and its attacks run into each other.
struct oRevor : VehicleBoss {
    // What its room sets, beside its box. Left alone, REVOR fights before still scenery.
    std::string_view roadLayer;  // scrolls under the fight; a hitstop holds it, and lets it go at `roadSpeed`
    Real roadSpeed = 0;
    bool nodesInTwoRows = false;                     // its stream adds a row of two under each row of three
    std::optional<std::pair<Real, Real>> dronePost;  // where the drone hovers, if not just ahead of REVOR at the top
    Script<oRevor> openingScript;                    // once, when the fight first opens
    Script<oRevor> aftermathScript;                  // as it is destroyed, before it falls apart

    oRevor();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override;

    bool inPinch() const { return phase == BOSS_PHASE_PINCH; }
    bool halfBeaten() const { return HP <= maxHP / 2; }
};

void RevorStep(oRevor& self);

// --- attacks.cpp ---

// A jab with the taser. In the pinch it runs into the smash.
void Revor_ATK_Tase(oRevor& self);
// Brings the roller down, and sends a wave along the road.
void Revor_ATK_Smash(oRevor& self);
// A ball of lightning at head height.
void Revor_ATK_Shot(oRevor& self);
// Sends the drone out and waits for it. In the pinch a jab or a shot follows.
void Revor_ATK_Lightning(oRevor& self);
// Clears the field and blows her back: the opening of the fight, and of the pinch.
void Revor_ATK_Wind(oRevor& self);
// A long jab that cannot be parried. The fight does not use it.
void Revor_ATK_DoubleTase(oRevor& self);

// --- bridge.cpp ---

// Holds the road still in a hitstop.
void scrollRoad(const oRevor& self);
// Turns the sky red and speeds everything up.
void showPinchScenery();
// Stops the chase, and leaves a road that she can run along.
void stopBridge(const oRevor& self);
// For the gauntlet: its road and its rings come with the fight, and the road goes again if REVOR is gone unfought.
void showGauntletScenery(oRevor& self);
void hideUnfoughtRoad(oRevor& self);

}  // namespace qp
