// The player's record: what she has bought and switched on, read from the shop once, when she is made.
#pragma once

#include "runtime/ref.h"

namespace qp {

struct fx_general;

struct PlayerUpgrades {
    bool disableAllSkills = false;  // a pure mode

    Real rzGainLvl;
    Real rezRateSub50 = 4.2, rezRateAbove50 = 1;
    Real minRezLevel;     // how gently REZ is lost
    Real rezShieldLevel;  // a full meter absorbs hits
    Real landingRestoredDashes = 1;
    Real dashEffLevel;
    Real emergencyNodeLevel, emergencyNodeLives, emergencyNodeAmount = 10;
    Real nodeLuckLevel, nodeLuckCD = 5;
};

struct PlayerPerks {
    bool canUltimate = false;
    Real overChargePercent;
    Ref<fx_general> rzEfct;  // the ultimate's beam
    bool resonanceBreakerJet = false;

    bool canHomingDash = false;
    bool useFreezeStun = false;
    bool solarStingUnlock = false;
    Real batkCost = 2;  // dashes that a break attack costs

    // Turns nodes into REZ, faster the longer it is held.
    bool rezChargeUnlock = false, rezForceCharge = false;
    static constexpr Real rezChargeBaseRate = 30, rezChargeMaxRate = 6, rezChargeMaxRateTime = 120;
    Real rezChargeRate = rezChargeBaseRate;
    Real rezChargeCost = 1;
    Real rezChargeTime;
    Ref<fx_general> rezChargeFX;

    bool hoverJumpUnlock = false, hoverJumpDone = false;
    static constexpr Real hoverJumpMaxCD = 60;
    Real hoverJumpCD;

    bool jumpAttackUnlock = false, jumpAttackDone = false, jumpAttackImpact = false;
    Real jumpAttackTime;
};

// The meteor spin.
struct PlayerDownJump {
    bool downJumpUnlock = false;
    static constexpr Real downJumpMaxCharge = 4, downJumpMaxSpeed = 21, downJumpMaxDashFrames = 3;
    Real downJumpCharge, downJumpSpeed;
    Real downJumpHoldTimer = 2;
    int downJumpXDir = 1;
    bool downJumpImpact = false, downJumpFall = false;
    Real downJumpFallBounces = 1, downJumpBounceCD;
    bool downJumpDash = false;
    Real downJumpDashFrames, downJumpDDX, downJumpDDY;
    bool downJumpGimmickPersist = false;  // she keeps spinning along a rail
};

}  // namespace qp
