// Zevuv, the last of them all: a staff fighter who hovers over a bridge one screen wide and blinks about it. He cannot
// be beaten here. At no health he keeps one, tears the arena down and answers with the lunar wave, which Pyxa has to
// outrun along the rest of the bridge.
#pragma once

#include "bosses/boss.h"
#include "runtime/color.h"

namespace qp {

// His colour: the after-images of his blinks, his trail and the flash of his arms.
constexpr ShaderColor zevuvMagenta{1, 0, 1, 1};
// The after-images of a thrown staff and of his shades on the move.
constexpr ShaderColor staffViolet{0.5, 0, 1, 1};
// Invincibility, or a wait, that outlasts any fight.
constexpr Real untouchable = 999'999'999;

// Timings that a room may make quicker, for a fight that drills his moves.
struct ZevuvTimings {
    Real warpEvery = 9, illusionEnd = 81;     // the illusion's warps
    Real swings = 2;                          // swings after the first
    Real throwPose = 44, boomerangEnd = 180;  // the boomerang
    Real perJabStaff = 75;                    // the jab lasts at most 15 + 3 of these
    Real lanceAim = 27;                       // a jab staff's aim
    Real spinPeriod = 18;                     // the thrown staff's flight
};
inline constexpr ZevuvTimings practiceTimings{4, 40, 6, 20, 90, 45, 12, 12};

struct oZevuvBigStaff;

// What runs his moves: himself, and the shades of him that some moves leave behind.
struct ZevuvBody : class_enemy, BossRecord {
    Real floorScrollSpeed = -30;
    bool trails = true;
    bool teleportDone = false, teleportDone2 = false;
    Real xTarg = 0, yTarg = 0, xTo = 0, yTo = 0;
    EnemyScript lastStrongAtk;
    int staffIgnoreIdx = -1;  // the lane that the last fall of giant staves left free
    bool breakerCharging = false;
    bool cloneAttack = false;               // a shade, which leaves to him what only he does
    int clonesSummoned = 0;                 // shades that the move under way has left
    Ref<oZevuvBigStaff> bigStaff;           // the one that his or a shade's row of staves raised
    int numberOfClones = 0, maxClones = 4;  // Divas summoned so far, and to summon before he can fall
    bool freeWaiting = false;
    Real freeWaitingTimer = -1;
    bool summonsDivas = false;  // he does not fall until four rivals whom he calls in have fallen for him
    ZevuvTimings timings;

    void create() override;
};

struct oZevuv : ZevuvBody {
    oZevuv();
    void create() override;
    void step() override;
};

// The same controller in another guise, which nothing places yet.
struct oZevuvFinalP3 : ZevuvBody {
    oZevuvFinalP3();
    void create() override;
    void step() override;
};

// A shade of him that some moves leave where he was: it cannot be touched, only strikes when his move tells it to,
// and goes with him, or once he is stunned.
struct oZevuv_Clone : ZevuvBody {
    oZevuv_Clone();
    void create() override;
    void step() override;
};

// The Zevuv of the duel, not one of his shades.
ZevuvBody* duelingZevuv();
// His entrance belongs to his bridge: in any other room he waits in plain sight, free to fight.
void skipEntrance(ZevuvBody& self);

void VoidStep(ZevuvBody& self);
void VoidActionCheck(ZevuvBody& self);
void VoidAttackCheck(ZevuvBody& self);

// --- zevuv.cpp: the entrance and the way out ---

void VDH_ACT_Intro(ZevuvBody& self);
void VDH_KO_1(ZevuvBody& self);
void VDH_PreUlt(ZevuvBody& self);
void VDH_ATK_Ultimate(ZevuvBody& self);

// --- divas.cpp: the duel in which he calls the rivals in ---

// His part of every step while he summons: true if the step ends there, while a rival fights for him.
bool VoidSummonStep(ZevuvBody& self);
// A rival of his, weakened and drawn violet, at the right of his box; he waits out of reach until she is gone.
void VDH_ACT_SummonDiva(ZevuvBody& self);

// --- moves.cpp ---

// A blink to (x, y): he shows there on its sixth frame, and it is true from its ninth.
bool VDH_ACT_TeleportTarg(ZevuvBody& self, Real x, Real y);
// Until he has arrived where a move's first blink takes him, nothing else of the move runs. True on the frame he
// arrives, from which the move's clock counts on from 1.
bool arrive(ZevuvBody& self, Real x, Real y);
// He vanishes, and flickers over the arena as after-images before the move that the flicker ends on.
void VDH_ACT_VanishStart(ZevuvBody& self);
void VDH_ACT_VanishIllusion(ZevuvBody& self);
// Three teleporting slashes from alternate sides of Pyxa; the last leaves a star.
void VDH_ATK_Swing(ZevuvBody& self);
// Three lances that aim at Pyxa, one after the other, and thrust.
void VDH_ATK_Jab(ZevuvBody& self);
// A spinning staff thrown across the arena and back, while he blinks up or down to catch it.
void VDH_ATK_Boomerang(ZevuvBody& self);
// A guard: any hit on it answers with eight lasers at once, after which he stands open.
void VDH_ATK_Parry(ZevuvBody& self);
void VDH_ATK_Counter(ZevuvBody& self);
// Giant staves that fall in four of five lanes, four times over.
void VDH_ATK_Huge(ZevuvBody& self);
// The recovery after the swing and the boomerang.
void VDH_ATK_Fake(ZevuvBody& self);

// A slower blink to another of six posts of his box: at its left, middle or right, at its floor or middle height. True
// once it is over, on its fourteenth frame.
bool VDH_ACT_Teleport(ZevuvBody& self);

// --- clones.cpp: what he does with shades of himself ---

// A shade where the duel's Zevuv stands, however it is called.
oZevuv_Clone& VDH_ACT_SummonClone(ZevuvBody& self);
// Shades at three corners of his box and he at the fourth, round which a staff bounces twice before he catches it.
void VDH_ATK_BoomerangEX(ZevuvBody& self);
// Shades along the top of his box, and a row of giant staves over it that never fall.
void VDH_ATK_HugeEX(ZevuvBody& self);
void VDH_CLONE_Huge(ZevuvBody& self);
// Shades on five posts across his box, high and low by turns, who all slash at once.
void VDH_ATK_SwingEX(ZevuvBody& self);
void VDH_CLONE_Swing(ZevuvBody& self);

// The staff spin that he throws. It flies out and back along a sine; struck, it flies straight home.
struct oZevuvStaffSpin : class_hazard {
    bool parried = false, active = false;
    Real oscFrames = 0, maxOscFrames = 18;
    int xDir = 1, yDir = 1;
    Real xDist = 0, yDist = 0, curX = 0, curY = 0;
    Real delay = 39, endDelay = 7;
    bool caught = false;

    oZevuvStaffSpin();
    void create() override;
    void step() override;
};

// The staff that his shades bounce: it flies straight, and each that it meets turns it along the next side of his box.
struct oZevuvStaffSpinEX : class_hazard {
    Real delay = 19, bounces = 0, maxBounces = 6, baseSpeed = 24;
    int xDir = 1, yDir = 0;
    Real legSteps = 0;  // steps since its last turn

    oZevuvStaffSpinEX();
    void create() override;
    void step() override;
};

// A jab's lance: glides to its slot, waits, aims at Pyxa and thrusts.
struct oZevuvStaffExtend : class_hazard {
    bool active = false, move = true;
    Real aimTime = 27, initDelay = 24;
    Real xTo = 0, yTo = 0;

    oZevuvStaffExtend();
    void create() override;
    void step() override;
};

// A giant staff. It hovers until its fall, lands with a quake, stands a while and shrinks away. A scene's staff stands
// until the scene sets its endDelay to 0.
struct oZevuvBigStaff : class_hazard {
    bool active = false, playSound = false, cutscene = false;
    Real endDelay = 24;
    Real landingY = 480, hoverY = 200;  // a scene's lines; a fight's come from his box

    oZevuvBigStaff();
    void create() override;
    void step() override;
};
// A giant staff of his fight, hung `above` px over the top of his box, which it hovers under and falls to the floor of.
oZevuvBigStaff& hangGiantStaff(const ZevuvBody& self, Real x, Real above);
// Every giant staff but a scene's goes.
void destroyGiantStaves();

// The guard's bubble, which bursts when the guard is struck.
struct oZevuvShield : class_active {
    Real size = 1.25, delay = 5;
    bool on = true;

    oZevuvShield();
    void step() override;
};

// The counter's burst: eight warning bands, then eight lasers at once.
struct oZevuvLaser : class_hazard {
    Real activeDelay = 15, endDelay = 60;

    oZevuvLaser();
    void create() override;
    void step() override;
};

// A piece of the bridge that holds the way on shut until his wave comes.
struct oZevuvWall : class_active {
    void create() override;
};

// --- wave.cpp ---

// His ultimate's wave: placed switched off, it grows along its angle once it is on, shoves and hurts Pyxa, knocks out
// whatever enemy it reaches, and may hurry to keep within `maxDist` of a Pyxa who runs ahead.
struct oLunarWave : class_hazard {
    bool active = false;
    Real expSpeed = 7;
    Real baseWidth = 256;
    bool dist = false;
    Real maxDist = 416;

    oLunarWave();
    void create() override;
    void step() override;
};

// Halves the lead that every catching wave allows, once Pyxa passes it.
struct trigLunarWaveStress : Zone {
    void step() override;
};

// A beam that thickens, burns and drains Pyxa's nodes for three seconds, and thins away.
struct oVoidBeam : class_hazard {
    Real ySize = 0, baseSize = 1;
    Real duration = 180;
    Real cooldown = 4, maxCooldown = 4;
    int cost = 2;

    oVoidBeam();
    void create() override;
    void step() override;
};

}  // namespace qp
