#pragma once

#include "bosses/boss.h"

namespace qp {

struct oDangerRect;

// One of the Admiral's arms, drawn behind or in front of its body and animated on a clock of its own.
struct AdmiralArm {
    Sprite sprite;  // none hides it
    Real index, speed = 1, loopFrame;
    bool shakes = false;  // jitters while it strains
};

// A flying commander drawn at twice the size, who hangs at one column of its box and calls up waves of kamikaze
// dragonflies from below, from the right or from above, rising, holding or diving to match. From half health on it
// fires a laser along her height between its summons. While it is in view, rows of nodes drift in from the right.
struct oAdmiral : class_enemy, BossRecord {
    Real xTarg, yTarg;  // where it holds
    AdmiralArm armFront, armBack;
    Real maxNodeSpawnTimer = 180, nodeSpawnTimer = 180;
    int config = 0;  // the summon's pattern: from below, from the right, from above, in turn
    Ref<oDangerRect> warning;

    oAdmiral();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;

    bool lowHP() const { return HP <= maxHP / 2; }
};

// A dragonfly that flies straight along its angle until it is struck down, and hurts whatever it flies into.
struct oEnemyDragonFly_super : class_hazard {
    Real baseSpeed = 12;
    int frames = 0;  // 0 to 59, for its sparks

    oEnemyDragonFly_super();
    void create() override;
    void step() override;
};

// Six waves of dragonflies, ten from half health on.
void ADM_ATK_Summon(oAdmiral& self);
// A warning along her height, and then a beam across the box.
void ADM_ATK_Laser(oAdmiral& self);

}  // namespace qp
