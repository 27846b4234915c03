#pragma once

#include <array>

#include "bosses/boss.h"

namespace qp {

// A floating dispenser with a globe full of bombs. It glides from wall to wall and lets bombs fall onto the floor in
// turn: a plain one, which Pyxa can strike back into it, then one of lasers and one of bullets, which go off where they
// lie. The bombs in its globe show which comes next. From half health on it glides almost twice as fast, keeps gliding
// while it lets them go, and lets three fall at a time, twice as fast.
struct oGumball : class_enemy, BossRecord {
    // One of the bombs piled in its globe: it bobs about its place and flashes when the kind to come changes.
    struct PiledBomb {
        Sprite sprite;
        Real offsetX, offsetY;  // from the middle of the pile
        Real xx, yy;            // where it is drawn
        Real oscFrames, oscDist;
        Real floatFrames = 0, flashTime = 0;
    };

    int forceDir = 1;         // the way it glides
    int config = 0;           // the kind of the next bomb, less one: plain, lasers, bullets
    bool dropped = false;     // the bomb of this pass through the attack has fallen
    bool attackDone = false;  // its end mark has come, with no bombs left
    bool closing = false;     // the chute is shutting
    std::array<PiledBomb, 14> bombStructList;

    oGumball();
    void create() override;
    void step() override;
    void draw() override;

    bool lowHP() const { return HP <= maxHP / 2; }
};

// Glides at `walkSpeed` along `forceDir`, and turns back at a wall.
void EMOV_Gumball(oGumball& self);
// Stops, or at low health glides on, shows the kind to come and lets bombs fall out of its chute.
void EATK_Gumball(oGumball& self);

// A bomb of its own that nothing hands out yet. Struck, it stops, shows its lines for half a second and then fires
// along them: eight bullets (`config` 1) or four diagonal beams (`config` 2).
struct oGumballBomb : class_attackable {
    int config = 1;
    bool armed = false;
    Real timer = 0;  // until it fires

    oGumballBomb();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
