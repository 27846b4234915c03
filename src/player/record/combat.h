// The player's record: the move under way, chains, staling, the REZ meter and her forms.
#pragma once

#include <optional>
#include <vector>

#include "player/states.h"
#include "runtime/ref.h"
#include "runtime/script.h"

namespace qp {

struct class_attackable;
struct Player;
struct fx_general;

struct PlayerAttack {
    Script<Player> attackScript;
    Real elapsedATKFrames;
    Real ATKCancelFrame = 99;
    int attackStage = 0;  // the step of the chain
    AttackDir attackDirection = ATTACK_DIR_NEUTRAL;
    bool aerial = false;
    Real windup = -1;
    Sprite attackSprite;

    bool breakAttack = false;
    bool breakCancel = false;
    Real breakLevel = 2;
    static constexpr Real maxDownBreakTimer = 60;
    Real downBreakTimer;
    bool chargeAttack = false;
    Real chargePercent;
    static constexpr Real chargeGain = 3;

    bool attackCanceled = false, attackCanceledThisFrame = false;
    bool cancelOverride = false;  // the move cannot be cancelled
    bool series = false;          // the chain window is open
    static constexpr Real maxSeriesTimer = 12;
    Real seriesTimer;
    std::optional<AttackDir> queueAtkDir;

    bool parryTriggered = false;
    Real parryRez;
    static constexpr Real deflectWaveMaxCD = 30;
    Real deflectWaveCD;
    bool bumperAttacked = false;
};

// How her hits land, and on whom they have.
struct PlayerHits {
    HitboxType hbType = HB_TYPE_DEFAULT;
    Ref<> hitbox;  // the debug view of the move's mask
    std::vector<Ref<class_attackable>> enemiesHit, enemiesDamaged, exCounterEnemiesHit;
    Ref<class_attackable> lastEnemyHit;
    bool attackHitThisFrame = false;
    Real enemiesKOd;

    Real momentumBonus;
    Real forceHSFrames = -1;  // for this frame, the hitstop of any hit
    bool setDamage = false;   // damage is dealt as given, without factors
    static constexpr Real baseCritDamageFactor = 1.5;
    Real critDamageFactor = baseCritDamageFactor;
    Real finalDamageFactor = 1;

    Sound attackSound;
    bool forceHitSound = false;
};

// The same move over and over earns no REZ.
struct PlayerStaling {
    Script<Player> lastAttack;
    bool checkedRepeatAttack = false;
    static constexpr Real repeatMaxAttacks = 2, repeatAttackResetMaxTimer = 120;
    Real repeatAttacks;
    Real repeatAttackResetTimer;
    Real rezFactor = 1;
};

// The meter fills with hits, bursts at 100, and then stays full only while she keeps fighting.
struct PlayerRez {
    Real rezPercent, lastRezPercent;
    Real attackRezValue = 1, attackRezCoeff = 1;

    Real rezMaxedTimePercent = 100;
    static constexpr Real rezMaxedBaseDecay = 0.015;
    Real rezMaxedTimeDecay = rezMaxedBaseDecay;  // grows for as long as the meter is full
    bool rezDecayOverride = false;               // nothing drains for one frame
    bool rezPermaMax = false;
    bool maxoutOverride = false;  // no burst for one frame

    Real totalRez = 100, totalFrames, avgRez;  // for the stage's score

    static constexpr Real maxComboTime = 210;
    Real comboTimer;
    Real comboCount;

    bool fullRez() const { return rezPercent >= 100; }
};

struct PlayerForms {
    PlayerStatus status = PLAYER_STATUS_NONE;
    Real statusTimer;
    Ref<fx_general> invFX;

    PlayerForm form = PLAYER_FORM_BASE;
    Real nodes;  // currency, and the hyper form's fuel
    bool maxNode = false;
    bool hyperFormUnlock = false;
    bool hyperFormUseCheck = false;
    bool hyperNodeTick = true;  // turned back on every frame in a stage
    Real hyperNodeWarningCD;

    // The transformation: the height she rises to, its pillar of light and its lightning.
    Real yTarg;
    Ref<fx_general> transFX1;
    Ref<> transFX2;

    // The stances.
    static constexpr Real maxFormCD = 15, shieldModPassiveMaxCD = 1200, windHoverMaxTimer = 30;
    Real formCD = maxFormCD;
    bool showFormWheel = false;
    Real shieldModPassiveCD = 60;
    Real windHoverTimer = windHoverMaxTimer;
    bool windHovering = false;

    bool hyperForm() const { return form == PLAYER_FORM_HYPER; }
};

}  // namespace qp
