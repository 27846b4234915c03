// MANIFEST ZEVUV decides here, arrives and falls; his hand attacks are in manifest_hands.cpp, his meteor and rift in
// manifest_meteor.cpp and his looks in manifest_draw.cpp.
#include "bosses/zevuv/manifest.h"

#include "art/bosses/zevuv/manifest.h"
#include "art/bosses/zevuv/zevuv.h"
#include "bosses/bastion/bastion.h"
#include "bosses/kit.h"
#include "bosses/zevuv/zevuv.h"
#include "combat/attack.h"
#include "core/audio/music.h"
#include "core/audio/triggers.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/game_system.h"
#include "core/transition.h"
#include "dialogue/cutscene.h"
#include "enemies/attacks/laser.h"
#include "gimmicks/gimmick.h"
#include "music/tunes.h"
#include "progress/modes.h"
#include "sound/bosses/zevuv.h"
#include "sound/enemies.h"
#include "sound/stage.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

constexpr Real endless = 99'999'999;
constexpr Sound theme = mManifest, themeInterlude = mManifestInter;

// --- Each step ---

// Her counter is the one thing that reaches him by itself.
void tangibleWhileSheCounters(oZevuvFinalP2& self) {
    const bool countering = player().dashCounter;
    self.intangible = !countering;
    self.damageTaken = countering ? 1 : 0;
}

void fadeArmFlash(oZevuvFinalP2& self) {
    constexpr Real fade = 0.9, gone = 0.05;
    // A flash that starts at 1 is gone after 29 steps: 0.9 to the 28th is about 0.052, to the 29th
    // about 0.047, and that is cut to 0.
    self.armFadeAlph *= fade;
    if (self.armFadeAlph <= gone) self.armFadeAlph = 0;
}

// Set anew each step, so whatever else touches his weight, armor or gravity lasts one step at
// most.
void standFast(oZevuvFinalP2& self) {
    self.turnaroundTime = endless;
    setGravity(self, 0);
    self.superArmor = 9999;
    self.baseKnockback = self.weight = 0;
}

void notePlayerUnlessHeld(oZevuvFinalP2& self) {
    // While the count runs, the stored position stays where it was, and attacks that read it aim
    // at her old place.
    if (self.noAimFrames > 0) {
        --self.noAimFrames;
        return;
    }
    const oPlayer& pyxa = player();
    self.playerX = pyxa.x;
    self.playerY = pyxa.y;
    self.playerDist = gapToPlayer(self);
}

// The blades that wait on the ring stand on it, turned to its middle; launched ones fly by themselves.
void keepRing(oZevuvFinalP2& self) {
    if (!self.orbList) return;
    if (self.orbSpin && self.state != ENEMY_STATE_HIT) self.orbAng += self.spinRate;
    const Real step = 360.0 / self.maxOrbs;
    for (std::size_t i = 0; i < self.orbList->size(); ++i) {
        // A blade's place comes from its index in the list. A lost or launched one leaves its gap
        // open and the others do not close up: with maxOrbs at 8 the slots are 45 degrees apart,
        // and index 2 stays at orbAng + 90.
        oZevuvFP2_Blade* blade = (*self.orbList)[i].get();
        if (!blade || (blade->active && blade->initDelay == oZevuvFP2_Blade::launched)) continue;
        const Real angle = self.orbAng + step * Real(int(i));
        blade->x = self.arenaMidX + alongX(self.orbOffset, angle);
        blade->y = self.arenaMidY + alongY(self.orbOffset, angle);
        blade->rotation = angle + 180;
    }
}

// Any of the four hand attacks, but never the one just made; the rift and the meteor come first when they are due.
void chooseAttack(oZevuvFinalP2& self) {
    constexpr int maxDraws = 64;
    const auto draw = [] { return choose<EnemyScript>({HLF2_ATK_Orbs, HLF2_ATK_Palm, HLF2_ATK_Fists, HLF2_ATK_Clap}); };
    self.state = ENEMY_STATE_ATTACK;
    self.elapsedATKFrames = 0;
    self.attackCD = 0;
    EnemyScript pick = draw();
    if (pick == self.lastAttack) ++self.repeatAttacks;
    // Draws again until the pick differs from the last attack. The cap of 64 draws keeps bad luck
    // from holding the game in this loop.
    for (int draws = 1; self.repeatAttacks > 0 && pick == self.lastAttack && draws < maxDraws; ++draws) pick = draw();
    self.repeatAttacks = 0;

    if (self.HP <= oZevuvFinalP2::riftShare * self.maxHP && self.hazardCD <= 0 && !self.stopUsingRift) {
        pick = HLF2_ATK_GiantRift;
        self.hazardCD = self.maxHazardCD;
        // The meteor's wait is restarted here too. Otherwise the next test could replace the rift
        // in this same step, after its own cooldown had been spent. When both are due, the rift
        // wins and the meteor waits its full time.
        self.strongAtkCD = self.maxStrongAtkCD;
    }
    if (self.strongAtkCD <= 0) {
        pick = HLF2_ATK_MeteorBig;
        self.strongAtkCD = self.maxStrongAtkCD;
    }
    self.attackScript = self.lastAttack = pick;
}

// The KO sequence stands the game still once, and then his fall takes over.
void goDown(oZevuvFinalP2& self) {
    if (self.boomTimer > 0) {
        self.majorBossBoom = true;
        self.maxBoomTimer = 1;
        self.boomTimer = min(self.boomTimer, 1);
        bossBoomTimer(self);
        return;
    }
    // Its first frame runs here, and the enemy step runs the rest.
    HLF2_ACT_KO(self);
    // Frame 0 has just been played above. Without this the enemy step would play it a second time,
    // flash and sound included.
    ++self.actionFrames;
}

void nearestMusicTriggerGoes() {
    const oPlayer& pyxa = player();
    if (trig_music* music = nearest<trig_music>(pyxa.x, pyxa.y)) destroy(*music);
}

}  // namespace

oZevuvFinalP2::oZevuvFinalP2() { sprite = sZevuvFP2; }

// Sets him up as a boss that neither falls, staggers nor collides, and decides whether his arrival
// is to be played.
void oZevuvFinalP2::create() {
    const int placedDepth = depth;
    class_enemy::create();
    BossInit(*this);
    // The depth given in the stage is kept aside at the top and put back here, after the shared
    // setup has run.
    depth = ogDepth = placedDepth;

    layerAbovePlayer = false;
    name = "MANIFEST ZEVUV";
    description = "ASTRAL BORN OF VOID";
    maxStunTime = stunTime = 0;
    breakResist = baseResist = 0;
    breakExposed = breakForceExposed = false;
    SetEnemySprites(*this, {.resting = sZevuvFP2});
    setEnemyArenaCoords(*this, 16688, 17872, 17280, 1392, 768, 1088);
    setWeight(*this, 0);
    setArmor(*this, 99999);
    deadOverride = true;
    state = ENEMY_STATE_FREE;
    ignoreCollision = true;
    setHealth(*this, fullHP);
    setGravity(*this, 0);
    intangible = ultimateIntangible = timestopVuln = true;
    armKOSequence(*this, maxBoomTimer, true);
    setAttackCooldown(*this, 60);
    maxStrongAtkCD = strongAtkCD = 900;
    showFlashing = false;
    aggroRange = 3200;
    phase = BOSS_PHASE_ONE;
    boomScript = HLF2_ACT_KO;
    giveBossBar(*this);

    // The intro sets this flag when it ends. The first meeting therefore starts hidden in the
    // intro script, and a later one starts free and in view with the backdrop on.
    if (!game().finalPhaseIntro) {
        startAction(*this, HLF2_ACT_Intro);
        actionFrames = 0;
        visible = false;
    } else {
        bgActive = true;
    }
}

void oZevuvFinalP2::step() {
    if (gameIsPaused() || !any<oPlayer>()) return;
    // He does nothing until his arena is active. The flag is then latched, so the arena is not
    // looked up again on later steps.
    if (!bossArenaActive) {
        const oArena* arena = arenaOf(*this);
        if (!arena || !arena->active) return;
        bossArenaActive = deactiveOverride = true;
    }
    ZevuvFinalStepP2(*this);
    guiDraw = false;
}

REGISTER_KIND(oZevuvFinalP2);

oZevuvFinalP2* manifestZevuv() { return first<oZevuvFinalP2>(); }

// The order matters: his guard and the freeze check first, then aim and ring, then the choice of
// attack, then death, and last the shared enemy step that plays the chosen script. A frozen step
// stops right after his guard, so no cooldown, ring or halo moves.
void ZevuvFinalStepP2(oZevuvFinalP2& self) {
    tangibleWhileSheCounters(self);
    self.facingDir = 1;
    if (enemyFreezeCheck(self)) return;
    fadeArmFlash(self);
    self.haloAngle += 0.05;
    standFast(self);
    if (self.state != ENEMY_STATE_ATTACK) {
        self.damageTaken = 1;
    } else {
        // Held at its maximum throughout an attack, so the pause before the next one is counted
        // from the end of this one.
        self.actionCD = self.maxActionCD;
    }
    notePlayerUnlessHeld(self);
    if (self.state != ENEMY_STATE_DEAD) keepRing(self);
    if (self.state == ENEMY_STATE_FREE) {
        self.velX = self.velY = 0;
        if (attackIsDue(self)) chooseAttack(self);
    }
    // Tested after the attack choice, so reaching 0 HP overrides an attack picked in this very
    // step. The KO sets HP back to 1, which keeps this line from pulling him out of his fall.
    if (self.HP <= 0) self.state = ENEMY_STATE_DEAD;
    if (self.state == ENEMY_STATE_DEAD) return goDown(self);

    // Neither the rift nor the meteor comes closer while a cutscene is playing.
    if (!cutsceneIsActive()) {
        if (self.strongAtkCD > 0) --self.strongAtkCD;
        if (self.hazardCD > 0) --self.hazardCD;
    }
    EnemyStep(self);
    self.scaleX = self.xSize * self.size * self.facingDir;
    self.scaleY = self.ySize * self.size;
    ++self.drawFrames;
}

void zevuvFinalSetArmConfig(oZevuvFinalP2& self, int config) {
    constexpr int beams = 20;
    constexpr Real beamScale = 4;
    // Both tests are needed, since the script alone does not say that he is in it now. The fall
    // changes his arms over and over with a sound of its own, so this one is left out there.
    const bool falling = self.actionScript == EnemyScript(HLF2_ACT_KO) && self.state == ENEMY_STATE_ACTION;
    if (!falling) playSound(snLandMineStart, {.gain = 0.8, .pitch = 0.25});
    createEffectImpactBeams(self, self.x, self.y, beams, 0, 360, beamScale);
    self.armConfig = config;
    // Starts the flash at full; the step fades it from here.
    self.armFadeAlph = 1;
}

void clearManifestProps() {
    destroyAll<oZevuvFP2_ParryStar>();
    destroyAll<oZevuvFP2_Blade>();
    destroyAll<oZevuvFP2_Orb>();
    destroyAll<oZevuvFP2_Fist>();
    destroyAll<oZevuvFP2_Palm>();
    destroyAll<oZevuvFP2_PalmSide>();
    destroyAll<oZevuvFP2_Rift>();
    destroyAll<oZevuvFP2_RiftSlash>();
    destroyAll<oZevuvFP2_Meteor>();
    destroyAll<oZevuvFP2_KO>();
}

// --- His arrival ---

namespace {

// Beams rise from below the arena: every `slow` frames at first, then every `mid`, then every `fast`.
struct BeamPace {
    int from, slowUntil, midUntil;
    // The defaults serve the arrival, which names only the first three limits: its fastUntil lies
    // so far off that the fourth pace is never reached. The fall names all eight values.
    int slow = 30, mid = 10, fast = 5;
    int fastUntil = 1 << 30, fastest = 5;
};

// The limits are frames of the script, but the remainder is taken from `from`. With 1032, 1092 and
// 1212, beams come at 1032, 1062 and 1092, then at 1102, 1112 and so on to 1212, then at 1217.
bool beamIsDue(const BeamPace& pace, int t) {
    const int since = t - pace.from;
    if (since < 0) return false;
    if (t <= pace.slowUntil) return since % pace.slow == 0;
    if (t <= pace.midUntil) return since % pace.mid == 0;
    if (t <= pace.fastUntil) return since % pace.fast == 0;
    return since % pace.fastest == 0;
}

// Returns the beam so that a caller can adjust it further, as the fall does with its maxScale.
fx_teleportLaser& raiseBeam(const oZevuvFinalP2& self, Real x, Real angle) {
    constexpr Real below = 320, beamFrames = 40.2;
    fx_teleportLaser& beam = createTeleportLaser(self, x, self.arenaGroundY + below, sZevuvRay);
    beam.scaleX = beam.startXScale = randomRange(0.5, 1.25);
    beam.randomScale = true;
    beam.rotation = angle;
    beam.duration = beamFrames;
    return beam;
}

const LayerNames manifestSkyShown{"Sparkles",       "BossP2CloudsFF", "BossP2CloudsFM", "BossP2CloudsFB",
                                  "BossP2CloudsBF", "BossP2CloudsBM", "BossP2CloudsBB", "P2_Rays",
                                  "P2_Stars",       "P2_Sky",         "P2_Sky2",        "P2_Sky3",
                                  "P2_Sky4"};
const LayerNames manifestSkyHidden{"P1_Sky",    "P1_Sky2",   "P1_Sky3",   "P1_Sky4",    "P1_Sky5",    "P1_Stars",
                                   "P1_Stars2", "P1_Stars3", "P1_Stars4", "P12_Sky",    "P12_Sky2",   "P12_Sky3",
                                   "P12_Sky4",  "P12_Sky5",  "P12_Stars", "P12_Stars2", "P12_Stars3", "P12_Stars4"};

void raiseManifestSky() { bgSwapTrig(manifestSkyShown, manifestSkyHidden, {.instantSwap = true}); }

// Called on each frame of the arrival. Most of what it gives is only a few frames long and is
// renewed every time, so the hold on pausing and on her controls runs out soon after the script
// stops.
void holdTheStage(oZevuvFinalP2& self, int t) {
    constexpr int revealed = 1389;
    constexpr Real cardDelay = 60;
    if (t < revealed) {
        // Put back to 60 on each frame before the reveal, so the countdown of the health bar and
        // of the arena card can only get going from there.
        if (self.hpBar) self.hpBar->initDelay = self.hpBar->maxInitDelay = cardDelay;
        if (oArena* arena = arenaOf(self)) atLeast(arena->introDelay, cardDelay);
    }
    game().antiPauseFrames = std::max(game().antiPauseFrames, 2);
    // Held full until the script ends, so he cannot open the fight with the meteor.
    self.strongAtkCD = self.maxStrongAtkCD;
    oPlayer& pyxa = player();
    PlayerFreeze();
    pyxa.hyperNodeTick = false;
    atLeast(pyxa.noControlFrames, 2);
}

// The picture changes with a flash at 217, 374, 531, 688 and 845, and at 1002 a last flash covers
// its removal. The frame is capped at the last one the sprite has.
void montage(int t) {
    constexpr int from = 60, every = 157, last = 845, ends = 1002;
    if (t < from + every || t > ends) return;
    oFinalPhaseIntroBG* bg = first<oFinalPhaseIntroBG>();
    if (t == ends) {
        screenFlash();
        if (bg) destroy(*bg);
    } else if (t <= last && (t - from) % every == 0) {
        screenFlash();
        if (bg) bg->animFrame = min(bg->animFrame + 1, bg->frameCount() - 1);
    }
}

// Beams, fades and the hidden state all end in one frame, under the flash. The lights are
// destroyed at once in an alternate mode, and elsewhere are only told to end.
void reveal(oZevuvFinalP2& self) {
    destroyAll<fx_teleportLaser>();
    for (fxZevuvFP2_Intro& light : each<fxZevuvFP2_Intro>()) {
        if (isAlternateGameMode()) {
            destroy(light);
        } else {
            light.deactive = true;
        }
    }
    screenFlash();
    destroyAll<fxScreenFade>();
    playSound(snHLFManifest);
    self.visible = true;
}

}  // namespace

// A timeline read from actionFrames: shaking, the montage, the beams, the change of sky, the
// reveal, then 180 frames more before the fight begins.
void HLF2_ACT_Intro(oZevuvFinalP2& self) {
    constexpr int shakeFrom = 15, darkens = 30, begins = 60, beamsFrom = 1032, beamsUntil = 1383, blackout = 1152,
                  skyUp = 1290, revealed = 1389, ends = 1569;
    int t = toInt(self.actionFrames);
    holdTheStage(self, t);

    if (t == 0 && isAlternateGameMode()) {
        raiseManifestSky();
        nearestMusicTriggerGoes();
        destroyAll<fxZevuvFP2_Intro>();
        // An alternate mode jumps straight to the reveal. Both counters have to move: the local
        // one so that the reveal plays in this same call, the stored one so that the next frame
        // goes on from there and not from the start.
        t = revealed;
        self.actionFrames = revealed;
    } else if (t == 0) {
        resetGameSpeed();
        self.visible = false;
        nearestMusicTriggerGoes();
    }
    if (t >= shakeFrom && t < revealed) screenShake(10, 10, 90);
    if (t == darkens) darkenBackground(972, 0.7);
    if (t == begins) {
        fxSpeedLines& lines = createEffectSpeedLines(self, 59'940, true);
        lines.forceVert = true;
        for (oFinalPhaseIntroBG& bg : each<oFinalPhaseIntroBG>()) bg.active = true;
        playInterludeBGM(theme, themeInterlude);
    }
    montage(t);
    if (t >= beamsFrom && t <= beamsUntil && beamIsDue({beamsFrom, 1092, 1212}, t)) {
        raiseBeam(self, randomRange(self.arenaLeft, self.arenaRight), 180);
    }
    if (t == blackout) screenFade(self, 0.05, colors::black, 267);
    if (t == skyUp) {
        clearEffectSpeedLines();
        for (fxZevuvFP2_Intro& light : each<fxZevuvFP2_Intro>()) light.active = true;
        raiseManifestSky();
    }
    if (t == revealed) reveal(self);
    if (t >= ends) {
        // Remembered outside him, so `create` does not play the arrival again.
        game().finalPhaseIntro = true;
        for (oLevelTimer& timer : each<oLevelTimer>()) timer.frozen = timer.overrideFrozen = false;
        self.state = ENEMY_STATE_FREE;
        self.actionScript = {};
        game().cutsceneSkip = true;
    }
}
NAME_SCRIPT(HLF2_ACT_Intro);

// --- His fall ---

namespace {

// Runs once, from the guard at the top of the KO script. Setting state and script here makes that
// guard false from the next frame on.
void beginKO(oZevuvFinalP2& self) {
    destroy(self.hpBar);
    self.HP = 1;
    self.intangible = true;
    self.showFlashing = false;
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = HLF2_ACT_KO;
    self.actionFrames = 0;
    // The list goes before the blades do, so keepRing, which still runs during the fall, finds
    // nothing to place and returns at once.
    self.orbList.reset();
    clearManifestProps();
}

void holdHerThroughIt(oZevuvFinalP2& self) {
    constexpr Real leastNodes = 10;
    // Repeated on every frame because the step recomputes `intangible` from her counter before
    // this script runs.
    self.intangible = true;
    self.iFrames = endless;
    self.HP = 1;
    oPlayer& pyxa = player();
    PlayerFreeze();
    pyxa.hyperNodeTick = false;
    atLeast(pyxa.nodes, leastNodes);
    atLeast(pyxa.noControlFrames, 5);
    screenShake(20, 20);
}

void throwArms(oZevuvFinalP2& self) {
    constexpr int rolls = 32;
    int config = self.armConfig;
    // Rolls for a pose other than the present one, with at most 32 tries; if all of them match, he
    // keeps the pose and only the flash shows.
    for (int roll = 0; roll < rolls && config == self.armConfig; ++roll) config = randomInt(0, ARMS_COUNT - 1);
    zevuvFinalSetArmConfig(self, config);
    self.shakeFrames = 40.2;
}

// The KO still took the HUD, the timer and the pause key. What comes after his fall is given them back.
void giveTheGameBack() {
    game().hideHUD = game().hudVisible;
    game().pauseOverride = false;
    game().canPause = true;
    freezeLevelTimer(false);
}

// In the story she is carried on to the end; in any other mode his fall is the goal.
void handOver(oZevuvFinalP2& self) {
    oPlayer& pyxa = player();
    giveTheGameBack();
    if (!isAlternateGameMode()) {
        pyxa.face(1);
        if (const oBastionGoTo* mark = first<oBastionGoTo>()) {
            pyxa.x = mark->x;
            pyxa.y = mark->y;
            // The camera is set at once on the focus nearest to the mark. She has just been moved
            // there, and a camera left behind would still show the arena.
            if (const oCameraFocus* focus = nearest<oCameraFocus>(mark->x, mark->y)) camGotoInstant(focus->x, focus->y);
        }
        return destroy(self);
    }
    if (Layer* whiteout = findLayer("Whiteout")) whiteout->visible = true;
    // The goal is looked for where he is, not where she is, so it has to lie under him. Without
    // one, he simply goes.
    if (oGoalTrigAlt* goal = touching<oGoalTrigAlt>(self)) {
        destroyAll<trig_music>();
        game_sound& sound = the<game_sound>();
        // The records of what is playing are emptied along with stopping the music, so no tune or
        // interlude stays listed as current.
        sound.music = sound.interludeBGM = {};
        sound.musicGroup.clear();
        sound.currentlyPlaying = {};
        stopMusic();
        destroyAll<oArena>();
        goal->trigger_active = true;
        // It is hers wherever the fight has left her: the whiteout hides where it lies.
        const Box spot = goal->box();
        pyxa.x = spot.midX();
        pyxa.y = spot.midY();
    }
    destroy(self);
}

}  // namespace

// goDown calls it for the first frame and the enemy step for the rest. Flashes with a new arm pose
// come ten times, at 0, 30 and so on to 270; white starts to cover the screen at 300, and at 420
// the game is handed over.
void HLF2_ACT_KO(oZevuvFinalP2& self) {
    constexpr int flashEvery = 30, lastFlash = 270, beamsFrom = 60, whiteFrom = 300, ends = 420;
    if (self.state != ENEMY_STATE_ACTION || self.actionScript != EnemyScript(HLF2_ACT_KO)) beginKO(self);
    const int t = toInt(self.actionFrames);
    holdHerThroughIt(self);

    if (t == 0) {
        self.armFadeAlph = 0;
        oPlayer& pyxa = player();
        PlayerAttackReset(pyxa);
        PlayerDashReset(pyxa);
        pyxa.state = PLAYER_STATE_FREE;
        self.shakeFrames = 999;
    }
    if (t <= lastFlash && t % flashEvery == 0) {
        screenFlash();
        playSound(snPunchBreak);
        throwArms(self);
    }
    // Beams quicken from every 30 frames to every 10 after 120, every 5 after 240 and every 2
    // after 300. All rise from the middle of the arena, at random angles within 55 degrees of 180.
    if (t >= beamsFrom && t < ends && beamIsDue({beamsFrom, 120, 240, 30, 10, 5, 300, 2}, t)) {
        raiseBeam(self, self.arenaMidX, randomInt(125, 235)).maxScale = endless;
    }
    if (t == whiteFrom) screenFade(self, 0.05, colors::white, 180);
    // Kept last, since he is destroyed in there.
    if (t >= ends) handOver(self);
}
NAME_SCRIPT(HLF2_ACT_KO);

// --- A body that nothing wears down ---

void oZevuvFinal::create() {
    class_enemy::create();
    setHealth(*this, 9'999'999);
}

void oZevuvFinal::step() {
    // Filled up before the shared step looks at it, so damage taken since the last step never adds
    // up.
    HP = maxHP;
    class_enemy::step();
}

REGISTER_KIND(oZevuvFinal);

}  // namespace qp
