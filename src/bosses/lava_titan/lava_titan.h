// The lava titan of the Phospha District's spire, fought in three stages, one for each part of it that stands out of
// the lava: its shoulder at the end of a rail course, its hand with three claws, and its head with its core, where Zizu
// fights at Pyxa's side. Each part is a boss of its own, with its own bar and its own KO, and none of them walks.
#pragma once

#include <array>

#include "bosses/boss.h"

namespace qp {

struct oDangerRect;
struct oLavaTitan_core;
struct oLavaTitan_claw;

// The three rails of the shoulder's course: the columns its orbs stand in and the heights of the rails. A room whose
// course lies elsewhere gives its own in the shoulder's settings.
struct LavaShoulderCourse {
    std::array<Real, 3> railX{2880, 3520, 4160};
    std::array<Real, 3> railY{272, 432, 576};
    ArenaBox box{.arenaLeft = 1968, .arenaRight = 5362, .arenaTopY = 16};
};
// The course of the Origin Seed's last hall, as the titan's first sketch laid it out there.
inline constexpr LavaShoulderCourse deraduBossCourse{
    .railX = {2240, 2880, 3520},
    .railY = {6000, 6160, 6320},
    .box = {.arenaLeft = 1360, .arenaRight = 6272, .arenaMidX = 3816, .arenaTopY = 5768},
};

// Hit directly, but only once in 45 frames: every hit scatters orbs over the rails, draws the lava back and beams Pyxa
// to the start of the course. While it is out of view it strikes her from above, and falls silent once she is near.
struct oLavaTitan_shoulder : class_enemy, BossRecord {
    LavaShoulderCourse course;
    Ref<oDangerRect> rect;  // the warning of its next beam

    oLavaTitan_shoulder();
    void create() override;
    void step() override;
};
// Takes up a course: its rails and its box.
void useCourse(oLavaTitan_shoulder& self, const LavaShoulderCourse& course);

// It floats in place and is hurt only through its claws, which reach far to its left.
struct oLavaTitan_hand : class_enemy, BossRecord {
    std::array<Ref<oLavaTitan_claw>, 3> claws;
    Real yTarg;  // where it rises back to after a dive
    Real diveY;  // where it stood at the bottom of it

    oLavaTitan_hand();
    void create() override;
    void step() override;
    void draw() override;

    // How far it is drawn off its place while it trembles before its beam; its claws tremble with it.
    Real tremor() const;
};

// A third of the hand's health: every hit passes on to the hand, up to 60 in all, and then the claw is broken.
struct oLavaTitan_claw : class_enemy {
    Real clawXOffset = -772, clawYOffset = 0;  // its tip, from the hand
    Real lastDamageTaken, totalDamageTaken;
    Ref<oLavaTitan_hand> hand;

    oLavaTitan_claw();
    void create() override;
    void step() override;

    void draw() override;

    static constexpr Real share = 60;
    bool broken() const { return totalDamageTaken >= share; }
    Real tipX() const;
    Real tipY() const;
};
struct oLavaTitan_claw2 : oLavaTitan_claw {
    oLavaTitan_claw2();
};
struct oLavaTitan_claw3 : oLavaTitan_claw {
    oLavaTitan_claw3();
};

// Rises out of the lava below its arena, and is hurt only through its core, on its brow.
struct oLavaTitan_head : class_enemy, BossRecord {
    static constexpr Real eyeLeftOff = -162, eyeRightOff = 162, eyeYOff = -258, coreYOff = -350;

    Ref<oLavaTitan_core> core;
    Real lastLaser;                            // the column of its last falling beam
    Real xTarg, yTarg;                         // where its eyes aim
    std::array<Ref<oDangerRect>, 2> eyeLanes;  // where its eyes look, before they fire
    Real sweepStart, sweepEnd;                 // its shots' sweep, in degrees
    Real sweepAngle;

    oLavaTitan_head();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

// Every hit passes on to the head in full, and the core is whole again at once.
struct oLavaTitan_core : class_enemy {
    Real lastDamageTaken, totalDamageTaken;
    Ref<oLavaTitan_head> head;

    oLavaTitan_core();
    void create() override;
    void step() override;
};

// A knot of lava on a rail. It never moves or attacks; broken or stunned, it bursts and opens the rail.
struct oLavaTitan_shoulderOrb : class_enemy {
    oLavaTitan_shoulderOrb();
    void create() override;
    void step() override;
};

// The wall of heat that stands across a rail behind its orbs, while any of them is left.
struct oLavaTitan_shoulderShield : class_enemy {
    oLavaTitan_shoulderShield();
    void create() override;
    void step() override;
    void draw() override;
};

// --- Choices: each part picks its next attack, never the last one again ---

void LavaTitanAttackCheck_Shoulder(oLavaTitan_shoulder& self);
void LavaTitanAttackCheck_Hand(oLavaTitan_hand& self);
void LavaTitanAttackCheck_Head(oLavaTitan_head& self);

// --- The shoulder ---

// A beam straight down from the top of its box, behind a warning that follows Pyxa.
void LVA_ATK_ShoulderLaser(oLavaTitan_shoulder& self);
// After a hit: Pyxa is thrown back, beamed away and set down at the start of the course, 120 frames in all.
void LVA_ACT_ShoulderReset(oLavaTitan_shoulder& self);

// --- The hand ---

// It rises, dives to the floor, and sends a great wave along it to the left; then it climbs back.
void LVA_ATK_HandShockwave(oLavaTitan_hand& self);
// Three volleys of fireballs, one from each claw that is whole.
void LVA_ATK_HandSpheres(oLavaTitan_hand& self);
// Seven quick volleys of shots, one from each claw that is whole.
void LVA_ATK_HandBullets(oLavaTitan_hand& self);
// A broad beam to the left at its height.
void LVA_ATK_HandLaser(oLavaTitan_hand& self);
// The blast of its dive, which throws a Pyxa who stands on the floor up and to the left.
void LVA_ACT_HandWave(oLavaTitan_hand& self);

// --- The head ---

// Thirty shots that sweep across the arena from the side that Pyxa stands on.
void LVA_ATK_HeadBullets(oLavaTitan_head& self);
// Three volleys of two thin beams from its eyes, at where she was a moment before; a band shows where each eye looks.
void LVA_ATK_EyeLasers(oLavaTitan_head& self);
// Seven beams up from below its arena, one column at a time and never the same twice running.
void LVA_ATK_HeadLaserVert(oLavaTitan_head& self);

}  // namespace qp
