// The player's record: running, falling, jumping and walls. Speeds are pixels per frame, times are frames.
#pragma once

#include <array>

#include "player/terrain.h"
#include "runtime/math.h"

namespace qp {

// Each is 1 for right and -1 for left.
struct PlayerFacing {
    int horzDir = 1;      // as she is drawn
    int facingDir = 1;    // as she moves and strikes
    int zeroHorzDir = 1;  // the stick as a move or a gimmick caught it; may be 0
    int forceDir = 1;     // imposed by a forced run, a gimmick or the wall she clings to
};

// Holding a direction only reaches the walk. The run comes from slopes, dashes and gimmicks, and is kept as momentum.
struct PlayerRunning {
    Real velX, velY;
    Real addlX, addlY;  // a push from outside, on top of her own speed

    static constexpr Real baseWalkSp = 7;
    Real maxWalkSp = baseWalkSp;  // before the bonus of a full REZ meter
    Real walkSpeed = baseWalkSp;
    static constexpr Real baseRunSpeed = 13;
    Real runSpeed = baseRunSpeed;
    static constexpr Real accelRate = 1.045, decelRate = 0.775;
    Real decelIgnoreTime;  // frames in which nothing slows her
    bool decelToWalkSpeed = false, accelToRunSpeed = false;

    Real momentumFrames;
    Real storedMomentum;  // signed; she has it back at once when she presses its direction
    bool momentumSkid = false;
    Real momentumSkidAirTime;
    static constexpr Real momentumSkidMaxAirTime = 60;
    bool momentumAirTurn = false;  // just after a dash she can turn round at full speed
    Real momentumAirTurnFrames;
    static constexpr Real momentumAirCancelMaxTime = 10;
    Real momentumAirCancelTime = momentumAirCancelMaxTime;  // reversed input in the air is ignored this long
    Real momentumTurnFrames;                                // after a bumper, the momentum follows her facing

    bool hyperFlight = false;
    bool hyperMomentum = false;
    static constexpr Real hyperMomentumSpeed = 26;

    // Fast enough that moves skip their own lunges and slow-downs.
    bool carriesMomentum() const { return momentumFrames > 0 && abs(storedMomentum) >= runSpeed - 2; }
};

// What zones, wind and platforms do to her.
struct PlayerDriven {
    bool forceRun = false;  // she runs by herself
    bool forceRunAntiCling = false;
    bool forceFall = false;
    bool forceIgnore = false;  // no wind and no forced run
    Real forceIgnoreFrames;
    Real windIgnoreFrames;
    Real hyperWindFrames;  // wind that even a dash feels
    bool riding = false;   // the push is a platform's speed, so it does not fade

    bool inHeatZone = false;
    bool inWindZone = false;
    Real windZoneFrames;  // wind lines show this long without a wind pad
    Real windZoneAngle;
    Real windZoneCoeff = 1;
};

// Points just inside her box, for feeling walls and for getting out of them.
enum Sensor {
    SENSOR_TOP_LEFT,
    SENSOR_TOP_RIGHT,
    SENSOR_LEFT,
    SENSOR_RIGHT,
    SENSOR_BOTTOM_LEFT,
    SENSOR_BOTTOM_RIGHT,
    SENSOR_TOP,
    SENSOR_BOTTOM,
    SENSOR_COUNT,
};

// What she touches.
struct PlayerContact : GroundContact {
    struct Point {
        Real x, y;
    };

    bool ignoreCollision = false;
    bool precisionMove = false;  // she moves by fractions of a pixel
    bool ignoreSensors = false, ignoreSlopeSensors = false;

    Real slopeAngle, ceilAngle;  // positive where the surface rises in front of her
    Real leftSensVAdj, rightSensVAdj;
    Real slopeLeftX, slopeLeftY, slopeRightX, slopeRightY;  // where the probes last met the surface
    std::array<Point, SENSOR_COUNT> sensorCoords;

    bool atLedge = false;
    bool inCranny = false;  // crouched under a low ceiling
    int landDelay = -1;     // 1 at first contact, 0 when the landing is due
    bool atCeil = false;
    bool onRail = false;
};

struct PlayerGravity {
    static constexpr Real constDefGrav = 0.67;
    Real baseGrav = constDefGrav;  // what `grav` returns to
    Real grav = constDefGrav;
    Real gravTimer;  // frames until it does
    static constexpr Real terminalVel = 15;
    Real tempTerminalVel = -1;  // for one frame, if above 0
};

// A jump is no single impulse: its speed decays every frame, slowly while the button is held, and hangs at the top.
struct PlayerJumping {
    bool isJumping = false;
    bool forceJump = false;
    static constexpr Real maxJumpSpeed = 36, jumpDecay = 0.84;
    Real jumpSpeed = maxJumpSpeed;
    static constexpr Real baseJumpHangtime = 15;
    Real maxJumpHangtime = baseJumpHangtime;
    Real jumpHangtime;

    static constexpr Real baseMaxJumps = 1;
    Real maxJumps = baseMaxJumps;
    Real jumps = baseMaxJumps;
    static constexpr Real maxBuffer = 10;
    Real jumpBuffer = maxBuffer;  // coyote time
    Real jumpPrep = -1;

    bool dAirBoost = true;  // a downward air hit can still lift her
    bool jumpSpinFall = false;
    static constexpr Real fallThresh = 5;  // below this speed a fall still looks like the top of a jump
};

struct PlayerWalls {
    bool onWall = false;
    int wallDir = 1;  // 1 in front of her, -1 behind
    bool runningAtWall = false;

    bool wallRun = false;
    bool wallRunGround = false;  // it began on a slope
    Real wallRunMomentumFrames;

    static constexpr Real maxClingTimer = 60, maxClingCD = 10;
    Real clingTimer = maxClingTimer;
    Real clingCD;

    static constexpr Real wallJumpStrength = 16;
    Real wallJumpTime = 15;
    Real wallJumpBuffer;  // a wall reached within this many frames is jumped off at once
};

}  // namespace qp
