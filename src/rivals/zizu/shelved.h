// What Zizu has lost from her fight: her first shooting attacks and their ammunition, an older burn dash from the
// other wall, her first ultimate, a back-dash and a KO flight. Nothing in the fight starts them; they are kept for
// whoever wants them back.
#pragma once

#include "enemies/attacks/bullet.h"

namespace qp {

struct oZizu;

// A string of shots by her ammunition: plain bullets, or up to two slow fire shots.
void AGN_ATK_Shot(oZizu& self);
// From the middle of the arena, rings of bullets all round, or two crosses of fire shots.
void AGN_ATK_MidFan(oZizu& self);
// From the left wall, three wide fans of bullets.
void AGN_ATK_Shotgun(oZizu& self);
// Changes her ammunition.
void AGN_ACT_AmmoSwitch(oZizu& self);
// The burn dash as it was: from the right wall to the left, with no parry to stop it.
void AGN_ATK_BurnDashOld(oZizu& self);
// Her first ultimate: beams down from the ceiling in a sweep from each wall, a cross and then an X of beams from the
// middle of her arena, and one three times as wide down from its top. It leaves her broken and stunned.
void AGN_ATK_UltimateOLD(oZizu& self);
// A quick dash back, or forward when a wall is behind her.
void AGN_ACT_Dodge(oZizu& self);
// A KO sequence in which she is thrown off and leaves in a flash of beam.
void AGN_KO(oZizu& self);

// A slow fire shot that bursts where it ends.
struct oZizuShot : oBullet {
    bool starNode = false;  // leaves one where it bursts

    oZizuShot();
    void onDestroy() override;
};

// A small ball that only flies as its maker sends it.
struct oZizuMiniBall : class_hazard {
    bool projInit = false;
    Real cleanupTime = 15;  // off screen

    oZizuMiniBall();
    void create() override;
    void step() override;
};

}  // namespace qp
