// Zevuv in the sky, the first two arenas of the final battle, which Pyxa fights in her hyper form: there a hazard
// throws her back instead of hurting her, and her nodes are the fuel that keeps the form alive.
//
// In the first arena he rings himself with orbs that fire aimed lasers, throws spinning staves that she can strike
// back at him, and hides behind a rain of small orbs. At half health he opens up, spills nodes and adds a charge: a
// giant meteor that crawls at her and must be parried back, or that ends in a void beam along the arena's left edge.
// In the second he floats out of reach and summons the four rivals one after another; each beaten rival flies at him
// as a star, and after the fourth two giant palms are his last guard.
#pragma once

#include "bosses/boss.h"
#include "combat/strike.h"
#include "player/player.h"
#include "rivals/diva.h"

namespace qp {

struct oZevuvFP1_Orb;

// --- The first arena ---

struct oZevuvFinalP1 : class_enemy, BossRecord {
    static constexpr int maxOrbs = 8;

    Real spinRate = -5;  // degrees a frame that the ring turns
    bool orbSpin = false;
    Real orbAng = 0;      // of orb 0
    Real orbOffset = 32;  // the ring's radius
    bool hasOrbList = false;
    std::vector<Ref<oZevuvFP1_Orb>> orbList;  // in the order they were made; a handle may outlive its orb
    Real xSize = 1, ySize = 1;
    Real repeatAttacks = 0;
    Real xTarg = 0, yTarg = 0;

    oZevuvFinalP1();
    void create() override;
    void step() override;

    // Destroys the ring's orbs and forgets the list.
    void dropOrbList();
};

void ZevuvFinalStepP1(oZevuvFinalP1& self);

// The ring of orbs, each firing an aimed laser in turn.
void HLF1_ATK_Orbs(oZevuvFinalP1& self);
// Twelve spinning staves thrown at three heights; struck, each flies back at him.
void HLF1_ATK_Staves(oZevuvFinalP1& self);
// He hides behind a rain of small orbs.
void HLF1_ATK_Meteors(oZevuvFinalP1& self);
// Only in his second half: the giant meteor that crawls to the left edge, or the void beam there.
void HLF1_ATK_Charge(oZevuvFinalP1& self);
void HLF1_ACT_Intro(oZevuvFinalP1& self);
// At half health: he throws her off, opens up and spills nodes.
void HLF1_ACT_Open(oZevuvFinalP1& self);
void HLF1_ACT_KO(oZevuvFinalP1& self);

// One orb of his ring. Once active it aims at her, fires a laser and, if the laser misses her, leaves a star.
struct oZevuvFP1_Orb : class_hazard {
    Real maxInitDelay = 15, initDelay = 15;
    bool active = false;
    Real baseSize = 0.75;
    Real laserAngle = 0, laserX = 0, laserY = 0;
    Real maxCooldown = 60, cooldown = 60;
    Real starNodeCD = 0;

    oZevuvFP1_Orb();
    void create() override;
    void step() override;
};

// A small orb: harmless as it scatters from him, it hurts once it falls as rain, and struck it takes him a little
// closer to his end, though never below 50.
struct oZevuvFP1_MiniOrb : class_hazard {
    bool active = false;
    Real timer = 240;
    Real maxSpeed = 30, curSpeed = 1, accelRate = 1.25;
    Real direction = 0;
    bool damageBoss = true;

    oZevuvFP1_MiniOrb();
    void create() override;
    void step() override;
};

// A spinning staff of his volley. It slides back, then flies at her; any blow sends it back at him.
struct oZevuvFP1_StaffSpin : class_hazard {
    bool active = false;
    Real timer = 60;
    Real maxInitDelay = 6, initDelay = 6;
    Real xSize = 0.25, ySize = 1.5;

    oZevuvFP1_StaffSpin();
    void create() override;
    void step() override;
};

// A staff sent back: it strikes him once in her name and clears the staves in its way, and goes once well out of view.
struct oZevuvFP1_StaffSpinKO : class_hazard {
    bool enemyHit = false;
    Real offscreenFrames = 0;

    oZevuvFP1_StaffSpinKO();
    void create() override;
    void step() override;
    void draw() override;
};

// --- The second arena ---

struct oZevuvFinalP12 : class_enemy, BossRecord {
    Real fadeAlph = 0;  // his white glow as he bursts
    Real xSize = 1, ySize = 1;

    oZevuvFinalP12();
    void create() override;
    void step() override;
    void draw() override;
};

void ZevuvFinalStepP1B(oZevuvFinalP12& self);

void HLF1B_ACT_Intro(oZevuvFinalP12& self);
// The next rival, or after the fourth the two palms.
void HLF1B_ACT_Summon(oZevuvFinalP12& self);
// He reels from a star, and summons again while there is someone to summon.
void HLF1B_ACT_Recoil(oZevuvFinalP12& self);
void HLF1B_ACT_KO(oZevuvFinalP12& self);
// Nothing uses it.
void HLF1B_ATK_Laser(oZevuvFinalP12& self);

// A beaten rival, or a parried palm, flying at him. It hurts him on arrival; a star worth as much as he has left lands
// the killing blow in her name instead, and waits for a frame on which that blow can land.
struct oZevuvFP12_DivaStar : class_attackable {
    Real baseSize = 1, minSize = 0.2;
    Real baseSpeed = 40;
    Real timer = 5;  // frames of contact at its smallest before it strikes
    bool active = false;
    Real direction = 0;
    int nodes = 10;

    oZevuvFP12_DivaStar();
    void create() override;
    void step() override;
    void draw() override;
};

void CreateZevuvDivaStar(Real x, Real y, int depth, Real size, Real direction, Real damage, int nodes);

// A giant palm that he raises last, an enemy in his arena that nothing wears down. A parry, a blow that breaks it at
// once, or a stun turns it into a star.
struct oZevuvFP12_Palm : class_enemy {
    Real xSize = 1, ySize = 1;

    oZevuvFP12_Palm();
    void create() override;
    void step() override;
};

// A blow dealt in Pyxa's name from where the target is. Her own swing goes on as it was.
void strikeInHerName(oPlayer& pyxa, const Instance& target, Sprite mask, const Strike& numbers);

// The KO of a rival summoned here (finalBossDivaStats, in rivals/diva.h, sets it): she becomes a star.
void finalBossDivaKO(class_attackable& self);

// --- Shared by both arenas ---

// For the create event of either form: ZEVUV, kept at the depth he is placed at, floating where he is put and moved
// by nothing; what a blow breaks of him shows at once, and his KO starts whole. Health, stun and bar come after.
void becomeSkyForm(class_enemy& self, BossRecord& record, Sprite look, Sprite hurt);
// Out of health he is down, and the KO sequence stands the game still on his first frame down. True while he is down:
// his KO action then runs on the same frame, and the still holds it.
bool goDownInTheSky(class_enemy& self);
// She dashed into something that does not give: she is thrown back the way she came.
void throwPlayerBack(oPlayer& pyxa);
// The still of a KO that an action of his breaks off: the HUD and the pause key come back, as its end would give them.
void breakOffKOStill();
void handBackPause();

}  // namespace qp
