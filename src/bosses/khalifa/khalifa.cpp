// Khalifa runs on the plain enemy step, with a few lines of her own in front of it: she neither waits for an arena nor
// has a KO sequence, and goes down as any enemy does.
#include "bosses/khalifa/khalifa.h"

#include "art/bosses/khalifa.h"
#include "bosses/kit.h"
#include "bosses/shots/shockwave.h"
#include "core/rooms.h"
#include "sound/common.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// The combo's marks: the first swing is readied, then the three swings, and she looks for Pyxa again between the
// last two.
constexpr Real readyFrame = 15, turnFrame = 43;
constexpr Real swingFrames[] = {20, 38, 53};
// A parry after the second swing and before the third starts the combo over.
constexpr Real restartAfter = 38, restartBefore = 53;

void armCombo(oKhalifa& self) {
    constexpr Real parryArmor = 0.1;
    armBlow(self, {.hitMask = sKhalifa_comboHB,
                   .knockback = 10,
                   .deflectDamage = 0,
                   .parryMask = sKhalifa_comboParry,
                   .parryArmor = parryArmor,
                   .hazardBox = true});
}

void readyCombo(oKhalifa& self) {
    self.intangible = false;
    facePlayer(self);
    showAttackSprite(self, sKhalifa_combo);
    self.velX = 0;
    armCombo(self);
    self.showFlashing = true;
}

// Beside her, facing her, and never out of the box.
void appearBesideHer(oKhalifa& self) {
    constexpr Real besideHer = 80;
    self.x = withinArena(self, player().x - self.facingDir * besideHer);
    facePlayer(self);
    createEffect(self.x, self.y, self.depth - 1, sKhalifa_blink, {.scale = 1.5});
}

void swing(oKhalifa& self, int which) {
    constexpr Real lunge = 16, riledLunge = 1.25, lastLunge = 1.15;
    if (!self.hitbox || !self.parryZone) armCombo(self);
    self.velX = self.facingDir * lunge * (self.lowHP() ? riledLunge : 1);
    if (which < 2) return void(playSound(snWooshBreak));

    constexpr Real waveSize = 1.33, waveSpeed = 6, waveOut = 32, nodeChance = 0.65, nodeDelay = 12, nodeUp = 32;
    playSound(snBaseSlash);
    self.velX *= lastLunge;
    if (self.lowHP()) {
        sendShockwave(self, self.x + self.facingDir * waveOut, self.arenaGroundY, self.facingDir, waveSize, waveSpeed);
    }
    createEffect(self.x, self.y, self.depth + 1, sSlash, {.scaleX = 2.0 * self.facingDir, .scaleY = 2});
    if (Chance(nodeChance)) {
        createStarNode(self, withinArena(self, self.x), self.y - nodeUp, self.arenaGroundY, nodeDelay);
    }
}

}  // namespace

oKhalifa::oKhalifa() { sprite = sKhalifa_idle; }

void oKhalifa::create() {
    class_enemy::create();
    BossInit(*this);  // which keeps the depth she was placed at, behind Pyxa

    name = "Wanderer Khalifa";
    SetEnemySprites(*this,
                    {.resting = sKhalifa_idle, .running = sKhalifa_idle, .hit = sKhalifa_hurt, .ko = {sKhalifa_KO}});
    setHealth(*this, 130);
    breakResist = 0.5;
    breakForceExposed = breakExposed = true;
    attackCD = 46.02;
    setActionCooldown(*this, 300);
    maxStunTime = 30;
    baseGrav = 1;
    grav = 10;  // until her first free frame
    deadOverride = false;
    aggroRange = 960;
    moveScript = actionScript = {};
    attackScript = KFA_ATK_Combo;
    if (here().sandbox) {
        setEnemyArenaCoords(*this, 368, 944, 0, 448, 0, 0);
    } else {
        setEnemyArenaCoords(*this, 27280, 27760, 0, 7680, 0, 0);
    }
}

void oKhalifa::step() {
    constexpr Real farOff = 256, riledCooldown = 2, koFlight = 10;
    if (enemyMustWait(*this)) return;

    notePlayer(*this);
    if (HP > 0) {
        if (lowHP()) attackCD -= riledCooldown;
        x = withinArena(*this, x);
        if (attackIsDue(*this) && state == ENEMY_STATE_FREE) {
            target = lowHP() || playerDist >= farOff;
            if (target) {
                startAction(*this, KFA_ACT_Dash);
            } else {
                startAttack(*this, KFA_ATK_Combo);
            }
        }
    }
    // Her KO body flies off at the same speed whatever the blow: ten pixels a frame along each axis.
    if (HP <= 0 || state == ENEMY_STATE_DEAD) {
        for (Real* push : {&knockbackX, &knockbackY, &overkillKBX, &overkillKBY}) *push = koFlight * sign(*push);
    }
    class_enemy::step();
}

REGISTER_KIND(oKhalifa, {.shownAs = "Wanderer Khalifa", .district = Room::waterH, .trainingEnemy = 7});

void KFA_ACT_Dash(oKhalifa& self) {
    constexpr Real vanishFrame = 24, endFrame = 48, riledEndFrame = 39;
    self.showFlashing = false;
    // From half health on she vanishes at once, but the cry and the stop come all the same.
    if (self.actionFrames == 0) {
        if (self.lowHP()) self.actionFrames = vanishFrame;
        playSound(snBreakStart, {.pitch = 0.8});
        self.velX = self.addlX = 0;
        showActionSprite(self, sKhalifa_crouch);
    }
    const Real t = self.actionFrames;
    if (t == vanishFrame) {
        showActionSprite(self, sKhalifa_vanish);
        self.intangible = true;
        playSound(snBASMissileLock);
    }
    // At or past the end, since from half health on it comes sooner, also in the middle of a dash.
    if (t >= (self.lowHP() ? riledEndFrame : endFrame)) {
        self.actionScript = {};
        self.actionCD = self.maxActionCD;
        self.attackScript = KFA_ATK_Combo;
        self.state = ENEMY_STATE_ATTACK;
        self.elapsedATKFrames = 0;
        KFA_ATK_Combo(self);
    }
}

void KFA_ATK_Combo(oKhalifa& self) {
    constexpr Real pushedBack = 16, slows = 0.8, slowsAfterLast = 0.67;
    if (self.elapsedATKFrames == 0) {
        self.showFlashing = false;
        showAttackSprite(self, sKhalifa_draw);
        self.velX = self.addlX = 0;
        if (self.target) {
            appearBesideHer(self);
        } else {
            self.elapsedATKFrames = readyFrame;
            self.intangible = false;
        }
    }
    const Real t = self.elapsedATKFrames;
    if (t == readyFrame) readyCombo(self);

    if (std::exchange(self.parriedThisFrame, false)) {
        armCombo(self);
        self.velX = -self.facingDir * pushedBack;
        if (t > restartAfter && t < restartBefore) {
            clearEnemyHitboxes(self);
            self.elapsedATKFrames = readyFrame - 1;  // the next frame readies the first swing again
            return;
        }
    }

    brake(self.velX, slows);
    if (t > swingFrames[2]) brake(self.velX, slowsAfterLast);
    if (t == turnFrame) facePlayer(self);
    for (int which = 0; which < 3; ++which) {
        if (t == swingFrames[which]) swing(self, which);
    }

    if (t > swingFrames[0] && self.sprite == sKhalifa_combo && attackAnimationEnded(self)) {
        self.velX = 0;
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

}  // namespace qp
