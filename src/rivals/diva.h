// The frame of a rival's fight at the end of a district: two arenas of one room, a "FORTE" switch between them, and an
// ending. Each rival has her own step function, which calls the pieces below in the order she needs; what differs
// between them beyond that order is a row of DivaRow.
#pragma once

#include "bosses/boss.h"
#include "core/active.h"
#include "core/rooms.h"

namespace qp {

struct Diva;

struct DivaRow {
    Room room;  // of her fight

    EnemyScript phaseSwitch;         // her named switch, which installs itself as her action
    EnemyScript firstKO;             // her boomScript in the first arena
    EnemyScript secondKO;            // and in the second; none leaves the KO sequence to its explosions
    bool firstKOEverywhere = false;  // also outside her own room

    Real teleportFrame = 30;
    bool teleportFromFrameOn = false;  // at any count from it on, rather than exactly at it
    bool removesArenaAtStart = false;  // the arena of her start point goes, rather than the one under her
    bool rushContinueAtTeleport = false;
    bool switchSetsSecondBox = true;
    // On a retry after the switch she waits for the player in her second arena, rather than carrying the player
    // there from the first. Without the teleporter to stand at, her step function must take her there itself.
    bool waitsInSecondArena = false;
    EnemyScript retryKO;                           // her boomScript while she so waits
    Real secondKOTimer = 1, secondKOTimerAlt = 2;  // maxBoomTimer at her second KO; 0 keeps it

    // Her scenes. Without the one after the first KO, the "FORTE" transition follows at once; without the ending,
    // she goes through the way out of the fight.
    Script<> midFightScene, endingScene;

    // Every call of the switch, and the teleport; on top of what all of them do there.
    void (*onSwitch)(Diva&) = nullptr;
    void (*onTeleport)(Diva&) = nullptr;
};

// A rival of the act-4 rooms. Her kind gives `row()`, and her create event calls `divaCreate` first.
struct Diva : class_enemy, BossRecord {
    // Her boxes in the two arenas, which her room's settings give. Without them she takes the box of the arena that she
    // stands in when it opens, and of the one that she is carried into.
    ArenaBox firstBox, secondBox;
    bool endingStarted = false;  // the end of her fight runs once, wherever she stands
    bool wayOutOpened = false;   // the flash that carries the player out of the fight has begun
    EnemyScript summonedKO;      // her KO when another boss has summoned her, whatever her phase
    // What the boss who called her in, not to leave her fight for another arena, does once she is gone.
    void (*summonerWakes)() = nullptr;

    virtual const DivaRow& row() const = 0;
    // Takes the room's arena delayers with her: the fight is over. One who was called in wakes her summoner instead.
    void cleanUp() override;

    // Her moves take this form in her second phase, and in the final battle, where she fights with phase 1.
    bool hardForm() const;
};

// Where the second arena of a fight is. Placed in it, and found from the first, however far away that is.
struct oDivaPhase2Teleporter : Zone {
    oDivaPhase2Teleporter() { deactiveOverride = true; }
};

// --- Create ---

// The defaults of all four, for the start of her create event: the boss record, KO and arena wait.
void divaCreate(Diva& self);

// For the end of her create event: summoned into the final battle, she comes weakened and white, and her KO turns her
// into a star that flies at the one who summoned her. Elsewhere it does nothing.
void finalBossDivaStats(Diva& self);

// --- Her step event ---

// Latches the arena and, on a retry after the switch, goes straight into it, or waits there for the player if her row
// says so. True if her step function is to run.
bool divaStepEvent(Diva& self);

// --- Pieces of the step function ---

// True if her step function must return: frozen, no player, or off screen, where she does nothing at all.
bool divaMustWait(Diva& self);
// Gives up her proof against the player's ultimate once she stands free and tangible outside a scene.
void releaseUltimateIntangible(Diva& self);
// Counts her invulnerability down outside the hit state, and ends it in the hit state.
void runDivaIFrames(Diva& self);
// While her ultimate is ready, a stun wears off much faster, and she opens with it.
void cutStunWhileUltimateReady(Diva& self, Real extraPerFrame, bool hurryAttack);
// The KO: chooses her boomScript by phase and runs the sequence. True once the sequence has run out.
bool divaKO(Diva& self);

// --- The flow between the arenas ---

// One call of her phase switch, for every instance of her kind.
template <std::derived_from<Diva> D>
void runPhaseSwitch() {
    for (D& diva : each<D>()) divaPhaseSwitch(diva);
}
void divaPhaseSwitch(Diva& self);
// Her first KO: the scene, or the switch at once in an alternate mode and after a retry.
void divaFirstKO(Diva& self);
// Both her cooldowns start over.
void rearm(Diva& self);
// For the talk of the scene of her first KO: she stands in her place, whole and calm, facing left.
void divaStandAtEase(Diva& self);
// The end of the scene of her first KO: whole again and rearmed, she stands in `look` while the FORTE transition
// plays, and its end starts her switch.
void divaAfterMidFightScene(Diva& self, Sprite look);
// Starts her ending scene, or without one lets the player out of the fight and then leaves.
void divaStartEnding(Diva& self);
void DivaBowOut(Diva& self);
// The end path of those who walk back to their start: through the way out, and home with endless cooldowns. Runs once;
// true on every frame from then on, when the step function stops.
bool divaLeaveFight(Diva& self, void (*ending)(Diva&));

}  // namespace qp
