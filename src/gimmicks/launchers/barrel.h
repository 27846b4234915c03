// What all cannons have in common.
#pragma once

#include "core/active.h"
#include "player/input.h"

namespace qp {

struct Player;

// A barrel that swallows the player. It reads the controls itself while she is inside, since hers are locked.
struct Barrel : class_active, InputFlags {
    bool active = false;  // she is inside
    bool firing = false;
    bool autoFire = false;
    Real cooldown;
    Real xDir = 1, yDir;  // of the shot

    void create() override;

    // Hides it while it is out of view, and parks its animation while it cools down.
    void show();
    // Whether it is ready for her and she has touched it.
    bool canSwallow(const Player& pyxa) const;
    void swallow(Player& pyxa);
    // Whatever else has laid hands on her since the last step, she is still inside.
    void keep(Player& pyxa);

    // Aims along its angle, in the nearest of eight directions. A diagonal is then the faster shot.
    void aimByOctant();
    // Aims along its angle exactly.
    void aimByAngle();
    // Turns to the held direction, if `aimable`.
    void aimByKeys(bool aimable);
    void listenForFire();
    // The noise and the flash of a shot, after which it is empty.
    void discharge(Sound report, Real coolFrames);
};

// The rail of a cannon that slides across its aim.
struct BarrelTrack {
    Real range;  // to either side
    Real speed;
    bool automatic;
    Real autoSpeed;
};

enum class Axis { X, Y };

// One step along the track. It turns `autoDir` round at the ends and at walls.
void slideBarrel(const Barrel& self, Axis axis, const BarrelTrack& track, Real& distance, int& autoDir);

// Has her while she is inside.
void PlayerGimmick_Cannon(Player& self);

}  // namespace qp
