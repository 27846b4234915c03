// A flat room to fight in, with targets that stand still and take it.
#pragma once

#include <gmock/gmock.h>

#include "art/roster/street/pawn.h"
#include "combat/move_kit.h"
#include "enemies/attacks/bullet.h"
#include "enemies/step.h"
#include "support/fixture.h"

namespace qp {

inline constexpr Key punchKey = Key::Z, jumpKey = Key::X, dashKey = Key::C, heavyKey = Key::V, formKey = Key::B;

// It counts as a fighting enemy, but never moves or attacks.
struct Dummy : class_enemy {
    Dummy() { sprite = sEnemy_idle; }

    void create() override {
        class_enemy::create();
        maxHP = HP = 300;
        baseArmor = superArmor = weight = baseKnockback = baseGrav = grav = 0;
        moveScript = {};
        attackScript = EATK_Dummy;
        maxAttackCD = attackCD = 1e6;
    }

    Real lost() const { return maxHP - HP; }
};

class Dojo : public TestWorld {
public:
    explicit Dojo(const TestSetup& setup = {})
        : TestWorld(R"(
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #......................................#
            #..............P.......................#
            ########################################)",
                    setup),
          pyxa(player()) {
        run(2);
    }

    oPlayer& pyxa;

    Dummy& dummy(Real ahead = 48, Real below = 0) { return spawn<Dummy>(pyxa.x + ahead, pyxa.y + below); }
    // A slow shot on its way to her from the right.
    oBullet& incomingShot(Real ahead) {
        oBullet& shot = spawn<oBullet>(pyxa.x + ahead, pyxa.y);
        shot.motionDir = 180;
        shot.baseSpeed = 2;
        return shot;
    }

    // With no REZ there are no crits, so damage is exact.
    void earnNoRez() { pyxa.attackRezCoeff = 0; }
    // Without the burst that getting there would set off.
    void fillRez() { pyxa.rezPercent = pyxa.lastRezPercent = 100; }
    void goHyper() {
        fillRez();
        pyxa.form = PLAYER_FORM_HYPER;
        pyxa.nodes = 200;
    }
    void lift(Real height) {
        pyxa.y -= height;
        pyxa.onGround = false;
        pyxa.jumpBuffer = 0;
        run();
    }

    bool isIn(Script<Player> move) const { return pyxa.state == PLAYER_STATE_ATTACK && pyxa.attackScript == move; }
    void runToMoveFrame(int wanted) {
        runUntil([&] { return pyxa.elapsedATKFrames >= wanted; });
    }
    // Plays the move out, and gives the damage of each hit on the target.
    std::vector<Real> finishMove(const Dummy& target) {
        std::vector<Real> hits;
        Real before = target.HP;
        runUntil([&] {
            if (target.HP != before) hits.push_back(before - target.HP);
            before = target.HP;
            return pyxa.state != PLAYER_STATE_ATTACK;
        });
        return hits;
    }
    int finishMove() {
        return runUntil([&] { return pyxa.state != PLAYER_STATE_ATTACK; }, 900);
    }
};

}  // namespace qp
