/*
 * Runs barriers as attackable objects that take hits through the enemy states but have no scripts,
 * health bar or corpse. A hit puts one into ENEMY_STATE_HIT, where step passes its knockback on;
 * once dead it calls burst, which derived kinds can replace, and removes itself. Drawing is split
 * between draw and drawScreen, and guiDraw lets just one of them show it.
 */
#include "stage/props/break_gate.h"

#include "art/stage/props.h"
#include "core/core.h"
#include "core/effects/debris.h"
#include "enemies/reactions.h"
#include "player/player.h"
#include "sound/common.h"

namespace qp {
namespace {

// Half as tall, and a little tougher.
struct oBreakGateShort : oBreakGate {
    oBreakGateShort() { sprite = sBreakGateShort; }

    void create() override {
        oBreakGate::create();
        // Comes after the base create, which sets 2 and would overwrite it.
        HP = maxHP = 3;
    }
};

// A single block.
struct oBreakGateShorter : oBreakGate {
    oBreakGateShorter() { sprite = sBreakGateShorter; }
};

// Keeps it above the tint of stopped time, as the player is.
void riseAboveTimeStop(oBreakGate& self) {
    const oPlayer* pyxa = first<oPlayer>();
    const bool stopped = pyxa && game().globalShader == GLOBAL_SHADER_TIMESTOP;
    // Acts only when stopped time begins or ends. Otherwise ogDepth would be overwritten with the
    // player's depth and the old depth lost.
    if (stopped == self.guiDraw) return;
    self.guiDraw = stopped;
    if (stopped) self.ogDepth = self.depth;
    self.depth = stopped ? pyxa->depth : self.ogDepth;
}

}  // namespace

oBreakGate::oBreakGate() { sprite = sBreakGate; }

void oBreakGate::create() {
    class_attackable::create();
    destroy(hpBar);
    type = ENEMY_TYPE_OBJECT;
    moveScript = attackScript = {};
    deadInst = {};
    HP = maxHP = 2;
    damageTaken = 2;
    weight = walkSpeed = velX = attackDamage = 0;
    KORecorded = solid = true;
}

void oBreakGate::step() {
    if (gameIsPaused()) return;
    if (state == ENEMY_STATE_FREE) {
        if (!canMove) x = xStart;
    } else if (state == ENEMY_STATE_HIT) {
        EnemyState_Hit(*this, 0, knockbackX, knockbackY);
    } else if (state == ENEMY_STATE_DEAD) {
        solid = false;
        burst();
        destroy(*this);
    }
}

void oBreakGate::draw() {
    countDown(flashTime);
    // Runs before the return, since it is what clears guiDraw when time moves again.
    riseAboveTimeStop(*this);
    if (guiDraw) return;

    const int rattle = HP < maxHP / 2 ? 2 : 1;
    const ScopedValue shaken(x, state == ENEMY_STATE_HIT ? x + rattle * randomInt(-1, 1) : x);
    drawSelf(*this);
}

void oBreakGate::drawScreen() {
    if (!guiDraw) return;
    const ScreenPose pose(*this);
    drawSelf(*this);
}

void oBreakGate::burst() {
    if (objectOnscreen(*this)) playSoundIfIdle(snPunchDeep);
    if (maxHP > 1 && !globals().optimized) scatterDebris(debrisCount);
}

void oBreakGate::scatterDebris(int count) {
    constexpr Real topSpeed = 20;
    const oPlayer* pyxa = first<oPlayer>();
    for (int i = 0; i < count; ++i) {
        // A gate at x 200 with the player at 150 gives 1, so the pieces fly right at 1 to 10. With
        // 0 they go either way, and their rise is doubled up to topSpeed: -15 becomes -20, not
        // -30.
        const int direction = pyxa ? sign(x - pyxa->x) : randomInt(-1, 1);
        auto& piece = spawn<fx_debris>(x, y, depth);
        piece.showPieceOf(debrisSprite ? debrisSprite : piece.sprite);
        piece.velX = direction != 0 ? randomInt(1, 10) * direction : randomInt(-5, 5);
        piece.velY = randomInt(-topSpeed, -2);
        if (direction == 0) piece.velY = max(-topSpeed, 2 * piece.velY);
    }
}

oBreakGateHex::oBreakGateHex() { sprite = sBreakGateHex; }

// Makes no check of maxHP or optimized, unlike the base, so pieces fly whatever those hold.
void oBreakGateHex::burst() { scatterDebris(15); }

REGISTER_KIND(oBreakGate);
REGISTER_KIND(oBreakGateShort);
REGISTER_KIND(oBreakGateShorter);
REGISTER_KIND(oBreakGateHex);

}  // namespace qp
