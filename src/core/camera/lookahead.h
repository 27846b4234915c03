#pragma once

namespace qp {

struct Instance;
struct Player;
struct oCamera;

// The markers that hold one axis in this frame, or null.
struct CameraBands {
    const Instance* holdsX = nullptr;
    const Instance* holdsY = nullptr;
};

// Whether she is carried along a rail or off a ramp, which the camera follows more loosely.
bool ridesRail(const Player& pyxa);
// Moves the camera's aim from the player to where she is going.
void aimAhead(oCamera& self, const Player& pyxa, const CameraBands& bands);

}  // namespace qp
