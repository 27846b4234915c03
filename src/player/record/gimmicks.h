// The player's record: what the stage's gimmicks keep about her while they have her.
#pragma once

#include <optional>

#include "player/states.h"
#include "runtime/room.h"

namespace qp {

struct Player;
struct fx_general;

struct PlayerHeld {
    Script<Player> gimmickScript;
    Real gimmickFrames;  // 0 on its first run
    Sprite gimmickSprite;
    bool gimmickCanDash = false;

    Ref<> stickyPadID, magPlatID, bubbleID, springID;

    Ref<> padID, destPadID;  // jump pads
    Real padAngle;
    Real jumpPadDestX, jumpPadDestY;

    Ref<> curPad, nextPad;  // warp pads
    std::optional<Room> nextRoom;
};

// Shared by cannons, rail cannons, tubes and giga springs.
struct PlayerCannonFlight {
    Ref<> cannonID;
    Real cannonDirX, cannonDirY;
    Real cannonShotSpeed, cannonShotDecay = 1, cannonShotTime;
    Real cannonColX, cannonColY;  // the way she rebounds from a wall
    bool cannonShotControl = false;
    Ref<fx_general> cannonShotFX;
};

struct PlayerGrind {
    Real grindSpeed = 8;  // negative against her facing; kept ready while she is off the rail
    static constexpr Real grindMaxSpeed = 18, grindMaxResetTime = 9;
    Real grindResetTime;
    bool grindCrouch = false;
    bool grindForceMute = false;
    bool ignoreGrindRail = false;  // for this frame
    bool boardGrinding = false;

    static constexpr Real grindMaxBoostSpeed = grindMaxSpeed * 0.5, grindMaxBoostFrames = 30;
    Real grindBoostSpeed, grindBoostFrames;
    bool grindBoostHold = false;
    Ref<fx_general> grindBoostFX;
};

struct PlayerDrill {
    static constexpr Real drillBaseSpeed = 7, drillMaxSpeed = 11;
    Real drillSpeed = drillBaseSpeed;
    bool drillMomentum = false, drillZeroSpeed = false;
    Real drillDirX = 1, drillDirY, drillDirXTo = 1, drillDirYTo, drillLastDirX = 1, drillLastDirY;
    Real drillAddlX, drillAddlY;
    Real drillAngle, drillAngleTo;

    static constexpr Real drillBoostMaxCD = 8, drillMaxBoostFrames = 9, drillEndMaxFrames = 3;
    bool drillBoostCharge = false;
    Real drillBoostCD = drillBoostMaxCD;
    Real drillBoostFrames;

    bool drillBreak = false, drillForceExplode = false;
    Real drillBreakLeewayFrames = 5;
    bool drillJump = false;
    Real drillJumpSpeed = drillBaseSpeed;

    bool forceDrill = false;
    Real forceDrillX, forceDrillY;
};

struct PlayerJet {
    Real jetMaxSpeed = 8;
    static constexpr Real jetAccFactor = 1.25, jetMaxBoostFrames = 7, jetMaxShotCD = 15;
    Real jetSpeedHorz, jetSpeedVert;
    Real jetCommitFrames;
    Real jetBoostHorz, jetBoostVert, jetBoostFrames, jetBoostSpeed = 30;
    Real jetShotCD;
    bool jetForceOnscreen = true;
};

struct PlayerBoard {
    static constexpr Real boardMinSpeed = 1, boardDefSpeed = 9, boardAccSpeed = boardDefSpeed * 1.35;
    static constexpr Real boardMaxSpeed = 15;
    Real boardSpeed = boardDefSpeed;
    static constexpr Real boardMaxBoostFrames = 12, boardMaxJumps = 1, boardSlowfallMaxTime = 12;
    Real boardBoostFrames, boardBoostSpeed, boardBoostDir;
    Real boardJumps = boardMaxJumps;
    Real boardSlowfallTime = boardSlowfallMaxTime;
    bool boardRampJump = false, boardJumpDown = false;
    bool boardBreak = false, boardBreakJumpDone = false;
    bool boardForceControl = false;
};

// How she went in, so that she can come out the same way.
struct PlayerPortal {
    Ref<> portalID;  // the exit
    Real portalFrames;
    Real portalX, portalY, portalXD, portalYD;
    Real portalVX, portalVY, portalAX, portalAY, portalVelocity, portalImpulse;
    Real portalHitstopFrames;

    std::optional<PlayerState> portalPrevState;
    Script<Player> portalPrevScript;
    Real portalPrevGimmickSpeed;
    Sprite portalPrevSprite, portalOverrideSprite;
    Real portalPrevImg;
};

// The meteor at the end of the last fight. No bar shows the gauge: her height does.
struct PlayerFinale {
    Real finalQTEPercent = 30;  // below 0 she loses
    Real finalQTEPercentRate = 10;
    bool finalQTEEnding = false;  // won
    Real finalQTEEndTimer = 45;   // ticks at a high gauge before it is won anyway
    Real finalQTEDuration;        // frames since the mashing began
    Ref<fx_general> whiteout;     // the white wall of the closing shot
    Ref<> fade;                   // the screen fade that the closing shot holds
};

struct PlayerOrbit {
    Ref<> orbitID;
    static constexpr Real orbitOffset = 64, orbitInitMaxFrames = 60, orbitJumpAvail = orbitInitMaxFrames - 9;
    int orbitDir = 1;
    Real orbitInitFrames;
    Real orbitTangent;
};

}  // namespace qp
