// The pieces of Pyxa's frame that her own files share. The rest of the game needs only player.h.
#pragma once

#include "player/player.h"

namespace qp {

// --- Before her state runs. PlayerStepChecks gives the order of the others. ---

void PlayerStepChecks(Player& self);

// True if she has just begun to transform.
bool checkHyperForm(Player& self);
void showHyperAura(Player& self);
void carryFlightAura(const Player& self);
void rewardParry(Player& self);
void keepRezFloor(Player& self);
void updateRezAndCombo(Player& self);
void updateStaling(Player& self);

void catchFall(Player& self);
// True while she waits to be put back on her fall checkpoint.
bool returnFromFall(Player& self);
void rememberFallCheckpoint(Player& self);

// --- Her states ---

void PlayerState_Cling(Player& self);
void PlayerState_WallJump(Player& self);
void PlayerState_Slide(Player& self);
void PlayerState_Charge(Player& self);
void PlayerState_Revive(Player& self);
// The effect of her status, after the state.
void runStatus(Player& self);
inline constexpr Real endlessStatus = 999;  // a `statusTimer` that is set anew every frame

// --- Shared between states ---

// The sprites, dust and afterimages that go with free movement.
void pickMovementSprites(Player& self);
void showMovementCues(Player& self);

// She holds Up, and has chosen to jump with it.
bool upMeansJump(const Player& self);
// Where Up is for going in or for talking.
bool atDoorOrTalker(const Player& self);

// Closes the last few pixels between her and a wall.
void shuffleToWall(Player& self, int side);

inline void endSkid(Player& self) {
    self.momentumSkid = false;
    self.momentumSkidAirTime = 0;
}
inline void dropMomentum(Player& self) { self.momentumFrames = self.storedMomentum = 0; }
// Her stored momentum points the way she is going.
inline bool momentumIsForward(const Player& self) {
    return self.momentumFrames > 0 && self.velX != 0 && sign(self.storedMomentum) == sign(self.velX);
}

inline Real dashAngle(const Player& self) { return directionOf(self.dashDirX, self.dashDirY); }
// Makes the neutral dash that is starting home in on the marked enemy, if it can.
bool choosePhantomDash(Player& self);
void flyPhantomDash(Player& self);

// What her hurtbox touches.
struct Contact {
    class_attackable* body = nullptr;
    class_attackable* hazard = nullptr;
    class_attackable* hitbox = nullptr;
};
// True if she is dodging, so that the contact cannot hurt her, whether or not it stops time.
bool tryDodge(Player& self, const Contact& contact);

// Throws nodes that are lost for good. Speeds are sizes: either way, and upward.
struct NodeSpray {
    Real minX, maxX, minY, maxY;
};
void scatterLostNodes(const Player& self, Real count, const NodeSpray& spray);
// What a move of the hyper form costs in a stage. She pays as much of it as she has.
void payHyperNodes(Player& self, Real cost);

inline constexpr Real slopeCheckerOffset = 8;  // from her middle to the sensors on either side
// Puts the sensors on her box.
void layOutSensors(Player& self);
// The speed that she would take onto a rail, negative if she travels backwards.
void setGrindEntrySpeed(Player& self, bool driven, Real leastSpeed);

// Whether she would be in something solid after moving that far.
inline bool blocked(const Player& self, Real dx, Real dy) { return CollisionCheck(self, self.x + dx, self.y + dy); }
// Not even near the ground.
inline bool highInAir(const Player& self) { return !self.onGround && !self.closeToGround; }
inline bool everyNth(const Player& self, int frames) { return self.frames % frames == 0; }
inline bool hasAllDashes(const Player& self) { return self.dashes >= self.maxDashes; }
// Any momentum at all; carriesMomentum() asks for a run's worth.
inline bool holdsMomentum(const Player& self) { return self.momentumFrames > 0 && self.storedMomentum != 0; }

// Steps by whole pixels for as long as the condition holds, at most so often.
template <class Condition>
void creep(Real& coordinate, int direction, int limit, Condition goOn) {
    for (int steps = 0; steps < limit && goOn(); ++steps) coordinate += direction;
}

// Slows a speed, and stops it once it is below `rest`.
inline void damp(Real& speed, Real factor, Real rest = 1) {
    speed *= factor;
    if (abs(speed) < rest) speed = 0;
}

// To the next whole pixel away from 0, and to no more than anything of hers moves in a frame.
Real pixelStep(Real speed);

}  // namespace qp
