/*
 * Steps and draws the puppets of scenes. A scene writes flags, targets, sizes and queued sprites
 * into them; their steps turn these into place and scale, and drawing adds any trembling for the
 * picture alone. The props that run SceneProp::create lose gravity and collision there. Some
 * depend on a partner: the pod on the player, a waiting staff on the camera marker, and a shard on
 * the core, which has to exist before the shard is made.
 */
#include "dialogue/cast/actors.h"

#include "art/dialogue/cast.h"
#include "art/dialogue/props.h"
#include "art/fx/common.h"
#include "art/progress/shards.h"
#include "bosses/zevuv/final.h"
#include "combat/moves.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/goto.h"
#include "enemies/step.h"
#include "player/player.h"
#include "sound/common.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

constexpr ShaderColor white{1, 1, 1, 1}, black{0, 0, 0, 1};

// Gives whether the next sprite has taken over.
bool chainSprite(Instance& self, ScenePose& pose) {
    // The exchange below empties the queue, so a queued sprite takes over once and the animation
    // then runs on undisturbed.
    if (!pose.spriteTo || !animation_end(self)) return false;
    self.sprite = std::exchange(pose.spriteTo, {});
    self.animFrame = 0;
    return true;
}

// While it lives, the instance stands a random way off its place.
class [[nodiscard]] Jitter {
public:
    // Both coordinates go back when the drawing ends, so the steps never see the offset and
    // shaking cannot add up to a drift.
    Jitter(Instance& self, Real reach)
        : x_(self.x, self.x + randomInt(-reach, reach)), y_(self.y, self.y + randomInt(-reach, reach)) {}

private:
    ScopedValue<Real> x_, y_;
};

void trailPlayer(oOgennaPod& self) {
    constexpr Real behind = 32, above = 24;
    const oPlayer* pyxa = first<oPlayer>();
    // Without a player, or with following switched off, xTo and yTo keep what was last put there.
    // Otherwise a player at x 500 with facingDir 1 gives a target of 468.
    if (!self.followPlayer || !pyxa) return;
    self.xTo = pyxa->x - behind * pyxa->facingDir;
    self.yTo = pyxa->y - above;
    // At equal places the sign would be 0, and the pod would be drawn with no width.
    if (pyxa->x != self.x) self.facingDir = sign(pyxa->x - self.x);
}

// Struck, it goes back as the staves turned away in his fight do: off along its own line at three times its speed,
// whichever way it was going.
void sendStaffHome(oZevuvStaffSpinScene& self) {
    constexpr Real away = 3;
    auto& staff = spawn<oZevuvFP1_StaffSpinKO>(self.x, self.y, self.depth);
    staff.velX = alongX(away * self.baseSpeed, self.deadAngle);
    staff.velY = alongY(away * self.baseSpeed, self.deadAngle);
    destroy(self);
}

void flyStaff(oZevuvStaffSpinScene& self) {
    if (self.velX != 0 && self.velY != 0) leaveAfterimage(self, {1, 0, 1, 1}, 10);
    if (self.parryZone) {
        self.parryZone->x = self.x;
        self.parryZone->y = self.y;
    }
    if (self.parriedThisFrame || self.hitThisFrame || self.breakPercent >= 100) return sendStaffHome(self);

    self.xSize = self.ySize = 1;
    self.x += self.velX;
    self.y += self.velY;
    if (!self.slowdown) return;
    // Multiplying alone would never bring the staff to rest, so each component becomes 0 once it
    // falls below 0.1. A component of 30 gets there on the 55th step.
    for (Real* speed : {&self.velX, &self.velY}) *speed = abs(*speed * 0.9) < 0.1 ? 0 : *speed * 0.9;
}

// Only prepares the velocity, which flyStaff adds once the staff is active. With follow cleared or
// the marker gone, the last aim holds.
void aimStaff(oZevuvStaffSpinScene& self) {
    const oCameraFocusCut* marker = first<oCameraFocusCut>();
    if (!self.follow || !marker) return;
    const Real heading = directionBetween(self, *marker);
    self.velX = alongX(self.baseSpeed, heading);
    self.velY = alongY(self.baseSpeed, heading);
}

}  // namespace

void SceneProp::create() {
    class_attackable::create();
    // Set after the base class has done its own set-up, so that these values have the last word.
    intangible = ultimateIntangible = hazardImmune = true;
    timestopVuln = false;
    ignoreCollision = deactiveOverride = true;
    baseGrav = grav = 0;
}

void SceneProp::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

// --- The pod ---

oOgennaPod::oOgennaPod() { sprite = sOgennaPod; }

void oOgennaPod::create() {
    // The count includes this pod, so the newcomer goes and the older one stays.
    if (countOf<oOgennaPod>() > 1) return destroy(*this);
    SceneProp::create();
    xTo = x;
    yTo = y;
    facingDir = 1;
    // Growth in step() multiplies, so the size cannot start from 0. From 0.1 it takes 11 steps to
    // reach 1.
    scaleX = scaleY = size = inRoom(Room::originSeedScene) ? 1 : 0.1;
}

void oOgennaPod::step() {
    if (playIsHalted()) return;
    chainSprite(*this, *this);
    size = active ? min(size * 1.25, 1) : size * 0.8;
    if (size <= 0) return destroy(*this);

    trailPlayer(*this);
    xTo = floor(xTo);
    yTo = floor(yTo);
    if (x != xTo || y != yTo) {
        EnemyGotoPosition(*this, xTo, yTo, {.rate = 10, .minSpeed = 2, .snapDist = 10, .maxSpeed = 15});
    }
    scaleX = facingDir * size;
    scaleY = size;
}

void oOgennaPod::draw() {
    hitstopFreeze(*this);
    Jitter trembling(*this, shake);
    if (!silhouette) return drawSelf(*this);
    // Drawn in place of the picture, where Zevuv's silhouette is laid over it.
    shadeHardOverlay(*this, overrideCol.value_or(inRoom(Room::zevuvBattle1) ? white : black));
}

REGISTER_KIND(oOgennaPod);

// --- Zevuv ---

oZevuv_Cutscene::oZevuv_Cutscene() { sprite = sZevuv_unmaskedCrossGlare_staff; }

void oZevuv_Cutscene::create() {
    class_active::create();
    deactiveOverride = true;
    scaleX = -1;
    if (inRoom(Room::originSeedScene)) sprite = sDeraduIdle;
}

void oZevuv_Cutscene::step() {
    constexpr int waveringFrames = 3;
    if (gameIsPaused()) return;
    if (sprite == sZevuvDisappear) {
        // Frames 0 to 2 repeat until active is set; then the animation runs to its end and takes
        // the instance with it. A queued sprite has no effect meanwhile.
        if (!active && animFrame >= waveringFrames) animFrame = 0;
        if (active && animation_end(*this)) destroy(*this);
    } else if (!chainSprite(*this, *this) && loopFrame > 0 && animation_end(*this)) {
        // Reached only when no queued sprite has taken over. With a loopFrame of 4, frames 0 to 3
        // are seen once.
        animFrame = loopFrame;
    }
}

void oZevuv_Cutscene::draw() {
    hitstopFreeze(*this);
    Jitter trembling(*this, shake);
    drawSelf(*this);
    if (silhouette) shadeHardOverlay(*this, white);
}

REGISTER_KIND(oZevuv_Cutscene);

oZevuvStaffSpinScene::oZevuvStaffSpinScene() { sprite = sZevuvStaffSpin; }

void oZevuvStaffSpinScene::create() {
    SceneProp::create();
    CreateEnemyParryZone(*this, sprite, true, 10).staticBox = true;
    attackScript = ATK_Uair;  // the move that the scene has her strike it with
    damageTaken = 0.5;
    breakResist = 0.1;
    // Too much health for blows to wear down: flyStaff watches for the strike itself.
    maxHP = HP = 1e9;
    visible = false;
}

void oZevuvStaffSpinScene::step() {
    if (playIsHalted()) return;
    visible = active;
    active ? flyStaff(*this) : aimStaff(*this);
    scaleX = xSize;
    scaleY = ySize;
}

REGISTER_KIND(oZevuvStaffSpinScene);

// --- Beams and waves ---

oWaterFallOGN::oWaterFallOGN() { sprite = sSeedWaterfall; }

void oWaterFallOGN::step() {
    if (playIsHalted() || !any<oPlayer>()) return;
    scaleY = min(scaleY * 1.4, maxScale);
    countDown(duration);
    if (duration > 0) return;
    // The width shrinks only after the duration has run out. From 1 it falls below 0.05 in 29
    // steps.
    scaleX *= decayRate;
    if (scaleX < 0.05) destroy(*this);
}

REGISTER_KIND(oWaterFallOGN);

fxDeraduBeam::fxDeraduBeam() {
    sprite = sDeraduBeam;
    scaleY = 720;
}

void fxDeraduBeam::step() {
    constexpr int pulseFrame = 45, landingFrame = 70;
    if (gameIsPaused()) return;
    const int t = frames++;
    if (t < pulseFrame) {
        scaleX = randomRange(0.5, 1.5);
    } else if (t < landingFrame) {
        // The six steps from 45 to 50 swell a width of 1 to about 3.8, and the shrinking that
        // follows has it back at 1 before the second pulse.
        const bool swelling = t <= 50 || during(t, 55, 59);
        scaleX = swelling ? min(scaleX * 1.25, 7) : max(scaleX * 0.6, 1);
    } else {
        scaleX = 10;
        // Halving 720 gets to 1 or less on the tenth step, which ends the beam.
        scaleY /= 2;
        if (scaleY <= 1) destroy(*this);
    }
}

oLunarWaveCutscene::oLunarWaveCutscene() { sprite = sLunarWave; }

void oLunarWaveCutscene::create() {
    SceneProp::create();
    scaleX = 0;
}

void oLunarWaveCutscene::step() {
    if (playIsHalted() || !any<oPlayer>()) return;
    if (touching<trigLavaWaveEnd>(*this)) active = false;
    if (!active) return;
    visible = true;
    // Dividing by the sprite's width turns pixels into scale: at 20 pixels a step, a sprite 200
    // wide gains 0.1.
    scaleX += expSpeed / info(sLunarWave).width;
}

REGISTER_KIND(oLunarWaveCutscene);

// --- The astral core ---

oAstralCore::oAstralCore() { sprite = sAstralCore; }

void oAstralCore::step() { scaleX = scaleY = size; }

void oAstralCore::draw() {
    drawSelf(*this);
    if (fadeAlph <= 0) return;
    // The white copy goes on top at its own opacity, and the core's opacity returns afterwards.
    ScopedValue faded(opacity, fadeAlph);
    drawSelf(*this, Shader::hardOverlay(white));
}

REGISTER_KIND(oAstralCore);

oAShardScene::oAShardScene() { sprite = sA_Shard_all; }

void oAShardScene::create() {
    SceneProp::create();
    scaleX = scaleY = size = 0.35;
    const oAstralCore* core = first<oAstralCore>();
    // Read once, so a core that moves later is not followed.
    xTarg = core ? core->x : x;
    yTarg = core ? core->y : y;
}

void oAShardScene::step() {
    if (gameIsPaused()) return;
    scaleX = scaleY = size;
    EnemyGotoPosition(*this, xTarg, yTarg, {.rate = 10, .minSpeed = 4, .snapDist = 10});
    // The shard stops shrinking at about 0.1, some 250 steps after starting from 0.35.
    if (size > 0.1) size *= 0.995;
    if (!touching<oAstralCore>(*this)) return;

    playSound(snPlink, {.pitch = randomRange(0.65, 0.85)});
    createEffect(x, y, depth, sImpact, {.rotation = directionBetween(xStart, yStart, xTarg, yTarg)});
    destroy(*this);
}

}  // namespace qp
