// Solid platforms that move by themselves: along a line, round a rectangle, or about their own centre.
#pragma once

#include "gimmicks/platforms/slick.h"

namespace qp {

// To and fro along a line, by a sine.
struct PlatformSwing {
    Real xDir = 1, yDir = 0;
    Real oscDist = 160;    // to either side
    Real oscFrames = 30;   // a whole swing, or tilt, takes 2 pi times this
    bool oneWay = false;   // it bounces back at its start
    bool halfOsc = false;  // only from its start to the far end, at double pace
};

// Round a rectangle that has a corner where the platform starts.
struct PlatformLap {
    bool rectMove = false;  // instead of the swing
    Real rectMoveDistHorz = 160, rectMoveDistVert = 160;
    Real rectMoveSpeed = 4;
    int rectMoveDirX = 1, rectMoveDirY = 0;
    bool rectMoveCCW = true;
    Real rectMoveDist;  // along this leg
};

struct PlatformTurn {
    bool spinning = false;
    Real spinRate = 2;
    bool teetering = false;
    Real startAngle = 0, endAngle = 90;  // the rest angle, and how far it tilts either way
    Real oscDir = 1;
    Real prevAng;
};

// All of them are this one, with other switches set.
struct class_movingPlat : class_slick, PlatformSwing, PlatformLap, PlatformTurn {
    bool moving = true;
    bool playerActivated = false;  // it waits until she has stood on it
    bool active = false;
    Real frames;

    class_movingPlat();
    void create() override;
    void step() override;
};

struct class_rectMovePlat : class_movingPlat {
    class_rectMovePlat();
};

struct class_spinningPlat : class_movingPlat {
    class_spinningPlat();
};

}  // namespace qp
