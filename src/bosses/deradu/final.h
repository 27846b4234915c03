// Deradu's last form, "RENEGADE: JOKER": a giant head and shoulders over four platforms in a pit, who fights with two
// hands of her own, throws her head, and at the end sends Pyxa into a fall that never ends while she charges at her.
// See docs/deradu.md.
#pragma once

#include "bosses/boss.h"
#include "enemies/ko.h"
#include "gimmicks/zones/wind.h"

namespace qp {

struct oDeraduFinal_Hand;
struct oDeraduFinal_Head;

// The body. Her health cannot fall below 14 % until her freefall has begun, which comes at the first choice at 15 %,
// and only the windows of that freefall can finish her.
struct oDeraduFinal : class_enemy, BossRecord {
    static constexpr Real fullHP = 325;
    static constexpr Real handOffX = 448, handOffY = 224;  // a hand's rest, from her, at her size
    static constexpr Real platformOffset = 320;            // between the platforms
    static constexpr int platformCount = 4;

    Real repeatAttacks = 0;
    Real startDelay = 0;  // steps to wait before anything runs
    bool bgActive = false;
    Ref<oDeraduFinal_Hand> leftHand, rightHand;  // gone once her KO has flung them away
    Real sizeTo = 1;
    Real xSize = 1, ySize = 1;  // the head's own scale
    Real platformLeft = 0;
    bool drawHead = true;  // false while her head is away
    Real fadeAlph = 0;     // the white over her body
    bool drawUlt = false;  // drawn as the meteor of her freefall
    bool drawCounterGem = false;
    bool arenaWidened = false;

    // What her moves keep between their frames.
    int config = 0;
    Real xTo, xTarg, yTarg;
    Real startAngle, endAngle, angTo;
    Ref<> targ;

    oDeraduFinal();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;

    // The two hands, while they are hers; `right` picks one.
    oDeraduFinal_Hand* hand(bool right) const;
    template <class F>
    void forEachHand(F&& f) const {
        for (bool right : {false, true}) {
            if (oDeraduFinal_Hand* h = hand(right)) f(*h);
        }
    }
    Real platformX(int column) const { return platformLeft + platformOffset * column; }
};

void DeraduFinalStep(oDeraduFinal& self);
void FRAF_AttackCheck(oDeraduFinal& self);

// Hand attacks.
void FRAF_ATK_Swing(oDeraduFinal& self);
void FRAF_ATK_Smash(oDeraduFinal& self);
void FRAF_ATK_Punch(oDeraduFinal& self);
void FRAF_ATK_Shots(oDeraduFinal& self);
void FRAF_ATK_Shots_1(oDeraduFinal& self);  // the sweep
void FRAF_ATK_Shots_2(oDeraduFinal& self);  // the spiral
void FRAF_ATK_Shots_3(oDeraduFinal& self);  // the sweep where she stands, never chosen
// Her head.
void FRAF_ATK_Face(oDeraduFinal& self);
void FRAF_ACT_FaceRecoil(oDeraduFinal& self);
// The freefall.
void FRAF_ATK_Ultimate(oDeraduFinal& self);
void FRAF_ATK_UltimateLoop(oDeraduFinal& self);
void FRAF_ATK_UltStarter(oDeraduFinal& self);  // never chosen
// Entrances and end.
void FRAF_ACT_Intro(oDeraduFinal& self);  // never chosen: a rise from below
void FRAF_ACT_Intro2(oDeraduFinal& self);
void FRAF_ACT_Intro3(oDeraduFinal& self);
void FRAF_ACT_KO(oDeraduFinal& self);

// Her hands: harmless at her side, harmful while one of her attacks has made them `active`. Hits never hurt them.
struct oDeraduFinal_Hand : class_hazard {
    bool handFollow = false;      // rest at her side
    bool ultimateFollow = false;  // the freefall's tight pose
    bool instant = false;         // snaps to where it follows; for good
    Real angTo = 0;
    Real xTo, yTo;
    bool visOverride = false;  // keeps its own visibility
    bool active = false;

    oDeraduFinal_Hand();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// A hand flung off at her end.
struct oDeraduFinal_HandKO : enemy_dead {
    Real scaleFactor = 1;
    void create() override;
    void step() override;
};

// One of the four platforms over the pit. Knocked out, it shows its outline and stands again after `maxCooldown`.
struct oDeraduFinalPlat : class_active {
    Real maxCooldown = 330, cooldown = 330;
    bool active = true;
    bool ultActive = false;  // the freefall has taken it, for good

    oDeraduFinalPlat();
    void step() override;
    void draw() override;
    // Out, with its debris falling away at this speed.
    void knockOut(Real debrisX = 0, Real debrisY = 20, int depthShift = 0, Real scaleFactor = 1);
};

// What falls from a knocked-out platform.
struct oDeraduFinalPlatKO : enemy_dead {
    Real scaleFactor = 1;
    void create() override;
    void step() override;
};

// At the bottom of the shaft: sends Pyxa back to the top.
struct oDeraduFreefallTrigger : Zone {
    bool active = false;
    oDeraduFreefallTrigger() { deactiveOverride = true; }
    void step() override;
};

// The shaft, where she hangs and steers.
struct oDeraduFreefall : oForceRun {
    bool active = false;
    oDeraduFreefall();
    void step() override;
};

// The shaft's sides, solid once the freefall has begun.
struct oDeraduFreefallWall : Zone {
    bool active = false;
    Real activeDelay = -1;
    oDeraduFreefallWall() { deactiveOverride = true; }
    void step() override;
};

// A counterable box on her at each charge of the freefall, so that a dash into her stops time.
struct oDeraduFinal_Ultbox : class_hazard {
    void create() override;
    void step() override;
    void draw() override;
};

// Her head while it is away from her: a picture only.
struct oDeraduFinal_Head : class_hazard {
    Real fadeAlph = 0;
    oDeraduFinal_Head();
    void create() override;
    void step() override;
    void draw() override;
};

// Her head falling on the platforms: the weak point of her face attack.
struct oDeraduFinal_HeadShot : class_hazard {
    Real baseSpeed = 10;
    bool active = false;
    oDeraduFinal_HeadShot();
    void create() override;
    void step() override;
    void drawScreen() override {}
};

// Her head, parried, flying back into her face.
struct oDeraduFinal_HeadParry : class_hazard {
    Real duration = 30;
    oDeraduFinal_HeadParry();
    void create() override;
    void step() override;
};

// The two halves of her at the end, flying apart.
struct oDeraduFinal_EndF : class_active {
    Real velX = 32, velY = 0;
    Real fadeAlph = 1;
    oDeraduFinal_EndF();
    void create() override;
    void step() override;
    void draw() override;
};
struct oDeraduFinal_EndL : oDeraduFinal_EndF {
    void create() override;
};

// The parts of her that others read.
oDeraduFinal* deraduFinal();
// The platform nearest to x, or null.
oDeraduFinalPlat* nearestPlatform(Real x);
// The standing platform nearest to x among those that the freefall has not taken, or null.
oDeraduFinalPlat* nearestStandingPlatform(Real x);

}  // namespace qp
