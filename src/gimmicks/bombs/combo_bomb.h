#pragma once

#include "enemies/attackable.h"

namespace qp {

// What a bomb does. The plain one is Pyxa's weapon; bosses drop the others, which go off where they are.
enum class BombConfig { Plain = 1, Lasers, Spread, Nodes };

// Sends a flying bomb off along its own angle.
struct oBombRing : class_active {
    Real speedCoeff = 1;

    oBombRing();
};

// A weightless bomb that flies straight where an attack sends it, and spares Pyxa when it goes off.
struct oComboBomb : class_attackable {
    BombConfig config = BombConfig::Plain;
    bool active = false;      // launched or armed
    bool hazardBomb = false;  // its blast hurts her after all
    Real baseSpeed = 11;
    Real autoBoomTime = 60;  // left lying on the ground, it sets itself off
    Real timer = 198;        // the fuse of an armed bomb
    int frames = 0;          // since the launch
    Sprite fx;               // its trail

    Ref<oBombRing> lastBoostRing;
    int boostCD = 0;   // until that ring may catch it again
    int colTimer = 0;  // after a ring it passes through what it grazes

    oComboBomb();
    void create() override;
    void step() override;
    void draw() override;
};

// Holds a bomb ready, and makes another when that one is gone.
struct oComboBombPanel : class_active {
    int maxCooldown = 45, cooldown = 5;
    Ref<oComboBomb> bomb;

    bool autoOsc = false;  // swings about its place
    Real xDir = 0, yDir = 1;
    Real oscDist = 160, oscFrames = 30;
    int frames = 0;

    oComboBombPanel();
    void step() override;
};

// For a create event: it can be knocked about for ever, and never dies, stuns or hurts.
void makeBomb(class_attackable& self);
// The same for a bomb that hangs where it is struck to, as the combo bomb does, and that hitstop leaves alone.
void makeComboBomb(class_attackable& self);
// The burst and the shake with which every bomb goes.
void showBombBurst(const Instance& self);

}  // namespace qp
