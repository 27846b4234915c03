// MANIFEST ZEVUV, the last form of the last fight: a giant under a halo of hands who fills the view while Pyxa flies
// in her hyper form. No blow of hers reaches him. He is worn down only by his own attacks, parried or broken into
// stars that fly back at him, and by what she lands while she counters; at a third of his health he opens the Giant
// Rift, whose counter ends him at once. See docs/bosses.md.
#pragma once

#include <optional>

#include "bosses/boss.h"

namespace qp {

struct oZevuvFP2_Blade;
struct fx_general;

// His arms, as each attack poses them.
enum ZevuvArms { ARMS_IDLE, ARMS_ORBS, ARMS_CLAP, ARMS_FISTS, ARMS_METEOR, ARMS_PALM, ARMS_RIFT, ARMS_COUNT };

struct oZevuvFinalP2 : class_enemy, BossRecord {
    static constexpr Real fullHP = 2400;
    static constexpr Real riftShare = 0.35;  // of his health, from which he opens the rift

    Real maxHazardCD = 1500, hazardCD = 1500;  // until the rift may come
    bool stopUsingRift = false;                // its counter has struck him: no rift again
    int armConfig = ARMS_IDLE;
    Real armFadeAlph = 0;  // the flash of a change of arms
    Real xSize = 1, ySize = 1;
    Real repeatAttacks = 0;
    int maxOrbs = 12;
    // The ring of blades: its turn per step, whether it turns, where it stands and how far out.
    Real spinRate = -5;
    bool orbSpin = false;
    Real orbAng = 0, orbOffset = 32;
    // The blades of the ring while it stands, in the order of their angles. A parried blade is gone from the world
    // but not from the list, so every use goes through the handle.
    std::optional<std::vector<Ref<oZevuvFP2_Blade>>> orbList;
    Real noAimFrames = 0;  // while above 0, where he saw her last stands
    Real haloAngle = 0;
    Real drawFrames = 0;
    bool bgActive = false;  // the sky of his fight is already up

    oZevuvFinalP2();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// The phase's living parts.
oZevuvFinalP2* manifestZevuv();

void ZevuvFinalStepP2(oZevuvFinalP2& self);
void zevuvFinalSetArmConfig(oZevuvFinalP2& self, int config);
// Every hand, blade, star, rift and meteor of his.
void clearManifestProps();
// The body, as the room and the title card draw it.
void ZevuvDrawFinalP2(const oZevuvFinalP2& self, Real x, Real y, Real scaleX, Real scaleY);

void HLF2_ACT_Intro(oZevuvFinalP2& self);
void HLF2_ACT_KO(oZevuvFinalP2& self);

// --- manifest_hands.cpp ---

void HLF2_ATK_Orbs(oZevuvFinalP2& self);
void HLF2_ATK_Palm(oZevuvFinalP2& self);
void HLF2_ATK_Fists(oZevuvFinalP2& self);
void HLF2_ATK_Clap(oZevuvFinalP2& self);
void HLF2_ATK_Lasers(oZevuvFinalP2& self);   // never chosen
void HLF2_ATK_Staves(oZevuvFinalP2& self);   // never chosen
void HLF2_ATK_Meteors(oZevuvFinalP2& self);  // never chosen

// A star that homes on him and strikes him for its damage. Creation leaves it active and shown.
struct oZevuvFP2_ParryStar : class_active {
    Real baseSize = 1, size = 1, minSize = 0.2;
    Real baseSpeed = 40, speed = 0, direction = 0;
    Real timer = 5;
    Real attackDamage = 50;  // to him
    int nodes = 10;
    bool active = false;

    oZevuvFP2_ParryStar();
    void create() override;
    void step() override;
    void draw() override;
};
oZevuvFP2_ParryStar& CreateZevuvParryStar(Real x, Real y, int depth, Real size, Real direction, Real damage, int nodes);

// A blade of the ring: it waits on the ring, and launched it recoils and flies through the middle.
struct oZevuvFP2_Blade : class_hazard {
    static constexpr Real launched = -999;
    bool active = false;
    Real initDelay = 30;  // the recoil; `launched` once it is over
    Real noAimFrames = 0;

    oZevuvFP2_Blade();
    void create() override;
    void step() override;
};

// The palm that hunts her, gathers itself and strikes where she was.
struct oZevuvFP2_Palm : class_hazard {
    bool telegraph = false;
    Real noAimFrames = 0;

    oZevuvFP2_Palm();
    void create() override;
    void step() override;
    void draw() override;
};

// One of the two palms of the clap, which close on her from both sides.
struct oZevuvFP2_PalmSide : class_hazard {
    Real baseSpeed = 20, dist = 576;
    bool aiming = true, active = false, given = false;

    oZevuvFP2_PalmSide();
    void create() override;
    void step() override;
};

// A fist that crosses the view. Each blow slows it, and a fist that stands nearly still is parried by any.
struct oZevuvFP2_Fist : class_hazard {
    Real baseSpeed = 20.8;
    Real timer = 540, initDelay = 30, activeDelay = 6;
    bool given = false;

    oZevuvFP2_Fist();
    void create() override;
    void step() override;
};

// A blade that fires a laser down a band that follows her. Nothing makes one.
struct oZevuvFP2_Orb : class_hazard {
    bool active = false;
    Real laserFrames = 0;
    Real aimAngle = 0;

    oZevuvFP2_Orb();
    void create() override;
    void step() override;
};

// A spark flung off that turns into a star over the arena. Nothing makes one.
struct oZevuvFP2_KO : class_hazard {
    Real timer = 30;

    oZevuvFP2_KO();
    void create() override;
    void step() override;
};

// --- manifest_meteor.cpp ---

void HLF2_ATK_MeteorBig(oZevuvFinalP2& self);
void HLF2_ATK_GiantRift(oZevuvFinalP2& self);
void HLF2_HZD_Rift(oZevuvFinalP2& self);  // nothing calls it

// The giant meteor: five parries keep it up and break it into its great star; let fall, it leaves a void beam.
struct oZevuvFP2_Meteor : class_hazard {
    Real hitsTaken = 0, maxHits = 5;
    Real terminalVel = 7;
    Real startY = 0;
    Ref<fx_general> aura;

    oZevuvFP2_Meteor();
    void create() override;
    void step() override;
    void cleanUp() override;
};

// The Giant Rift: it pulls her in and burns her nodes, and once it has, a dash into it opens the counter that ends him.
struct oZevuvFP2_Rift : class_hazard {
    Real hits = 0;
    Real maxCooldown = 15, cooldown = 15;
    bool active = false;
    Real cost = 25;
    Real maxDuration = 360, duration = 360;
    Real initDelay = 60;

    oZevuvFP2_Rift();
    void create() override;
    void step() override;
    void draw() override;
};

// A slash across the arena behind a warning band. Nothing calls the move that makes one.
struct oZevuvFP2_RiftSlash : class_hazard {
    bool active = false, warned = false;
    Real initDelay = 24, duration = 24;

    oZevuvFP2_RiftSlash();
    void create() override;
    void step() override;
};

// --- manifest_draw.cpp: what his entrance shows ---

// The montage behind his arrival, placed in his room.
struct oFinalPhaseIntroBG : class_active {
    bool active = false;
    Real yTarg = 0;

    oFinalPhaseIntroBG();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

// The light in which he arrives, placed in his room.
struct fxZevuvFP2_Intro : class_active {
    bool active = false, deactive = false;

    fxZevuvFP2_Intro();
    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

// A body of his that nothing can wear down. Nothing places one.
struct oZevuvFinal : class_enemy {
    void create() override;
    void step() override;
};

}  // namespace qp
