// The drill wheel, its claws and the rocks that it throws, and its three attacks, which it shares the ground titan's
// kit with. It ends as an ordinary enemy does: no KO sequence, but a KO body and its nodes.
#include "art/bosses/ground_titan.h"
#include "art/gimmicks/drill.h"
#include "bosses/ground_titan/ground_titan.h"
#include "bosses/kit.h"
#include "core/effects/debris.h"
#include "core/effects/trail.h"
#include "enemies/attacks/telegraph.h"
#include "runtime/audio.h"
#include "sound/bosses/bastion.h"
#include "sound/bosses/revor.h"
#include "sound/bosses/vavezirov.h"
#include "sound/common.h"
#include "sound/rivals/soma.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// clawDamage is the health of one claw. Four claws of 35 make up the 140 HP of the wheel, so
// change these numbers together.
constexpr Real idleSpin = 1, fastSpin = 20, clawDamage = 35;

void strikeWithWheel(oDrillWheel& self) { CreateEnemyHitbox(self, self.maskSprite, 10, true, 0); }

void spinUp(oDrillWheel& self, int direction) {
    self.curSpinRate = fastSpin;
    self.spinDir = direction;
}

// The rate eases towards its target by factors: 1 to 20 takes 14 steps, and 20 back to 1 takes 19.
// Towards a target of 0 it shrinks without arriving, about 0.003 after the 54 frames that end
// GRD_ATK_RockShot, which is what lets it grow again by multiplying.
void spin(oDrillWheel& self) {
    if (self.spinRate < self.curSpinRate) {
        self.spinRate = min(self.spinRate * 1.25, self.curSpinRate);
    } else if (self.spinRate > self.curSpinRate) {
        self.spinRate = max(self.spinRate * 0.85, self.curSpinRate);
    }
    self.rotation += self.spinRate * self.spinDir;
}

// It rolls back in from the right of its arena to where it stood.
bool rollHome(oDrillWheel& self) {
    // Works only for a wheel that comes from the right with a negative velX; one already at or
    // left of its post is set on it at once. Further calls just keep it there.
    self.velX *= 0.98;
    if (self.x > self.xStart) return false;
    self.x = self.xStart;
    self.velX = 0;
    return true;
}

// Runs after EnemyStep, so that the claws take the place and turn that the wheel has reached in
// this step.
void holdClaws(oDrillWheel& self) {
    bool allBroken = true;
    for (const Ref<oDrillWheel_spike>& claw : self.claws) {
        if (!claw) continue;
        claw->x = self.x;
        claw->y = self.y;
        claw->rotation = self.rotation + claw->clawAngOffset;
        claw->depth = self.depth - 10;
        claw->deactiveOverride = true;
        // The sprite is the record of a broken claw, so the one that the claw's own step sets must
        // stay the one tested here. Claws that are gone are skipped and count as broken; if no
        // whole one is left, the wheel's HP drops to 0.
        allBroken &= claw->sprite == Sprite(sDrillWheel_spikeBroke);
    }
    if (allBroken) self.HP = 0;
}

void armClawsInItsArena(oDrillWheel& self) {
    // The wheel's deactiveOverride also marks that the arming is done, so the claws are armed
    // once, on the first step that finds the wheel in its active arena.
    if (self.deactiveOverride || !inActiveArena(self)) return;
    for (const Ref<oDrillWheel_spike>& claw : self.claws) {
        if (claw) claw->spikesInit = true;
    }
    self.deactiveOverride = true;
}

// Debris flies both ways.
void shatter(const Instance& self, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        auto& piece = spawn<fx_debris>(self.x, self.y, self.depth - 10);
        piece.showPieceOf(sDebrisRock);
        piece.velX = randomRange(1, 10) * choose({-1, 1});
        piece.velY = randomRange(-20, -2) * choose({-1, 1});
    }
}

void throwNode(const Instance& self) {
    constexpr Real nodeGrav = 1;
    auto& node = spawn<oNode>(self.x, self.y, self.depth - 10);
    // One speed serves both axes, so the node leaves along a diagonal.
    const Real speed = randomRange(1, 10);
    node.velX = speed * choose({-1, 1});
    node.velY = speed * choose({-1, 1});
    node.grav = nodeGrav;
}

}  // namespace

// --- The wheel ---

oDrillWheel::oDrillWheel() { sprite = sDrillWheel; }

void oDrillWheel::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    BossInit(*this);
    name = "Drill Wheel";
    description = "placeholder";
    SetEnemySprites(*this, {.resting = sDrillWheel, .ko = {sDrillWheel}});
    setHealth(*this, 140);
    setAttackCooldown(*this, 120);
    maxActionCD = 78;
    intangible = true;
    // The wheel takes no damage of its own; its HP falls through the claws, which pass on what
    // they take.
    damageTaken = breakResist = baseResist = 0;
    setArmor(*this, 10);
    maxStunTime = 0;
    setWeight(*this, 0);
    setGravity(*this, 0);
    walkSpeed = 0;
    moveScript = actionScript = attackScript = {};
    deadInst = kind<enemy_dead>;
    deadOverride = false;
    aggroRange = 3200;
    hazardImmune = ignoreCollision = true;
    eSolid = true;
    majorBossBoom = false;
    setEnemyArenaCoords(*this, 61776, 62336, 62064, 5856, 5488, 5712);
    hpBar->maxInitDelay = 30;
    spinRate = 1;
    curSpinRate = 10;
    baseSpinRate = idleSpin;
    spinDir = 1;

    // One angle for each claw, a quarter turn apart; the array must be as long as claws, whose
    // size bounds the loop. Wheel and claw keep a reference to each other: the wheel places its
    // claws, and a claw takes HP from the wheel.
    constexpr std::array offsets{0, 90, 180, 270};
    for (std::size_t i = 0; i < claws.size(); ++i) {
        auto& claw = spawn<oDrillWheel_spike>(x, y, depth - 10);
        claw.wheel = *this;
        claw.clawAngOffset = offsets[i];
        claws[i] = claw;
    }
}

void oDrillWheel::step() {
    // GRD_ATK_RockShot starts this sound as a loop and does not stop it itself. The line stands
    // before the freeze check so that the sound ends even while the wheel is frozen.
    if (state != ENEMY_STATE_ATTACK) stopSound(snSOMSpin);
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;

    armClawsInItsArena(*this);
    notePlayer(*this);
    ignoreCollision = intangible = true;
    setGravity(*this, 0);
    flashTime = 0;

    if (state == ENEMY_STATE_FREE) {
        eSolid = true;
        GroundTitanAttackCheck_Hand(*this);
        // The idle rate is restored only while the wheel is free; doing so during an attack would
        // undo the rate that spinUp chose.
        curSpinRate = baseSpinRate;
    } else {
        eSolid = false;
    }
    spin(*this);

    // Set on both sides of EnemyStep, so that the wheel is neither stepped nor drawn facing the
    // other way if that call turns it.
    facingDir = 1;
    EnemyStep(*this);
    facingDir = 1;
    holdClaws(*this);

    // Runs once, because the state is DEAD afterwards. The hit state comes first, then the wheel
    // is lifted to at least 32 above the middle of its arena: with the middle at 1000, y = 1100
    // becomes 968 while y = 900 stays. Its speed is cleared before the dead state begins.
    if (HP > 0 || state == ENEMY_STATE_DEAD) return;
    constexpr Real liftAbove = 32, flyUp = -2;
    EnemyState_Hit(*this, maxHP, 0, flyUp);
    y = min(y, arenaMidY - liftAbove);
    state = ENEMY_STATE_DEAD;
    velX = velY = 0;
    EnemyState_Dead(*this, 0, flyUp);
}

void oDrillWheel::drawWheel(Real atX, Real atY, Real scale) const {
    const Real toHer = directionOf(playerX - x, playerY - y);
    const bool herLeft = toHer >= 90 && toHer < 270, herAbove = toHer >= 45 && toHer <= 135;
    drawSprite(sDrillWheel, animFrame, atX, atY, {.scaleX = scale, .scaleY = scale, .rotation = rotation});
    drawSprite(sDrillWheel_eyeball, 0, atX, atY, {.scaleX = scale, .scaleY = scale});
    // The eye turns towards the player. When she is to the left it is also flipped vertically,
    // since a turn of 180 alone would leave it upside down.
    drawSprite(sDrillWheel_eye, 0, atX, atY, {.scaleX = scale, .scaleY = herLeft ? -scale : scale, .rotation = toHer});
    drawSprite(herAbove ? sDrillWheel_lidUp : sDrillWheel_lid, 0, atX, atY, {.scaleX = scale, .scaleY = scale});
}

void oDrillWheel::draw() {
    // guiDraw decides which of the two methods paints the wheel, so it is not drawn both in the
    // room and on the screen layer.
    if (guiDraw || !init || !objectOnscreen(*this)) return;
    drawWheel(x, y, 1);
}

void oDrillWheel::drawScreen() {
    if (!guiDraw) return;
    // The screen layer does not follow the camera's zoom, so position and size are converted here;
    // a zoom of 2 draws the wheel at half size.
    drawWheel(ConvertToGUI_X(x), ConvertToGUI_Y(y), 1 / camera().currentZoom);
}

REGISTER_KIND(oDrillWheel, {.shownAs = "Drill Wheel"});

void GroundTitanAttackCheck_Hand(oDrillWheel& self) {
    if (self.restFrames > 0) return;
    if ((self.state == ENEMY_STATE_ATTACK && self.attackScript) || !attackIsDue(self)) return;
    EnemyScript attack;
    // Draws again until the attack differs from the last one. With three to choose from, at least
    // two remain, so the loop comes to an end.
    do {
        attack = choose<EnemyScript>({GRD_ATK_Charge, GRD_ATK_RockShot, GRD_ATK_Dig});
    } while (attack == self.lastAttack);
    self.attackCD = self.maxAttackCD;
    self.lastAttack = self.attackScript = attack;
    self.state = ENEMY_STATE_ATTACK;
}

// --- Its claws ---

oDrillWheel_spike::oDrillWheel_spike() { sprite = sDrillWheel_spike; }

void oDrillWheel_spike::create() {
    class_enemy::create();
    lastDamageTaken = totalDamageTaken = 0;
    setGravity(*this, 0);
    walkSpeed = 0;
    attackScript = moveScript = {};
    setHealth(*this, clawDamage);
    maxStunTime = 0;
    breakResist = 0;
    setWeight(*this, 0);
    damageTaken = 1;
    destroy(hpBar);
    deadOverride = hazardImmune = momentumResist = true;
    spikesInit = false;
    clawAngOffset = 0;
    countsToScore = false;
    ultimateIntangible = false;
}

void oDrillWheel_spike::step() {
    // An armed claw goes when its wheel does. Past these two lines the claw is armed and its wheel
    // exists, which the code below relies on.
    if (spikesInit && !wheel) return destroy(*this);
    if (!spikesInit || enemyFreezeCheck(*this)) return;
    x = wheel->x;
    y = wheel->y;
    rotation = wheel->rotation + clawAngOffset;
    depth = wheel->depth - 10;

    // A blow that takes it past its last HP still counts up to there; one that it took before it was armed counts
    // for nothing.
    if (HP <= 0 && !(hitThisFrame && wasArmed)) {
        intangible = true;
        SetEnemySprites(*this, {.resting = sDrillWheel_spikeBroke});
        sprite = sDrillWheel_spikeBroke;
        return;
    }

    facingDir = 1;
    if (hitThisFrame) {
        // The claw's HP is refilled after a blow so that it measures that blow alone, while
        // totalDamageTaken keeps the sum. With 30 taken, a blow of 10 is cut to 5, HP is set to 0
        // and the next step shows the claw as broken. The wheel thus loses exactly 35 for each
        // claw.
        Real damage = maxHP - HP;
        HP = maxHP;
        if (totalDamageTaken + damage >= maxHP) {
            damage = maxHP - totalDamageTaken;
            intangible = true;
            HP = 0;
        }
        totalDamageTaken += damage;
        wheel->HP -= damage;
        oPlayer& pyxa = player();
        pyxa.comboTimer = oPlayer::maxComboTime;
        if (pyxa.rezPercent >= 100) {
            pyxa.rezMaxedTimeDecay = 0;
            pyxa.rezMaxedTimePercent += 2;
        }
        // Without this reset the same blow would count again on the next step.
        hitThisFrame = false;
    }
    if (state != ENEMY_STATE_HIT) shakeFramesX = shakeFramesY = 0;
    wasArmed = true;
    EnemyStep(*this);
}

REGISTER_KIND(oDrillWheel_spike);

// --- Its rocks ---

oGroundTitan_rock::oGroundTitan_rock() { sprite = sGroundTitan_rock; }

void oGroundTitan_rock::create() {
    class_hazard::create();
    rotation = randomInt(0, 359);
    SetEnemySprites(*this, {.resting = sGroundTitan_rock});
    damageTaken = 1;
    intangible = false;
    superArmor = 0;
    setHealth(*this, 2000);
    breakForceExposed = true;
    breakResist = 4;
    attackDamage = damage = 1;
    attackKB = 10;
    counterable = true;
    hazardImmune = ignoreCollision = true;
    setWeight(*this, 0);
    velX = -5;
    // Gravity of 0.7 uses up this speed in 32 steps, a rise of about 347. velX is only a default,
    // which GRD_ATK_RockShot replaces for each rock.
    velY = -22.4;
    grav = 0.7;
}

void oGroundTitan_rock::step() {
    constexpr Real terminalVel = 16;
    if (inHitstop()) return;
    const oPlayer* pyxa = first<oPlayer>();
    // Touching the player is not enough: she must be in her hit state as well, so a rock passes
    // through her while she cannot be hurt.
    const bool struckHer = pyxa && pyxa->state == PLAYER_STATE_HIT && overlaps(*this, *pyxa);
    if (hitThisFrame || HP <= 0 || breakPercent >= 100 || struckHer) {
        playSound(snPunchDeep);
        shatter(*this, 5);
        // One rock in five leaves a node, and one in ten of those leaves a second, which makes two
        // nodes in 2 percent of cases.
        if (Chance(0.2)) {
            throwNode(*this);
            if (Chance(0.1)) throwNode(*this);
        }
        return destroy(*this);
    }
    // The limit is tested before the pull is added, so the fall can settle slightly above 16: from
    // -22.4 it ends at 16.1.
    if (velY < terminalVel) velY += grav;
    x += velX;
    rotation += velY * 0.5;
    y += velY;
    // A rock that is still rising is let through, so one thrown from floor height does not break
    // at once.
    if (velY > 0 && y >= floorY) {
        playSound(snPunchDeep);
        shatter(*this, 3);
        destroy(*this);
    }
}

REGISTER_KIND(oGroundTitan_rock);

// --- The wheel's attacks ---

void GRD_ATK_Charge(oDrillWheel& self) {
    constexpr Real chargeAt = 60, wrapAt = 180, endAt = 240, backOff = 15, charge = -30;
    constexpr Real furthestLeft = 384, reEnter = 320;
    const Real f = self.elapsedATKFrames;

    if (f == 0) {
        spinUp(self, 1);
        playSound(snAEGAggro, {.pitch = 0.9});
        self.velX = backOff;
        screenShake(20, 20, 90);
    }
    if (f < chargeAt) brake(self.velX, 0.85);
    if (f == chargeAt) {
        playSound(snBASCloneCharge);
        strikeWithWheel(self);
        self.velX = charge;
    }
    if (f > chargeAt && f < wrapAt) {
        if (toInt(f) % 4 == 0) leaveAfterimage(self, {1, 1, 0, 1}, 4);
        // Holds the wheel 384 past the left edge while velX stays at -30. That speed is kept on
        // purpose through the jump to the right side, where rollHome uses it to bring the wheel
        // in.
        self.x = max(self.x, self.arenaLeft - furthestLeft);
    }
    if (f == wrapAt) self.x = self.arenaRight + reEnter;
    if (f > wrapAt && f < endAt) rollHome(self);
    if (f >= endAt) {
        self.velX = 0;
        self.curSpinRate = self.baseSpinRate;
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

void GRD_ATK_RockShot(oDrillWheel& self) {
    constexpr Real strikeAt = 48, firstThrow = 60, lastThrow = 150, period = 15, stopAt = 156, endAt = 210;
    const Real f = self.elapsedATKFrames;

    if (f == 0) {
        // The throws either start short and lengthen or start long and shorten. Seven rocks leave
        // between frames 60 and 150, with speeds from 1 up to about 3.8 or from 6 down to about
        // 3.2.
        self.rockVX = Chance(0.5) ? 1 : 6;
        self.rockVXCoeff = self.rockVX == 1 ? 1.25 : 0.9;
        spinUp(self, -1);
        playSound(snSOMSpin, {.loop = true});
    }
    if (f == strikeAt) strikeWithWheel(self);
    if (f >= firstThrow && f <= lastThrow && toInt(f - firstThrow) % toInt(period) == 0) {
        screenShake(10, 0, 90);
        restartSound(snWooshBreak, {.pitch = 0.65});
        auto& rock = spawn<oGroundTitan_rock>(self.x - info(self.sprite).width / 2.0, self.y, self.depth - 10);
        rock.velX = -self.rockVX;
        self.rockVX = clamp(self.rockVX * self.rockVXCoeff, 1, 7);
    }
    if (f == stopAt) {
        clearEnemyHitboxes(self);
        self.curSpinRate = 0;
    }
    if (f >= endAt) {
        self.state = ENEMY_STATE_FREE;
        self.curSpinRate = idleSpin;
        self.spinDir = 1;
    }
}

void GRD_ATK_Dig(oDrillWheel& self) {
    // The wheel rises, dives at 60, waits below the ground from 75 while it follows the player,
    // bursts out at 165 and comes back from the right at 225.
    constexpr Real diveAt = 60, underAt = 75, lockAt = 140, eruptAt = 165, reEnterAt = 225, endAt = 285;
    constexpr Real rise = -20, dive = 32, below = 320, aboveTop = 384, reEnter = 320;
    const Real f = self.elapsedATKFrames;

    if (f == 0) {
        spinUp(self, 1);
        self.velX = 0;
        self.velY = rise;
        playSound(snAEGAggro, {.pitch = 0.85});
        screenShake(20, 20);
    }
    if (f < diveAt) brake(self.velY, 0.94);
    if (f == diveAt) {
        screenShake(20, 20, 90);
        strikeWithWheel(self);
        self.velY = dive;
        playSound(snLDMDashMove, {.pitch = 0.9});
    }
    if (f >= diveAt && f < underAt) moveTimes(self, 1);
    if (f == underAt) {
        constexpr Real length = 1440, warning = 90;
        self.velY = 0;
        self.y = self.arenaGroundY + below;
        // The warning lasts 90 frames, from here to the eruption at 165. It stands upright, so the
        // sprite's width gives its thickness.
        self.dangerRect = CreateDangerRect(self, self.x, self.y, length, info(self.sprite).width, 90, warning);
    }
    if (f > underAt && f < lockAt) self.velX = (self.playerX - self.x) / 5;
    // The place is fixed for the last 25 frames, so the player can step away from the marked
    // column.
    if (f >= lockAt && f < eruptAt) self.velX = 0;
    // velX has been chosen but not yet applied in this call, so adding it keeps the warning level
    // with where the wheel is about to be.
    if (f > underAt && f < eruptAt && self.dangerRect) self.dangerRect->x = self.x + self.velX;
    if (f == eruptAt) {
        playSound(snAEGThunder, {.pitch = 0.85});
        playSound(snKBWoosh, {.pitch = 0.85});
        self.velY = -dive;
        moveTimes(self, 1);
        createEffectImpactBeams(self, self.x, self.y, 10, 25, 155);
        createEffectDebris(self.x, self.y, self.depth - 10, sDebrisRock, 20,
                           {.minVelX = -10, .maxVelX = 10, .minVelY = -24, .maxVelY = -6});
    }
    // Stops the climb 384 above the arena, where the wheel waits until it is moved to the right
    // side.
    if (f > eruptAt && f < reEnterAt && self.y <= self.arenaTopY - aboveTop) self.velY = 0;
    if (f == reEnterAt) {
        self.velY = 0;
        self.velX = -20;
        self.x = self.arenaRight + reEnter;
        self.y = self.yStart;
    }
    if (f > reEnterAt && f < endAt) rollHome(self);
    if (f >= endAt) {
        clearEnemyHitboxes(self);
        self.state = ENEMY_STATE_FREE;
        self.curSpinRate = idleSpin;
        self.spinDir = 1;
    }
}

}  // namespace qp
