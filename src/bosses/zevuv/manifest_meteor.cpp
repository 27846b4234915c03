// MANIFEST ZEVUV's two great attacks: the giant meteor that she has to keep up by parrying it, and the Giant Rift that
// pulls her in, burns her nodes and, once it has, lets her counter out of it into the blow that ends him.
#include "art/bosses/zevuv/manifest.h"
#include "art/bosses/zevuv/zevuv.h"
#include "bosses/kit.h"
#include "bosses/zevuv/manifest.h"
#include "bosses/zevuv/zevuv.h"
#include "combat/moves.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "sound/bosses/revor.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

constexpr Real endless = 99'999'999;

void darkenAndRoar() {
    playSound(snAEGAggro, {.pitch = 0.5});
    darkenBackground(240, 0.6);
}

bool performsUltimate(const oPlayer& pyxa) {
    return pyxa.state == PLAYER_STATE_ATTACK && pyxa.attackScript == UATK_ResonanceBreaker;
}

}  // namespace

// --- The meteor ---

oZevuvFP2_Meteor::oZevuvFP2_Meteor() { sprite = sZevuvFP2_Meteor; }

void oZevuvFP2_Meteor::create() {
    class_hazard::create();
    damageTaken = 0.4;
    setHealth(*this, endless);
    ultimateIntangible = false;
    size = 1;
    setHarmful(*this, true);
    hyperDamage = true;
    deactiveOverride = true;
    ignoreCollision = true;
    arenaTopY = startY = y;
    // This ground line, 1280 below the spawn point, is only a fallback: HLF2_ATK_MeteorBig
    // overwrites arenaGroundY right after the spawn. startY stays, and step() uses it as the
    // highest point the meteor may reach.
    arenaGroundY = y + 1280;
    breakResist = baseResist = 0.1;
    maxStunTime = stunTime = 0;
    breakExposed = breakForceExposed = true;
    setGravity(*this, 0.2);
    velY = 0;
    // The glow loops forever, so it would not end by itself; aura keeps hold of it so that step()
    // can scale it with the meteor and cleanUp() can remove it.
    fx_general& glow = createEffect(x, y, depth + 1, sZevuvFP2_MeteorAura, {.follow = *this});
    glow.loops = true;
    glow.loopsLeft = fx_general::forever;
    aura = glow;
    CreateEnemyParryZone(*this, sprite, true, 500);
}

// Hits and parries are handled before the hitstop check, so a blow still counts at once during
// hitstop; the two endings and the movement wait until it is over.
void oZevuvFP2_Meteor::step() {
    constexpr Real freshArmor = 500, knockUp = -8, halfParryArmor = 0.1, riseLimit = 384;
    constexpr int shards = 3;
    if (gameIsPaused() || !any<oPlayer>()) return;
    const oPlayer& pyxa = player();
    state = ENEMY_STATE_FREE;
    stunTime = breakPercent = 0;
    superArmor = baseArmor;

    // Every blow of her ultimate that lands is half a parry by itself.
    const bool ultimate = performsUltimate(pyxa);
    bool halfParried = false;
    // The exchange clears the flag, so one blow is handled once. A blow slows a fall from 8 to 2.
    // A plain one also halves the zone's armour, 500 to 250 to 125, while one of the ultimate sets
    // it straight to 0.1.
    if (std::exchange(hitThisFrame, false)) {
        if (velY > 0) velY /= 4;
        if (parryZone) parryZone->parryArmor = ultimate ? halfParryArmor : parryZone->parryArmor / 2;
        halfParried = ultimate;
    }
    if (std::exchange(parriedThisFrame, false) || halfParried) {
        clearEnemyHitboxes(*this);
        hitsTaken += ultimate ? 0.5 : 1;
        breakPercent = 0;
        // True at 2, 4, 6 and so on: 4 gives frac(1) = 0, while 3 gives 0.5 and 2.5 gives 0.25.
        // Halves are exact in binary floating point, so the test against 0 needs no tolerance.
        if (hitsTaken >= 2 && frac((hitsTaken - 2) / 2) == 0) {
            for (int i = 0; i < shards; ++i) {
                const Real angle = randomInt(0, 359);
                CreateZevuvParryStar(x + alongX(480, angle), y + alongY(480, angle), depth - 10, randomRange(0.8, 1.25),
                                     angle, 20, 10);
            }
            size *= 0.9;
            terminalVel += 2;
            grav += 0.1;
        }
        velY = knockUp;
        // The new zone starts at full armour again, so what earlier blows wore off does not carry
        // over to the next parry.
        CreateEnemyParryZone(*this, sprite, true, freshArmor);
    }
    if (parryZone) {
        parryZone->x = x;
        parryZone->y = y;
        parryZone->scaleX = parryZone->scaleY = size;
    }
    if (fx_general* glow = aura.get()) glow->scaleX = glow->scaleY = size;
    if (inHitstop()) return;

    screenShake(15, 15, 90);
    darkenBackground(60, 0.67);
    if (hitsTaken >= maxHits) {
        CreateZevuvParryStar(x, y, depth - 10, 10, randomInt(0, 359), 200, 50);
        return destroy(*this);
    }
    // It is the top edge that has to reach the line, so the whole meteor must be below it before
    // it counts as landed.
    if (box().top >= arenaGroundY) {
        screenFlash();
        cancelBGDarken();
        playSound(snZevuvCounter, {.pitch = 0.5});
        oVoidBeam& beam = spawn<oVoidBeam>(x, arenaGroundY, depth);
        beam.baseSize = 3;
        beam.rotation = 90;
        createEffectImpactBeams(*this, x, arenaGroundY, 10, 45, 135, 3);
        return destroy(*this);
    }
    // Within 384 of the start the upward speed is cut to zero, so a parry up there only stops the
    // fall. Lower down, gravity wears off the -8 of a parry: at 0.2 a step the meteor rises about
    // 156 in 39 steps, if it stays below that limit.
    if (y - startY <= riseLimit) velY = max(velY, 0);
    velY = min(velY + grav, terminalVel);
    y = max(y + velY, startY);
    scaleX = scaleY = size;
}

void oZevuvFP2_Meteor::cleanUp() {
    destroy(aura);
    class_hazard::cleanUp();
}

REGISTER_KIND(oZevuvFP2_Meteor);

void HLF2_ATK_MeteorBig(oZevuvFinalP2& self) {
    constexpr int meteorAt = 45, waitsFrom = 105, waitsAt = 125, done = 134, ends = 135;
    constexpr Real above = 640, below = 480;
    if (!any<oPlayer>()) return;
    const int t = toInt(self.elapsedATKFrames);
    if (t == 0) {
        darkenAndRoar();
        zevuvFinalSetArmConfig(self, ARMS_METEOR);
    }
    if (t == meteorAt) {
        oZevuvFP2_Meteor& meteor = spawn<oZevuvFP2_Meteor>(self.x, self.arenaTopY - above, player().depth + 10);
        meteor.arenaGroundY = self.arenaGroundY + below;
    }
    if (t >= waitsFrom && t < ends) {
        // The clock is held at 125 while the meteor, a star or the beam exists, then set to 134,
        // so that the next count reaches 135 and ends the attack. The meteor spawns its star or
        // beam before it destroys itself, so the wait has no gap between them.
        const bool waiting = any<oZevuvFP2_Meteor>() || any<oZevuvFP2_ParryStar>() || any<oVoidBeam>();
        self.elapsedATKFrames = waiting ? waitsAt : done;
        return;
    }
    if (t >= ends) {
        self.strongAtkCD = self.maxStrongAtkCD;
        endAttack(self);
    }
}
NAME_SCRIPT(HLF2_ATK_MeteorBig);

// --- The rift ---

oZevuvFP2_Rift::oZevuvFP2_Rift() { sprite = sZevuvFP2_Rift; }

void oZevuvFP2_Rift::create() {
    class_hazard::create();
    damageTaken = 0;
    intangible = true;
    hitstopIgnore = false;
    deactiveOverride = true;
    counterable = false;
    hyperDamage = false;
    setHarmful(*this, false);
    animSpeed = 1;
    duration = maxDuration;
    cooldown = maxCooldown;
}

namespace {

void drain(oZevuvFP2_Rift& self, oPlayer& pyxa) {
    constexpr Real warningBelow = 40;
    // Counted even when she has no nodes left, because step() opens the counter on hits and not on
    // what was lost.
    ++self.hits;
    playSound(snEXNodeCost);
    // Capped at what she holds, so this cannot take nodes below zero: a cost of 30 against 20
    // nodes takes 20 and passes 20 on to GenerateNodesDefunct.
    const Real lost = min(self.cost, pyxa.nodes);
    pyxa.nodes -= lost;
    GenerateNodesDefunct(pyxa, pyxa.x, pyxa.y, toInt(lost));
    if (pyxa.nodes <= warningBelow) restartSound(snEXNodeWarning);
}

// The negative speed plays the opening images backward, from image 4 at the latest, until step()
// destroys the rift at image 0. It also keeps step() from setting active again, which needs a
// positive speed.
void close(oZevuvFP2_Rift& self) {
    self.active = self.counterable = false;
    self.animSpeed = -1;
    self.animFrame = min(self.animFrame, 4);
    setHarmful(self, false);
}

}  // namespace

void oZevuvFP2_Rift::step() {
    constexpr int loopFrom = 4;
    constexpr Real reach = 80;
    if (gameIsPaused() || !any<oPlayer>() || (inHitstop() && !hitstopIgnore)) return;
    oPlayer& pyxa = player();
    // The rift stands still on image 0 until the delay is over; HLF2_ATK_GiantRift sets the delay
    // to 0 at its count of 60.
    if (initDelay > 0) {
        --initDelay;
        animFrame = 0;
        animSpeed = 0;
        return;
    }
    if (animSpeed == 0) animSpeed = 1;
    if (animSpeed > 0 && animFrame <= loopFrom) active = true;

    if (active) {
        screenShake(12, 12);
        if (animSpeed > 0 && animFrame >= frameCount() - 1) animFrame = loopFrom;
        darkenBackground(60, 0.67);
        if (--duration <= 0) return close(*this);
        if (hits > 0) counterable = true;
        // The fifteenth step of unbroken contact drains her, if she is near its middle then; either way the count
        // starts over.
        if (!overlaps(*this, pyxa)) {
            cooldown = maxCooldown;
        } else if (cooldown > 0) {
            --cooldown;
        }
        if (cooldown <= 0) {
            cooldown = maxCooldown;
            // Stopped time spares her the drain but not the restart, so a full new count has to
            // pass afterwards.
            if (!pyxa.timeStopped && distanceBetween(x, y, pyxa.x, pyxa.y) <= reach) drain(*this, pyxa);
        }
        PlayerGotoPosition(x, y, {15, 4, 5, 13}, true);
        return;
    }
    counterable = false;
    if (animSpeed < 0 && animFrame <= 0) destroy(*this);
}

void oZevuvFP2_Rift::draw() {
    constexpr int rays = 40;
    constexpr Real rayLength = 1600;
    if (active) {
        for (int i = 0; i < rays; ++i) {
            // The product runs from 0 to 360, for example 50 * 3 = 150, and favours small angles,
            // so the rays are not spread evenly.
            const Real angle = randomInt(0, 72) * randomInt(1, 5);
            drawLine(x, y, x + alongX(rayLength, angle), y + alongY(rayLength, angle),
                     {.opacity = randomRange(0.2, 0.45) * opacity, .stroke = Real(randomInt(1, 4))});
        }
    }
    class_hazard::draw();
    if (initDelay > 0 && toInt(initDelay) % 4 == 0) {
        drawSprite(sprite, 5, x, y, {.tint = colors::red, .opacity = 0.2});
    }
}

REGISTER_KIND(oZevuvFP2_Rift);

void HLF2_ATK_GiantRift(oZevuvFinalP2& self) {
    constexpr int delayEnds = 60, waitsFrom = 150, waitsAt = 265, ends = 270;
    if (!any<oPlayer>()) return;
    const int t = toInt(self.elapsedATKFrames);
    if (t == 0) {
        darkenAndRoar();
        zevuvFinalSetArmConfig(self, ARMS_RIFT);
        spawn<oZevuvFP2_Rift>(self.arenaMidX, self.arenaMidY, player().depth + 10);
    }
    if (t == delayEnds) {
        for (oZevuvFP2_Rift& rift : each<oZevuvFP2_Rift>()) rift.initDelay = 0;
    }
    // From 150 on, a rift that still exists holds the clock at 265, so the attack ends about five
    // counts after the rift has gone. If it went earlier, the clock just runs on to 270.
    if (t >= waitsFrom && t < ends && any<oZevuvFP2_Rift>()) {
        self.elapsedATKFrames = waitsAt;
        return;
    }
    if (t >= ends) endAttack(self);
}
NAME_SCRIPT(HLF2_ATK_GiantRift);

// --- What nothing starts ---

void HLF2_HZD_Rift(oZevuvFinalP2& self) {
    constexpr Real outside = 192;
    const Real y = randomInt(toInt(self.arenaTopY), toInt(self.arenaGroundY));
    oZevuvFP2_RiftSlash& slash = spawn<oZevuvFP2_RiftSlash>(self.arenaLeft - outside, y, player().depth + 10);
    slash.rotation = directionBetween(slash.x, slash.y, self.playerX, self.playerY);
    slash.active = true;
    self.hazardCD = self.maxHazardCD;
}

oZevuvFP2_RiftSlash::oZevuvFP2_RiftSlash() {
    sprite = sZevuvFP2_RiftSlash;
    visible = false;
}

void oZevuvFP2_RiftSlash::create() {
    class_hazard::create();
    scaleX = 10;
    animSpeed = 0;
    setHarmful(*this, false);
}

void oZevuvFP2_RiftSlash::step() {
    constexpr int harmfulFrom = 2, loopTo = 5;
    constexpr Real bandLength = 1920, bandWidth = 72;
    if (!manifestZevuv()) return destroy(*this);
    if (inHitstop() || gameIsPaused() || !active) return;
    if (!std::exchange(warned, true)) {
        CreateDangerRect(*this, x, y, bandLength, bandWidth, rotation, initDelay).depth = depth - 20;
    }
    if (initDelay > 0) {
        if (--initDelay <= 0) {
            visible = true;
            animFrame = 0;
            animSpeed = 1;
        }
        return;
    }
    if (duration > 0) {
        if (animFrame >= loopTo + 1) animFrame = harmfulFrom;
        if (animFrame >= harmfulFrom) {
            setHarmful(*this, true);
            hyperDamage = true;
        }
        if (animFrame > harmfulFrom) --duration;
        return;
    }
    setHarmful(*this, false);
    if (animFrame >= frameCount() - 1) destroy(*this);
}

REGISTER_KIND(oZevuvFP2_RiftSlash);

}  // namespace qp
