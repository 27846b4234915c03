/*
 * Fills a leftward-moving crossing with hazards. Once the player touches a stream trigger, it runs
 * on its own timers and places nodes, rocks, meteors and danger strips at or beyond the right edge
 * of the view, near her height. Each hazard then moves and ends itself in its own step. A parried
 * meteor is replaced by a returning one, which breaks the rocks and meteors it touches. Laser
 * columns run apart from the stream, warning first and then firing. The end triggers switch
 * streams off and clear away what is still waiting.
 */
#include "bosses/zevuv/sky_hazards.h"

#include "art/bosses/zevuv/final.h"
#include "bosses/kit.h"
#include "bosses/zevuv/final.h"
#include "combat/moves.h"
#include "core/camera/camera.h"
#include "core/effects/debris.h"
#include "core/effects/trail.h"
#include "dialogue/cutscene.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/laser.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

// Hazards of the crossing stand still while the world does, and while a scene runs.
bool skyIsStill() { return playIsHalted() || cutsceneIsActive(); }

void tumble(class_hazard& self) { self.rotation = randomInt(0, 359); }

// The settings that rock, meteor and returned meteor share. Callers set their own damageTaken,
// breakResist and hyperDamage afterwards, and a negative velX is what makes the drift go left.
void driftLeft(class_hazard& self, Real velX) {
    setHarmful(self, true);
    self.counterable = false;
    self.ignoreCollision = true;
    self.ignoreBreakFX = true;
    self.velX = velX;
    self.velY = 0;
    self.grav = 0;
    self.baseGrav = 0.75;
    self.weight = 0;
    self.superArmor = 0;
    self.intangible = false;
    setHealth(self, 2000);
    self.breakForceExposed = true;
    self.timestopVuln = false;
    self.attackKB = 10;
}

// Replaces the random angle that tumble gave at creation, from the first step that moves.
void pointAlongMotion(class_hazard& self) { self.rotation = directionOf(self.velX, self.velY); }

}  // namespace

// --- The rock ---

oZevuvROCK::oZevuvROCK() { sprite = sZevuvRock; }

void oZevuvROCK::create() {
    // Outside the finale a rock removes itself before any of its setup runs.
    if (!here().finale) return destroy(*this);
    class_hazard::create();
    tumble(*this);
    // Kept apart from the scale, because step writes it back to both axes every time.
    size = randomRange(1, 3);
    restingSprite = runningSprite = attackSprite = jumpingSprite = sZevuvRock;
    driftLeft(*this, -5);
    damageTaken = 1;
    breakResist = 4;
    deactiveOverride = true;
    hyperDamage = true;
}

namespace {

// Throws out debris and perhaps nodes from the rock's place, then destroys it, so callers must
// return straight away.
void shatter(oZevuvROCK& self) {
    constexpr int pieces = 5;
    constexpr Real nodeChance = 0.6, secondNodeChance = 0.25;
    playSound(snPunchDeep);
    for (int i = 0; i < pieces; ++i) {
        // One sign turns both speeds, so pieces fly up and right or down and left: with -1, draws
        // of 4 and -12 become -4 and 12.
        const int d = Chance(0.5) ? 1 : -1;
        fx_debris& piece = spawn<fx_debris>(self.x, self.y, self.depth - 1);
        piece.showPieceOf(self.sprite);
        piece.velX = randomInt(1, 10) * d;
        piece.velY = randomInt(-20, -2) * d;
    }
    const auto spill = [&] {
        oNode& node = spawn<oNode>(self.x, self.y, self.depth - 1);
        node.velX = randomInt(1, 10) * (Chance(0.5) ? 1 : -1);
        // As fast vertically as sideways, so a node always sets off on a diagonal before gravity
        // bends it.
        node.velY = node.velX * (Chance(0.5) ? 1 : -1);
        node.grav = 1;
    };
    if (Chance(nodeChance)) {
        spill();
        // The second roll happens only after the first succeeds: 40% of rocks give no node, 45%
        // give one and 15% give two.
        if (Chance(secondNodeChance)) spill();
    }
    destroy(self);
}

}  // namespace

void oZevuvROCK::step() {
    constexpr Real spin = -3, wellOutOfView = 120;
    if (skyIsStill()) return;
    const oPlayer* pyxa = first<oPlayer>();
    scaleX = scaleY = size;
    // Switched off only while she dashes, so it has to be worked out again each step.
    hyperDamage = !pyxa || pyxa->state != PLAYER_STATE_DASH;

    // Breaks the rock she is reeling from, so that it does not stay on top of her.
    const bool reelsFromIt = pyxa && PlayerIsHyperHit() && overlaps(*this, *pyxa);
    if (hitThisFrame || HP <= 0 || breakPercent >= 100 || reelsFromIt || touching<oZevuvMeteorKO>(*this)) {
        return shatter(*this);
    }
    rotation += spin;
    x += velX;
    y += velY;
    // Nothing else ends a rock that drifts past her: once it has come into view and left it for a while, it goes.
    if (objectOnscreen(*this)) {
        // Rocks are made out of view, so the count waits until one has been seen. Coming back into
        // view restarts it, and the 121st step in a row outside ends the rock.
        seen = true;
        offscreenFrames = 0;
    } else if (seen && ++offscreenFrames > wellOutOfView) {
        destroy(*this);
    }
}

// --- The meteor ---

oZevuvMeteor::oZevuvMeteor() { sprite = sZevuvMeteor; }

void oZevuvMeteor::create() {
    class_hazard::create();
    tumble(*this);
    driftLeft(*this, -4);
    damageTaken = 0.1;
    breakExposed = true;
    breakResist = 0;
    deactiveOverride = true;
    hyperDamage = true;
    ultimateIntangible = false;
    // A static box does not follow the meteor, so step moves the zone by hand.
    CreateEnemyParryZone(*this, sZevuvMeteor, true, 290).staticBox = true;
}

namespace {

// Slows a free player at every step of contact, 8 to 4 to 2, but interrupts her only when the rest
// is over. A dash is thrown back regardless of the rest, and other states, attacks among them, are
// left alone so that she can strike the meteor.
void dragOn(oZevuvMeteor& self, oPlayer& pyxa, Real cooldownBefore) {
    constexpr Real knockWithin = 5, lockFor = 2, rest = 90;
    if (pyxa.state == PLAYER_STATE_FREE) {
        pyxa.velX /= 2;
        pyxa.velY /= 2;
        // Uses the cooldown from before this step's countdown, so a rest of 90 puts interruptions
        // at least 91 steps apart.
        if (cooldownBefore <= 0) {
            pyxa.hyperRecoveryFrames = min(pyxa.hyperRecoveryFrames, knockWithin);
            atLeast(pyxa.noControlFrames, lockFor);
            self.cooldown = rest;
        }
    } else if (pyxa.state == PLAYER_STATE_DASH) {
        throwPlayerBack(pyxa);
    }
}

void sendBack(oZevuvMeteor& self, const oPlayer& pyxa) {
    constexpr Real speed = 20;
    auto& back = spawn<oZevuvMeteorKO>(self.x, self.y, self.depth);
    // Must follow the spawn, whose create sets the slow leftward drift. She sends it the way she
    // faces unless her attack points up or down.
    back.velX = speed * pyxa.facingDir;
    back.velY = 0;
    if (pyxa.attackDirection == ATTACK_DIR_UP) {
        back.velX = 0;
        back.velY = -speed;
    } else if (pyxa.attackDirection == ATTACK_DIR_DOWN) {
        back.velX = 0;
        back.velY = speed;
    }
    destroy(self);
}

}  // namespace

void oZevuvMeteor::step() {
    constexpr Real ultimateTouch = 0.1, normalArmor = 290;
    if (skyIsStill() || !any<oPlayer>()) return;
    oPlayer& pyxa = player();
    const Real cooldownBefore = cooldown;
    if (cooldown > 0) --cooldown;
    // Only this meteor goes; the returned one flies on and can break others.
    if (touching<oZevuvMeteorKO>(*this)) {
        createEffect(x, y, depth - 10, sArrival, {.scale = 5});
        return destroy(*this);
    }
    if (parryZone) {
        // The zone may already be gone, so it is checked before each use.
        parryZone->x = x;
        parryZone->y = y;
    }
    const bool inView = objectOnscreen(*this);
    if (inView && overlaps(*this, pyxa)) dragOn(*this, pyxa, cooldownBefore);
    if (parryZone) {
        const bool breaker = pyxa.state == PLAYER_STATE_ATTACK && pyxa.attackScript == UATK_ResonanceBreaker;
        // Written every step, so the low armour lasts only while that attack is running and the
        // meteor is in view; otherwise it returns to the 290 it was created with.
        parryZone->parryArmor = inView && breaker ? ultimateTouch : normalArmor;
    }
    // Comes before the movement, so the returned meteor starts exactly where this one was parried,
    // and a destroyed meteor is not moved.
    if (std::exchange(parriedThisFrame, false)) return sendBack(*this, pyxa);
    x += velX;
    y += velY;
    pointAlongMotion(*this);
}

// --- The meteor sent back ---

oZevuvMeteorKO::oZevuvMeteorKO() { sprite = sZevuvMeteor; }

void oZevuvMeteorKO::create() {
    class_hazard::create();
    tumble(*this);
    driftLeft(*this, -2);
    damageTaken = 1;
    breakResist = 4;
    hyperDamage = false;
}

// Stops for a halt but not for a cutscene, unlike the rock and the meteor.
void oZevuvMeteorKO::step() {
    constexpr ShaderColor green{0, 1, 0.25, 1};
    if (playIsHalted()) return;
    leaveAfterimage(*this, green, 8);
    x += velX;
    y += velY;
    pointAlongMotion(*this);
    // The timer runs only out of view and is not refilled on return, so separate spells outside
    // add up.
    if (!objectOnscreen(*this) && --timer <= 0) destroy(*this);
}

// --- The laser column ---

oZevuvHazardLaserSpawner::oZevuvHazardLaserSpawner() {
    sprite = sZevuvFinalLaser;
    visible = false;
    deactiveOverride = true;
}

void oZevuvHazardLaserSpawner::create() {
    constexpr Real stripLength = 2560, stripWidth = 64, down = 270;
    class_active::create();
    if (!any<oPlayer>()) return destroy(*this);
    size = randomRange(0.7, 1.25);
    // At least 256 to one side, so the column never comes down straight on her if she holds still.
    offX = randomInt(256, 512) * (Chance(0.5) ? 1 : -1);
    x = camera().x + offX;
    y = camera().y + offY;
    // The strip gets the same duration and size as the shot: at size 0.75 it is 48 wide and the
    // laser is scaled by 0.75 too.
    CreateDangerRectFollow(*this, x, y, stripLength, stripWidth * size, down, duration, *this, *this);
}

void oZevuvHazardLaserSpawner::step() {
    if (playIsHalted() || !any<oPlayer>()) return;
    // Keeps its sideways distance from her right up to the shot, so running does not shake the
    // column off; the height comes from the camera.
    x = player().x + offX;
    y = camera().y + offY;
    if (--duration > 0) return;
    ShootLaser(*this, x, y, sZevuvFinalLaser, 0, size);
    playSound(snZevuvCounter, {.gain = 0.5, .pitch = randomRange(0.6, 0.8)});
    destroy(*this);
}

// --- The stream and its end ---

namespace {

// Held within the band, a random way in from its edges.
Real withinBand(Real y, const Box& band) {
    constexpr int inset = 160;
    // Each edge draws its own inset, so heights pushed back into the band do not line up along it.
    // In a band from 0 to 1000, a y of -50 with a draw of 30 becomes 30. In a band under 320 tall
    // the limits can cross, and the lower edge, applied last, wins.
    y = max(y, band.top + randomInt(0, inset));
    return min(y, band.bottom - randomInt(0, inset));
}

void streamNodes(const trigZevuvFinalHazards& self, Real beyond, const oPlayer& pyxa) {
    for (int i = 0; i < 3; ++i) {
        // The first node is always right at the edge. Each draw is separate, so the third, 384 to
        // 1280 out, can land nearer than the second.
        const Real x = beyond + i * randomInt(192, 640);
        const Real y = pyxa.y + (Chance(0.5) ? -48 : 48) + randomInt(-108, 108);
        createSuperStarNode(x, withinBand(y, self.box()), randomInt(-8, -5), 0);
    }
}

void streamRocks(const trigZevuvFinalHazards& self, Real beyond, const oPlayer& pyxa) {
    const int count = randomInt(2, 5);
    for (int i = 0; i < count; ++i) {
        const Real x = beyond + i * randomInt(576, 857.6);
        // Up to 456 above or below her before the band limits it, so rocks spread much wider than
        // nodes.
        const Real y = pyxa.y + (Chance(0.5) ? -96 : 96) + randomInt(-360, 360);
        spawn<oZevuvROCK>(x, withinBand(y, self.box()), pyxa.depth + 10);
    }
}

}  // namespace

void trigZevuvFinalHazards::step() {
    if (playIsHalted() || !any<oPlayer>()) return;
    const oPlayer& pyxa = player();
    // Stays on after she leaves the box. While she is still inside, it switches itself on again
    // even if an end trigger has just cleared it.
    if (overlaps(*this, pyxa)) active = true;
    if (!active) return;

    const oCamera& eye = camera();
    // Widens with the zoom so that things appear outside the view: at zoom 1.5 it lies 1440 to the
    // right of the camera.
    const Real beyond = eye.x + 960 * eye.currentZoom;
    if (--duration <= 0) return destroy(*this);
    if (spawnNodes) {
        if (nodeSpawnTimer <= 0) {
            streamNodes(*this, beyond, pyxa);
            // The spawning step does not count down, so a maximum of 10 gives a row every 11
            // steps. The other timers work the same way.
            nodeSpawnTimer = maxNodeSpawnTimer;
        } else {
            --nodeSpawnTimer;
        }
    }
    if (spawnMeteors) {
        if (meteorSpawnTimer <= 0) {
            spawn<oZevuvMeteor>(beyond + randomInt(128, 256), pyxa.y + randomInt(-128, 128), pyxa.depth + 15);
            meteorSpawnTimer = maxMeteorSpawnTimer;
        } else {
            --meteorSpawnTimer;
        }
    }
    if (spawnRocks) {
        if (rockSpawnTimer <= 0) {
            streamRocks(*this, beyond, pyxa);
            rockSpawnTimer = maxRockSpawnTimer;
        } else {
            --rockSpawnTimer;
        }
    }
    if (spawnLasers) {
        constexpr Real stripLength = 2560, stripWidth = 64, left = 180, stripFrames = 60;
        if (laserSpawnTimer <= 0) {
            CreateDangerRect(*this, beyond, pyxa.y, stripLength, stripWidth, left, stripFrames);
            laserSpawnTimer = maxLaserSpawnTimer;
        } else {
            --laserSpawnTimer;
        }
    }
}

// Acts on every step she is inside. Meteors already in view are left to drift on; those still
// waiting outside would otherwise arrive after the stream has ended.
void trigZevuvFinalHazardsEnd::step() {
    if (playIsHalted() || !any<oPlayer>() || !overlaps(*this, player())) return;
    for (trigZevuvFinalHazards& stream : each<trigZevuvFinalHazards>()) stream.active = false;
    for (oZevuvMeteor& meteor : each<oZevuvMeteor>()) {
        if (!objectOnscreen(meteor)) destroy(meteor);
    }
}

void trigZevuvLaserEnd::step() {
    if (!touching<oPlayer>(*this)) return;
    destroyAll(kind<oZevuvHazardLaserSpawner>);
    for (trigZevuvLaserStart& start : each<trigZevuvLaserStart>()) {
        // Starts she has not set off yet are kept for later. This trigger then removes itself, so
        // it works once.
        if (start.active) destroy(start);
    }
    destroy(*this);
}

REGISTER_KIND(oZevuvROCK);
REGISTER_KIND(oZevuvMeteor);
REGISTER_KIND(oZevuvMeteorKO);
REGISTER_KIND(oZevuvHazardLaserSpawner);
REGISTER_KIND(trigZevuvFinalHazards);
REGISTER_KIND(trigZevuvFinalHazardsEnd);
REGISTER_KIND(trigZevuvLaserEnd);
REGISTER_KIND(trigZevuvLaserStart);

}  // namespace qp
