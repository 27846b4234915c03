// The fields that everything hittable carries, in groups. Durations are frames, speeds pixels per frame.
// A default that follows another (HP from maxHP, say) does not track it: a kind that changes one sets both.
#pragma once

#include "player/terrain.h"
#include "runtime/runtime.h"

namespace qp {

struct class_attackable;
struct class_weakpoint;
struct oEnemyParryzone;
struct oHPBar;

enum EnemyState {
    ENEMY_STATE_FREE,        // rests, walks, counts its cooldowns
    ENEMY_STATE_HIT,         // knocked back or stunned
    ENEMY_STATE_HITDASH,     // caught by the player's dash
    ENEMY_STATE_DEAD,        // about to become its KO bodies
    ENEMY_STATE_ATTACK,      // runs attackScript
    ENEMY_STATE_INVINCIBLE,  // as FREE, but hits do nothing
    ENEMY_STATE_INTANGIBLE,  // does nothing, and everything passes through it
    ENEMY_STATE_ACTION,      // runs actionScript
};

enum EnemyType { ENEMY_TYPE_NORMAL, ENEMY_TYPE_FLYING, ENEMY_TYPE_OBJECT, ENEMY_TYPE_BOSS };

// How good a hit was. The number also scales the screen shake.
enum CritLevel { CRIT_LEVEL_ENV, CRIT_LEVEL_NORMAL, CRIT_LEVEL_CRIT, CRIT_LEVEL_MAXCRIT, CRIT_LEVEL_COUNTER };

// Phases are ordered, and the switch lies between the first two.
inline constexpr Real BOSS_PHASE_ONE = 1, BOSS_PHASE_SWITCH = 1.5, BOSS_PHASE_TWO = 2, BOSS_PHASE_PINCH = 3,
                      BOSS_PHASE_KO_ICON = 4;

using EnemyScript = Script<class_attackable>;

struct EnemyIdentity {
    std::string name = "enemy", description = "enemy";  // for title cards and the training menu
    Sprite introPortraitSprite;
    EnemyState state = ENEMY_STATE_FREE;
    EnemyType type = ENEMY_TYPE_NORMAL;
    Real size = 1;       // every step scales it to this
    Real sizeLevel = 1;  // its sprite in units of 128 px, for sizing effects
    bool countsToScore = false;
    std::vector<Ref<class_weakpoint>> weakpoints;
    Ref<class_attackable> parentEnemy;  // the owner of a weak point
};

// What it shows in each state. On a skeletal kind these are the clips of its animations.
struct EnemySprites {
    Sprite restingSprite, maskSprite, runningSprite, attackSprite, jumpingSprite, actionSprite;
    Sprite parrySprite;  // shown once, when it is parried
    Sprite hitSprite;
    Sprite stunSprite;              // set by a kind that shows its own look when hit
    Sprite koSprite;                // for the one body of kind deadInst
    std::vector<Sprite> koSprites;  // or a plain body for each of these
};

// A skeletal kind keeps `sprite` for its size, and plays its clips on a clock of their own.
struct EnemySkeleton {
    bool skeletalAnims = false;
    Sprite skelSprite;
    Sprite skelAnim;       // the clip that plays
    Real skelImgIdx;       // game frames into it
    Real skelImgFrame;     // the same, in whole steps of 60 / skelImgFPS
    Real skelImgFPS = 24;  // the rate that its clips are drawn for
    bool skelAnimInit = false;
};

struct EnemyLook {
    bool drawIntro = false;  // a title card wants it drawn
    Real introTime;
    bool showFlashing = true;
    Real flashTime;  // also the flinch: the hit state lasts until this has run out
    bool criticalFlash = false;
    Real criticalFlashTime, criticalFlashMaxTime = 10;
    bool overrideOverlay = false;  // looks the same in the training room
    bool forceOverlay = false, forceHardOverlay = false;
    ShaderColor forceOverlayCol;
    bool ignoreStatusIcon = false;
    Ref<> statusIcon;
    Real shakeFramesX, shakeFramesY, shakeCoeff = 1;
    bool layerAbovePlayer = true;
    int ogDepth = 0;  // kept every step unless layerAbovePlayer
};

struct EnemyBehaviour {
    EnemyScript moveScript, attackScript, actionScript;
    EnemyScript lastAttack, lastAction;
    Real elapsedATKFrames, actionFrames;  // 0 on a script's first frame
    Real maxAttackCD = 60, attackCD = 60;
    Real attackPrep = 30;  // wind-up left; the attack counts it down itself
    Real maxActionCD = 60, actionCD = 60;
    Real restFrames = 30;  // standing still comes first
    Real maxDodgeCD = 60, dodgeCD;
    bool dodgeCDOverride = false;  // stuns and break attacks leave dodgeCD alone
    bool ignoreAction = false;
    bool invertPattern = false;
    bool hasUlted = false;
    bool offscreenOverride = false;  // may attack from off screen, and counts its own cooldowns
};

struct EnemyAggression {
    Real aggroRange = 320, attackRange = 320;  // between boxes
    bool seesPlayer = false;
    Real maxAggroCD = 79.8, aggroCD;
    int facingDir = -1;  // 0 picks a side at the next step
    int horzDir = 1;
    Real maxTurnTime = 30, turnaroundTime = 30;  // until it may turn to the player; movers count it down
};

struct EnemyHealth {
    Real maxHP = 20, HP = 20;
    Ref<oHPBar> hpBar;
    Kind deadInst;  // its KO body. With none, and no koSprites, it ends itself
    Sound koSound;
    bool deadOverride = false;  // the step leaves the KO to the kind
    bool koRewardGiven = false, KORecorded = false;
    Real overkillTime;  // how long it hangs at 0 HP, collecting knockback
    Real overkillKBX, overkillKBY;
};

struct EnemyBossKO {
    Real boomTimer, maxBoomTimer;  // the KO sequence; -99 once it is over
    EnemyScript boomScript;
    bool majorBossBoom = false;
    bool bossBarHold = false;
    bool bossArenaActive = false;
    bool bossDestroyDelayer = true;
    bool bossRushContinue = true;
};

struct EnemyDefence {
    static constexpr Real noWeakpoint = -99;

    Real damageTaken = 1;                                           // at 0.25 or less, hits glance off
    Real baseArmor = 10, superArmor = 10;                           // above 0, hits hurt but do not flinch it
    Real wpDamageTaken = noWeakpoint, wpBreakResist = noWeakpoint;  // the weak point that this hit goes through
    bool wpIntangible = true;                                       // false during such a hit
    Ref<class_weakpoint> hitFXWeakpoint;
    bool momentumResist = false;
    bool stalesAttacks = true;
    CritLevel critLevel = CRIT_LEVEL_NORMAL;  // of the last hit
    Real hitstopTimeCoeff = 1;
    bool ignoreBreakFX = false, ignoreGuardFX = false;
    bool hitFrame = false;          // took damage since its last frame in the hit state
    bool hitThisFrame = false;      // the player hurt it; cleared by the step
    bool parriedThisFrame = false;  // cleared by the kind once it has reacted
    bool parryBoxHit = false;
};

// At 100 the meter breaks and stuns it.
struct EnemyBreakMeter {
    Real breakPercent, breakPercentDecayRate = 0.125;
    Real breakResist = 1, baseResist = 1;  // a factor: higher breaks sooner
    bool breakExposed = false;             // otherwise only a counter fills the meter
    bool breakForceExposed = false;
    Real breakMaxExposeTime = 240, breakExposeTime;  // the opening that a parry makes
    bool breakParryCap = false;                      // a plain parry cannot break it
    Real breakParryResist = 1;
    Real maxStunTime = 79.8, stunTime;
    bool freezeStun = false;          // frozen solid until a hit shatters the ice
    bool freezeStunOverride = false;  // has been frozen in this hit state
    bool freezeStunImmune = false;
    Real freezeStunTime;
    Real freezeCD, freezeMaxCD = 240;
};

struct EnemyTangibility {
    bool intangible = false;
    bool ultimateIntangible = false;
    bool timestopVuln = true;  // the time stop makes it tangible
    bool hyperHazardTimestopVuln = false;
    bool hazardImmune = false;
    Real iFrames;
    bool eSolid = false;  // the player can stand on it
    Real eSolidTimer;
    bool carriable = false;        // a dash takes it along
    bool hitDashOverride = false;  // a dash never catches it
};

struct EnemyMotion : GroundContact {
    Real velX, velY;
    Real addlX, addlY;  // a push on top of its own speed
    Real knockbackX, knockbackY;
    Real maxWalkSp = 5, walkSpeed = 5;
    Real baseGrav = 0.8, grav = 0.8;
    Real weight = 1, baseKnockback = 1;  // a factor on knockback: 0 is immovable
    Real baseKBDecay = 0.97, knockbackDecay = 0.97;
    bool ignoreCollision = false;
    bool forceMovement = false;
    bool precisionMove = false;  // moves by fractions of a pixel
    bool disableBounce = false;
    Real bounceCoeff = 0.75;
    bool bounceBonusGiven = false;
    int hitBounces = 0, hitMaxBounces = 3;
    Real hitstunFrames;  // a hitstop of its own
    Real tumbleFrames;   // weightless at the start of a flinch
    Real jumpSpeed = -9;
    int maxJumps = 1, jumps = 1;
    Real teleportX, teleportY, teleportSpd = 1;
};

struct EnemyOffence {
    Real attackDamage;  // only a hazard hurts the player by touch
    Real attackKB = 10;
    bool hyperDamage = false;      // also hurts the hyper form
    Ref<class_attackable> hitbox;  // its blow: an enemy's hurts the player, an ally's hurts enemies
    Ref<oEnemyParryzone> parryZone;
    bool hitboxStateOverride = false;  // keeps its boxes outside its attacks
};

// All that EnemyInitialize resets.
struct EnemyRecord : EnemyIdentity,
                     EnemySprites,
                     EnemySkeleton,
                     EnemyLook,
                     EnemyBehaviour,
                     EnemyAggression,
                     EnemyHealth,
                     EnemyBossKO,
                     EnemyDefence,
                     EnemyBreakMeter,
                     EnemyTangibility,
                     EnemyMotion,
                     EnemyOffence {};

// What touching it means to the player, beyond attackDamage.
struct EnemyContact {
    Real damage;                 // what attackDamage is while it is harmful
    Real deflectDamage;          // dealt back when the player's mirror deflects it
    bool counterable = false;    // dashing into it stops time
    bool specDodgeable = false;  // the same, for longer
    bool playerHit = false;      // its laser caught the player
};

// The bounds of a boss's arena, in room pixels.
struct ArenaBox {
    Real arenaLeft, arenaRight, arenaMidX;
    Real arenaGroundY, arenaTopY, arenaMidY;
};

// Where the player was when the kind last called notePlayer.
struct PlayerFix {
    Real playerX, playerY;
    Real playerDist;  // between boxes
};

}  // namespace qp
