// The shots of the fire and shield stances. They do their harm by bursting, wherever they end.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The fire stance's shot, which flies along motionDir.
struct oPlayerBullet : class_attackable {
    Real baseSpeed = 18;
    Real timer = 15;
    bool active = false;  // until then it neither moves nor shows
    bool criticalBullet = false;

    oPlayerBullet();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override;
};

// What the shield stance's mirror makes of an enemy's shot. Walls wear it out but do not stop it.
struct oMirrorShot : oPlayerBullet {
    oMirrorShot();
    void create() override;
    void step() override;
    void onDestroy() override;
};

}  // namespace qp
