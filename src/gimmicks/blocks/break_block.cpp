// Blocks that ordinary hits break.
#include "art/gimmicks/blocks.h"
#include "enemies/enemy.h"
#include "stage/props/break_gate.h"

namespace qp {

// Gone at a touch, with the briefest of jolts, so that she can punch her way through a wall of them.
struct oBreakBlock : oBreakGate {
    oBreakBlock() {
        sprite = sBreakBlock;
        debrisSprite = sBreakBlock_debris;
        debrisCount = 3;
    }

    void create() override {
        oBreakGate::create();
        maxHP = 1;  // too slight to count as a target
    }

    void burst() override {
        oBreakGate::burst();
        if (!globals().optimized) scatterDebris(debrisCount);
    }

    void cleanUp() override {
        raiseHitstop(1);
        oBreakGate::cleanUp();
    }
};

// Takes a whole combo.
struct oCrystalWall : oBreakGate {
    oCrystalWall() {
        sprite = sCrystalWall;
        debrisSprite = sCrystalWall_debris;
    }

    void create() override {
        oBreakGate::create();
        setHealth(*this, 30);
    }
};

REGISTER_KIND(oBreakBlock);
REGISTER_KIND(oCrystalWall);

}  // namespace qp
