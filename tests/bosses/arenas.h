// The two fights of the Central District, and ways to play them.
#pragma once

#include <set>

#include "bosses/revor/revor.h"
#include "bosses/vavezirov/vavezirov.h"
#include "drive/autopilot/autopilot.h"
#include "enemies/enemy.h"
#include "stage/arena/arena.h"
#include "support/fixture.h"

namespace qp {

template <class Boss>
class BossFight : public TestWorld {
public:
    using TestWorld::TestWorld;

    Boss& boss() { return the<Boss>(); }

    // Lets the autopilot fight, unhurt, until `done`.
    void fightUntil(const std::function<bool()>& done, int limit = 20'000) {
        drive::Pilot pilot = drive::autopilot();
        int frame = 0;
        runUntil(
            [&] {
                if (done()) return true;
                protectPlayer();
                pilot(++frame, global<Input>().keyboard);
                return false;
            },
            limit);
        global<Input>().keyboard = {};
    }

    // Past the title card and the opening move, with her vulnerable again.
    Boss& ready() {
        runUntil([&] { return boss().state == ENEMY_STATE_FREE && !inHitstop() && game().canPause; }, 2000);
        settleDown();
        return boss();
    }

    // Starts an attack, with her standing that far from the boss's front and facing it.
    void provoke(EnemyScript attack, Real gap) {
        oPlayer& pyxa = player();
        boss().facingDir = -1;
        pyxa.x += boss().box().left - gap - pyxa.box().right;
        pyxa.face(1);
        boss().elapsedATKFrames = 0;
        startAttack(boss(), attack);
    }

    // Runs until the attack is over, and gives the number of frames. She is not hurt.
    int sitOutAttack(const std::function<void()>& watch = [] {}) {
        return runUntil(
            [&] {
                protectPlayer();
                watch();
                return boss().state != ENEMY_STATE_ATTACK;
            },
            2000);
    }

    static void protectPlayer() {
        for (oPlayer& pyxa : each<oPlayer>()) atLeast(pyxa.recoveryFrames, 2);
    }

private:
    void settleDown() {
        for (int i = 0; i < 60; ++i) {
            boss().attackCD = boss().maxAttackCD;
            boss().actionCD = boss().maxActionCD;
            run();
        }
    }
};

class Bridge : public BossFight<oRevor> {
public:
    explicit Bridge(std::uint64_t seed = 1) : BossFight(Room::dozoridoBoss1, {.seed = seed}) {}
};

// A bare box where his moves expect the top of the spire.
class SpireTop : public BossFight<oVavezirov> {
public:
    explicit SpireTop(std::uint64_t seed = 1);
};

}  // namespace qp
