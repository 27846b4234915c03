// Deradu, the scientist who has made herself a machine, and the fight through her forms in the heart of the Origin
// Seed. This file holds what every form shares, and her first one: a small figure who blinks about her lab and fills
// it with charges that go off a beat late. See docs/deradu.md.
#pragma once

#include "bosses/boss.h"
#include "core/active.h"
#include "core/effects/effect.h"

namespace qp {

// A charge that anyone sets at a point: a ring closes on it while a faint image of the blast shivers there, and then
// it goes off. It needs nothing else, and goes by itself.
struct oDeraduExplosion : class_active {
    static constexpr Real maxInitFrames = 21;
    Real initFrames = maxInitFrames;  // warning steps left
    Real size = 1;
    bool warned = false;  // its ring is up

    oDeraduExplosion();
    void step() override;
    void draw() override;
};

// Her first form, 90 HP: she floats, blinks from place to place and sends walls and rings of charges across her lab.
// Beaten, she flies up, dives at Pyxa and carries her through a portal to the construct.
struct oDeraduP0 : class_enemy, BossRecord {
    Real xTarg, yTarg;          // where the teleport goes
    Real repeatAttacks;         // repeats of the last attack since the choice was last forced to change
    Real xSize = 1, ySize = 1;  // her breathing
    bool arenaWidened = false;

    oDeraduP0();
    void create() override;
    void step() override;
};

void DeraduStep0(oDeraduP0& self);

// The attacks that she chooses between.
void FRA0_ATK_ExplosionWall(oDeraduP0& self);
void FRA0_ATK_ExplosionWheel(oDeraduP0& self);
// Attacks that her choice never draws.
void FRA0_ATK_Laser(oDeraduP0& self);
void FRA0_ATK_Shot(oDeraduP0& self);
void FRA0_ATK_ExplosionCross(oDeraduP0& self);

void FRA0_ACT_Intro(oDeraduP0& self);
void FRA0_ACT_TeleportRand(oDeraduP0& self);
// Her blink, from an attack (on its clock) or as her action. True from its ninth frame on, once she has arrived.
bool FRA0_ACT_Teleport(oDeraduP0& self, Real x, Real y);
// The same to anywhere in the upper part of her box but where she is, drawn on its first frame.
bool teleportRandomly(oDeraduP0& self);
// Her KO: up, then down at Pyxa, and through the portal with her.
void FRA_KO_P0(oDeraduP0& self);

// Keeps a form of hers, or the construct, within 640 px of its box.
void keepNearBox(class_attackable& self);

// A form's first frame in an arena that has opened: the arena grows to take in where she goes, once. False while
// she must wait for it.
bool deraduArenaGate(class_attackable& self, bool& widened, Real widening = 1.65);

// --- Her brute: a heavy frame of armour that she flies about in. It strikes with a rocket fist that homes on Pyxa,
// a dash across her box and a stomp that raises spikes along the floor. See brute.cpp and brute_attacks.cpp. ---

// What every form that flies as the brute carries: she fights as one on her own, and the fused fighter turns into one.
struct DeraduBrute : class_enemy, BossRecord {
    bool trails = false;        // her afterimages
    Real xTarg = 0, yTarg = 0;  // where the current move goes
    int dashFrom = 1;           // the side of her box that her dash set out from
    bool arenaWidened = false;
};

// Her third form, 200 HP, in the arena past the construct. Beaten, she roars while beams rise about her, and a portal
// takes Pyxa on.
struct oDeraduP1 : DeraduBrute {
    oDeraduP1();
    void create() override;
    void step() override;
};

// The fist that her punch fires: it turns after Pyxa, locks and strikes the point it aimed at, where it can be parried
// and broken. It never outlives the punch.
struct oDeraduP1_Fist : class_hazard {
    static constexpr Real range = 640;    // it never strikes farther than this
    static constexpr Real harmless = 10;  // from this active step on it only stands there
    Real activeTimer = 75;                // active steps left
    bool aimable = true;
    bool active = false;      // strikes, or stands where it struck
    bool attackDone = false;  // has struck
    Real xTarg, yTarg;        // its strike point
    Ref<class_attackable> owner;
    Ref<fx_general> fx;  // the mark at the strike point

    oDeraduP1_Fist();
    void create() override;
    void step() override;
    void cleanUp() override;
};

// The brute's step, for her and for the fused fighter while it flies as the brute.
void DeraduStep1_2(DeraduBrute& self);
// keepNearBox, for the brute.
void FRA1_ArenaClamp(DeraduBrute& self);

void FRA1_ATK_Punch(DeraduBrute& self);
void FRA1_ATK_Dash(DeraduBrute& self);
void FRA1_ATK_Stomp(DeraduBrute& self);
// An attack that her choice never draws: it ends on its second frame.
void FRA1_ATK_Shot(DeraduBrute& self);
void FRA1_ACT_Intro(DeraduBrute& self);
void FRA1_ACT_Move(DeraduBrute& self);
// The answer to a parried dash or stomp.
void FRA1_ACT_Recoil(DeraduBrute& self);
void FRA_KO_P1_2(DeraduBrute& self);

// Starts an attack from `draw`. The same attack may come twice running; the second repeat since the choice was last
// forced makes it change.
template <class Form, class Draw>
void chooseAttackNotThriceRunning(Form& self, Draw draw) {
    self.state = ENEMY_STATE_ATTACK;
    self.elapsedATKFrames = 0;
    self.attackCD = 0;
    self.attackScript = draw();
    if (self.attackScript == self.lastAttack) ++self.repeatAttacks;
    if (self.repeatAttacks >= 2) {
        while (self.attackScript == self.lastAttack) self.attackScript = draw();
        self.repeatAttacks = 0;
    }
    self.lastAttack = self.attackScript;
}

}  // namespace qp
