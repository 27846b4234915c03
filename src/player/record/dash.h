// The player's record: the dash, and the dodge that a well-timed one turns into.
#pragma once

#include "runtime/ref.h"

namespace qp {

struct class_attackable;
struct fx_general;

struct PlayerDash {
    static constexpr Real maxDashes = 2;
    Real dashes = maxDashes;
    static constexpr Real baseMaxDashCD = 100;
    Real maxDashCD = baseMaxDashCD;
    Real dashCD = baseMaxDashCD;  // a dash comes back when this runs out

    Real dashDirX, dashDirY;  // each -1, 0 or 1, so a diagonal is faster; a unit vector when homing
    static constexpr Real baseMaxDashSpeed = 30;
    Real maxDashSpeed = baseMaxDashSpeed;
    Real dashSpeed = baseMaxDashSpeed;
    static constexpr Real baseDashDecay = 3.43, waveDashDecay = 2.67;
    Real maxDashDecay = baseDashDecay;
    Real dashDecay = baseDashDecay;  // divides the speed every second frame
    Real dashFrames;
    static constexpr Real maxDashDamage = 0;
    Real dashDamage = maxDashDamage;

    bool wavedash = false;
    bool committedDash = false;  // steered from outside: no cancels, no dodge
    bool groundedDash = false;   // it began on the ground
    bool dashTrails = true;
    bool dashVuln = false;

    bool hyperDash = false;
    Real hyperDashFrames;
    Ref<fx_general> hyperDashFX;

    bool superDash = false;
    bool dashCharging = false;
    Real dashChargePercent;

    // Off the walls of a dash zone.
    Real consecutiveBounces, maxConsecutiveBounces = 3;
    Real lastBounceTime, framesBetweenBounces;

    bool homingDash = false, elecHomingDash = false;
    Ref<class_attackable> dashTarget;
    Real dashTargetX = -1, dashTargetY = -1;
    Real dashTargetAngle, dashTargetDist;
};

// Stopped time is the global hitstop, which she alone runs through.
struct PlayerDodge {
    bool timeStopped = false;
    bool dashDodge = false;    // in this stop an attack becomes a counter
    bool dashCounter = false;  // the counter is under way
    bool counterKO = false, hyperSpecialCounter = false;

    static constexpr Real maxDodgeFrame = 7;  // the last frame of a dash that can dodge
    static constexpr Real dodgeFrames = 60;
    static constexpr Real baseMaxTimestopFrames = 420;
    Real maxTimestopFrames = baseMaxTimestopFrames;

    static constexpr Real baseMaxDodgeCD = 40;
    Real maxDodgeCD = baseMaxDodgeCD;
    Real dodgeCD = -999;
    Real hyperDodgeCD;

    // Set these and call PlayerCheckHit for a dodge without a contact, or (the third) without a dash.
    bool forceDodge = false, forceSpecDodge = false, forceDodgeCheck = false;
    bool hyperDodge = false;      // the forced dodge is the hyper form's own
    bool dodgeKeepState = false;  // for this frame, a dodge does not take her out of her gimmick

    static constexpr Real dodgeTrailMaxOsc = 60;
    Real dodgeTrailOsc;  // the colour swing of her afterimages
    int dodgeTrailOscDir = 1;
};

}  // namespace qp
