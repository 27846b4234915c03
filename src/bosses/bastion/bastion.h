#pragma once

#include "bosses/vehicle.h"

namespace qp {

struct oBastionGun;

// The railway gun. It rides at the right end of three rails, 160 px apart, facing Pyxa as she grinds; it leaps between
// them in an instant, shells her, sends copies of itself down the other rails and drops missiles onto hers. A full
// break meter only makes it leap away. Below half health the scenery changes and four leaps come before every attack.
struct oBastion : VehicleBoss {
    static constexpr Real railGap = 160;

    // Its rails, and where they end. The room may lay them elsewhere.
    Real rail1Y = 192, rail2Y = 352, rail3Y = 512;
    Real railX = 1104;
    // Its missiles wait 64 px above `missileTop`, and never fall further right than `missileRightX`.
    Real missileTop = 0, missileRightX = 700;
    bool pinchFromTheStart = false;  // in a gauntlet it fights in its pinch timings

    Real maxAmmo = 10, ammo = 10;
    Ref<oBastionGun> gun;
    Ref<> fx;  // the sparks of its wheels

    // What its room does to the scenery in the pinch, and as it goes down and the chase ends.
    Script<oBastion> pinchScenery, aftermathScript;

    oBastion();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override;

    bool inPinch() const { return phase == BOSS_PHASE_PINCH; }
    Real railHeight(int i) const { return rail1Y + railGap * i; }
};

// Its turret, which turns after her and points right when it is not turned.
struct oBastionGun : class_attackable {
    Ref<oBastion> owner;
    Real aimSpeed = 3;
    Real imgTo = 0;
    bool aimStop = false;

    oBastionGun();
    void create() override;
    void step() override;
    void draw() override;
};

// Where it rides. A leap moves this to the height of the new rail.
struct oBastionGoTo : Zone {
    oBastionGoTo() { deactiveOverride = true; }
};

void BastionStep(oBastion& self);
// Ends whatever it was doing, with a full cooldown.
void BastionAttackReset(oBastion& self);
void BastionPhaseSwitch(oBastion& self);
// Leaps to that rail or, without one or onto its own, to another at random.
void BAS_ACT_RailSwitch(oBastion& self, std::optional<Real> railY = {});

// Its opening, and again that of its pinch: it throws her back down the rails.
void BAS_ACT_Intro(oBastion& self);
// Leaps every 15 frames, and then picks an attack.
void BAS_ACT_MultiSwitch(oBastion& self);

// --- attacks.cpp ---

// A spread of three shells from the turret; three spreads in the pinch.
void BAS_ATK_Shoot(oBastion& self);
// Leaps, and leaves a copy of itself on each other rail to charge down it; three times in the pinch.
void BAS_ATK_Clone(oBastion& self);
// Sends up five missiles, or ten, that come down on her rail.
void BAS_ATK_Missile(oBastion& self);

}  // namespace qp
