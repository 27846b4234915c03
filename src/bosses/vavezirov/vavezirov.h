#pragma once

#include "bosses/boss.h"
#include "core/active.h"

namespace qp {

// Zevuv's loudspeaker at the top of the spire: a brawler who roars, punches, and rolls into a ball.
// A short first phase ends in a leap back and a roar; the second has a full bar, a jump and an ultimate.
struct oVavezirov : class_enemy, BossRecord {
    static constexpr Real phase2HP = 170;

    // The two ball attacks wait on walls and floors, so they go by stages and not by the clock.
    enum class Ball { Curl, Rise, FlyUp, Hover, Slam, Bounce, Rev, Roll, Brake, Uncurl };
    Ball ball = Ball::Curl;
    Real targetX;

    bool nodeRewardGiven = false;
    bool cutscene = false;        // he only acts in a scene (`actsInScenes`)...
    bool cutsceneActive = false;  // ...which has called for his landing

    oVavezirov();
    void create() override;
    void step() override;
    void cleanUp() override;

    bool enraged() const { return phase >= BOSS_PHASE_TWO; }
};

// A scene room's setting for him: hidden, and still until a scene calls for his landing.
void actsInScenes(oVavezirov& self);

// Gives the smash other bounds than his box's: its sides, and its y as the height to hover at.
struct zoneVavezirovSmash : Zone {
    zoneVavezirovSmash() { deactiveOverride = true; }
};

void VavezirovStep(oVavezirov& self);
// The end of every attack and action.
void VavezirovActionReset(oVavezirov& self);

// --- actions.cpp ---

// Drops into the arena.
void LDMACT_Enter(oVavezirov& self);
// The long roar before each phase.
void LDMACT_INTRO(oVavezirov& self);
// A lunge at the player, or away from her if she is close.
void LDMACT_Walk(oVavezirov& self);
void LDMACT_Jump(oVavezirov& self);
// Reels back, and pulls himself together.
void LDMACT_Dodge(oVavezirov& self);

// --- attacks.cpp ---

// A piston fist with a long wind-up.
void LDMATK_Punch(oVavezirov& self);
// One aimed shot.
void LDMATK_Shoot(oVavezirov& self);
// A roar that blows her away.
void LDMATK_Shout(oVavezirov& self);
// The blast in front of him as he roars.
void showShoutBlast(const oVavezirov& self);
// Its push, for every frame of the roar.
void blowPlayerAway(const oVavezirov& self, Real strength);

// --- ball_attacks.cpp ---

// Hovers over her and slams down, twice when enraged.
void LDMATK_Smash(oVavezirov& self);
// Revs on the spot and rolls across the arena.
void LDMATK_Dash(oVavezirov& self);

// --- ultimate.cpp ---

// "Aggression Wave": a stream of shots, and then a beam from wall to wall. It leaves him stunned.
void LDMATK_Ultimate(oVavezirov& self);

}  // namespace qp
