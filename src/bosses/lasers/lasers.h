#pragma once

#include <vector>

#include "bosses/boss.h"
#include "enemies/ko.h"

namespace qp {

struct fx_general;
struct oLaserBossBall;

// A gun platform pinned in the drill works, whose lens fires a huge beam to its left after a long warning. Its pods,
// the same kind with `config` 1, fire thin beams of their own, and take their damage off it: while a pod remains it
// cannot fall below 20 health, and each blow that it takes down there chips at every pod instead. An upward drill jump
// into it from below is thrown back down.
struct oLaserBoss : class_enemy, BossRecord {
    int config = 0;  // 0 the machine itself, 1 a pod
    Real startX;     // it is held here

    oLaserBoss();
    void create() override;
    void step() override;

    bool lowHP() const { return HP <= maxHP / 2; }
};

// A pod of the machine. It keeps its own health whole, counts what it has taken, and passes it on to the machine,
// until 55 in all has reached it.
struct oLaserBossPod : oLaserBoss {
    Real totalDamageTaken = 0, lastDamageTaken = 0;

    oLaserBossPod();
    void create() override;
    void step() override;
};

// A machine that slides along above Pyxa, grows a saw in the bay under it and fires it straight down. From half health
// on two orbs circle it. Drilling or grinding into it does two and a half times the damage, and an upward drill jump
// into it is thrown back down.
struct oLaserBoss2 : class_enemy, BossRecord {
    Real spinRate = 1;
    int maxOrbs = 2;
    std::vector<Ref<oLaserBossBall>> orbList;
    Real orbAng = 0;
    Ref<fx_general> fx;  // the saw that grows under it

    oLaserBoss2();
    void create() override;
    void step() override;

    bool lowHP() const { return HP <= maxHP / 2; }
};

// One of the orbs that circle the second machine: it flies out from it, swells, and spins round it.
struct oLaserBossBall : class_hazard {
    Real maxSize = 1.4;
    Real offset = 0, maxOffset = 256;

    oLaserBossBall();
    void create() override;
    void step() override;
};

// The wreck of a pod.
struct oLaserBossPodKO : enemy_dead {
    oLaserBossPodKO();
};

// The machine's huge beam, or a pod's thin one: a warning along its height, and then the beam to its left.
void EATK_BigLaser(oLaserBoss& self);
// The saw grows in the bay while the machine closes in over her, and falls.
void EATK_BigLaser2(oLaserBoss2& self);

}  // namespace qp
