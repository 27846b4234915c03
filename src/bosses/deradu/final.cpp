// Deradu's last form decides and reacts here, and draws herself; her hands and their attacks are in hands.cpp, her
// head in face.cpp, the platforms and the freefall in freefall.cpp.
#include "bosses/deradu/final.h"

#include "art/bosses/deradu/final.h"
#include "art/dialogue/cutins.h"
#include "bosses/deradu/deradu.h"
#include "bosses/forte_rings.h"
#include "bosses/kit.h"
#include "core/audio/music.h"
#include "core/audio/triggers.h"
#include "core/backdrop/distorter.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/game_system.h"
#include "core/transition.h"
#include "enemies/attacks/explosion.h"
#include "enemies/attacks/laser.h"
#include "enemies/step.h"
#include "music/tunes.h"
#include "player/player.h"
#include "sound/bosses/deradu_final.h"
#include "sound/common.h"
#include "sound/roster/street.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint.h"
#include "stage/fall_checkpoint.h"
#include "stage/goal.h"
#include "stage/zones/zones.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// Runs the boss as a state machine. create builds her and her hands and lets setUpEntrance pick
// how she appears; step waits out startDelay and the arena gate, then hands over to
// DeraduFinalStep. That routine corrects her health, derives intangible from iFrames, lets
// chooseAttack pick while she is free and calls EnemyStep. The HP floor must stay below the
// ultimate's threshold: held at 14 %, she is already under the 15 % that calls the ultimate. Once
// she is beaten, FRAF_ACT_KO takes over as an action with its own frame count and at last destroys
// her.
constexpr Real hpFloor = 0.14, ultimateAt = 0.15;
constexpr Real endless = 99'999;
constexpr Sound finalTheme = mDeraduFinal, finalInterlude = mBossInter;

void switchOnForteBackground() {
    screenFlash();
    for (oForteBGDistorter& forte : each<oForteBGDistorter>()) forte.active = true;
    for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = true;
}

void switchOffForteBackground() {
    for (oForteBGDistorter& forte : each<oForteBGDistorter>()) forte.active = false;
    for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = false;
}

void sparklesRise() {
    for (oBGController& bg : each<oBGController>()) {
        (void)bg;
        bgForceVertScroll(-25);
        bgForceHorzScroll(0);
    }
}

void releaseBossBar(oDeraduFinal& self) {
    self.bossBarHold = false;
    if (self.hpBar) self.hpBar->invisOverride = false;
}

void backToTheCycle(oDeraduFinal& self) {
    self.actionScript = {};
    self.state = ENEMY_STATE_FREE;
    self.actionCD = self.maxActionCD;
    self.attackCD = self.maxAttackCD;
}

bool inUltimate(const oDeraduFinal& self) {
    return self.hasUlted || self.attackScript == EnemyScript(FRAF_ATK_Ultimate) ||
           self.attackScript == EnemyScript(FRAF_ATK_UltimateLoop);
}

int platformsOut() {
    int out = 0;
    for (const oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) out += !plat.active && !plat.ultActive;
    return out;
}

// The fall brings Pyxa back onto the standing platform nearest her; with none standing, to where it last did.
void steerFallRecovery() {
    oPlayer& pyxa = player();
    if (pyxa.goingToCheckpoint) return;
    const oDeraduFinalPlat* plat = nearestStandingPlatform(pyxa.x);
    if (!plat) return;
    if (oFallCheckpoint* checkpoint = nearest<oFallCheckpoint>(plat->x, plat->y)) pyxa.lastFallCheckpoint = checkpoint;
}

// Draws one of four attacks, then lets two rules overwrite it in rising priority: the face attack
// when strongAtkCD has run out, and the ultimate at 15 % HP or less. lastAttack and repeatAttacks
// are recorded after that, so they follow the attack she really makes.
void chooseAttack(oDeraduFinal& self) {
    constexpr int maxDraws = 33;
    const auto draw = [] {
        return choose<EnemyScript>({FRAF_ATK_Punch, FRAF_ATK_Swing, FRAF_ATK_Smash, FRAF_ATK_Shots});
    };
    self.state = ENEMY_STATE_ATTACK;
    self.elapsedATKFrames = 0;
    self.attackCD = 0;
    self.attackScript = draw();
    // One repeat is allowed. Punch after Punch makes repeatAttacks 1, and a third Punch is then
    // redrawn, up to 32 times. The limit keeps the loop finite, so a third in a row is very
    // unlikely rather than impossible.
    for (int draws = 1;
         draws < maxDraws && self.repeatAttacks >= 1 && (self.attackScript == self.lastAttack || !self.attackScript);
         ++draws) {
        self.attackScript = draw();
    }
    if (self.attackScript == EnemyScript(FRAF_ATK_Shots)) self.config = randomInt(0, 3);
    if (self.strongAtkCD <= 0) {
        self.attackScript = FRAF_ATK_Face;
        self.strongAtkCD = self.maxStrongAtkCD;
    }
    if (self.HP <= ultimateAt * self.maxHP) self.attackScript = FRAF_ATK_Ultimate;
    self.repeatAttacks = self.attackScript == self.lastAttack ? self.repeatAttacks + 1 : 0;
    self.lastAttack = self.attackScript;
}

// Multiplies size towards sizeTo and snaps within 0.1005, which is 0.067 * 1.5: for sizes up to
// 1.5 no step is longer than that, so size cannot keep hopping over its goal. From 1 to 0.5 takes
// 8 steps, 0.615 being still too far and 0.574 near enough; the way back takes 10.
void easeSize(oDeraduFinal& self) {
    constexpr Real grow = 1.067, shrink = 0.933, snap = 0.1005;
    if (self.size == self.sizeTo) return;
    self.size *= self.size < self.sizeTo ? grow : shrink;
    if (abs(self.size - self.sizeTo) <= snap) self.size = self.sizeTo;
}

// The checkpoint that a retry of her fight starts from.
bool atHerCheckpoint(const oDeraduFinal& self) {
    const oCheckpoint* checkpoint = nearest<oCheckpoint>(self.x, self.y);
    return checkpoint && game().checkpointX == checkpoint->x;
}

// Must come last in create, as it reads maxHP and overwrites the HP, state and bar hold set there.
// The story's first meeting returns early, with her hidden and the bar held for Intro2 to release.
// Another mode's first meeting starts Intro3 but also runs the closing lines, and a retry at her
// checkpoint gets only those.
void setUpEntrance(oDeraduFinal& self) {
    constexpr Real storyDelay = 240, shortDelay = 6;
    if (!isAlternateGameMode() && (!game().cutsceneSkip || !atHerCheckpoint(self))) {
        self.visible = false;
        self.startDelay = storyDelay;
        self.bossBarHold = true;
        startAction(self, FRAF_ACT_Intro2);
        return;
    }
    if (isAlternateGameMode() && !atHerCheckpoint(self)) {
        self.startDelay = shortDelay;
        startAction(self, FRAF_ACT_Intro3);
    }
    // chooseAttack tests for the same 15 %, so a retry of the second phase opens with the
    // ultimate.
    if (game().checkpointPhase2) self.HP = ultimateAt * self.maxHP;
    self.visible = true;
    releaseBossBar(self);
}

// Paints from back to front: fire, lower body, shoulders, head, gem. Without drawHead the fire
// goes too, and with drawUlt one sprite replaces all the layers. draw may call this twice, plain
// and then in white, so both calls must get the same position and scale.
void drawLayers(const oDeraduFinal& self, Real x, Real y, Real scale, const Shader& shader, Real opacity = 1) {
    const ShaderScope look(shader);
    const SpriteStyle body{.scale = scale, .opacity = opacity};
    if (self.drawUlt) return drawSprite(sDeraduFinal_ULT, self.animFrame, x, y, body);
    if (self.drawHead) drawSprite(sDeraduFinal_fire, self.animFrame, x, y, body);
    drawSprite(sDeraduFinal_bottom, self.animFrame, x, y, body);
    drawSprite(sDeraduFinal_shoulders, 0, x, y, body);
    if (!self.drawHead) return;
    const SpriteStyle head{.scale = scale, .scaleX = self.xSize, .scaleY = self.ySize, .opacity = opacity};
    drawSprite(sDeraduFinal, 0, x, y, head);
    // The bright gem needs her tangible and at full size, so it is dull while she is shrunk for
    // the face attack.
    const bool bright = !self.intangible && self.size >= 1;
    drawSprite(bright ? sDeraduFinal_headGem : sDeraduFinal_headGem2, 0, x, y, head);
}

}  // namespace

oDeraduFinal::oDeraduFinal() { sprite = sDeraduFinal; }

void oDeraduFinal::create() {
    const int placedDepth = depth;
    class_enemy::create();
    layerAbovePlayer = false;
    BossInit(*this);
    // class_enemy::create and BossInit may choose a depth of their own, so the one she was placed
    // with is put back after both.
    depth = ogDepth = placedDepth;

    name = "RENEGADE: JOKER";
    description = "Unstable Fusion";
    introPortraitSprite = sDeraduFinal;
    damageTaken = 1;
    deadOverride = hazardImmune = true;
    showFlashing = false;
    // The pit of her last stand in the heart of the Seed; a room that has it elsewhere gives her box in her settings.
    setEnemyArenaCoords(*this, 1280, 2560, 1920, 2048, 1664, 1760);
    SetEnemySprites(*this, {.resting = sDeraduFinal});
    setHealth(*this, fullHP);
    maxStunTime = 30;
    bossArenaActive = false;
    giveBossBar(*this);
    bossBarHold = true;
    attackSprite = restingSprite;
    state = ENEMY_STATE_FREE;
    setWeight(*this, 0);
    baseResist = breakResist = 0.1;
    breakExposed = breakForceExposed = true;
    setArmor(*this, 200);
    setGravity(*this, 0);
    setAttackCooldown(*this, 30);
    setActionCooldown(*this, 6);
    armKOSequence(*this, 120, true);
    maxStrongAtkCD = strongAtkCD = 1200;
    attackScript = moveScript = {};
    boomScript = FRAF_ACT_KO;
    walkSpeed = 0;
    ignoreCollision = true;
    platformLeft = arenaLeft + platformOffset / 2;

    for (bool right : {false, true}) {
        const int side = right ? 1 : -1;
        oDeraduFinal_Hand& h = spawn<oDeraduFinal_Hand>(x + handOffX * side, y + handOffY, depth - 10);
        h.facingDir = side;
        h.handFollow = true;
        (right ? rightHand : leftHand) = h;
    }
    setUpEntrance(*this);
}

void oDeraduFinal::step() {
    if (gameIsPaused()) return;
    // The delay holds up everything below, scripts included, so an entrance begins only once it
    // has run out. Halted play does not count towards it.
    if (startDelay > 0) {
        if (!playIsHalted()) --startDelay;
        return;
    }
    if (!deraduArenaGate(*this, arenaWidened)) return;
    facingDir = 1;
    turnaroundTime = endless;
    DeraduFinalStep(*this);
}

oDeraduFinal_Hand* oDeraduFinal::hand(bool right) const { return (right ? rightHand : leftHand).get(); }

REGISTER_KIND(oDeraduFinal);

oDeraduFinal* deraduFinal() { return first<oDeraduFinal>(); }

void DeraduFinalStep(oDeraduFinal& self) {
    if (gameIsPaused() || !any<oPlayer>() || enemyFreezeCheck(self)) return;
    self.playerX = player().x;
    self.playerY = player().y;
    self.platformLeft = self.arenaLeft + oDeraduFinal::platformOffset / 2;

    if (!inUltimate(self)) {
        // A blow from 20 % down to 5 %, or even to zero, is lifted back to 14 % here, ahead of the
        // attack choice and of the HP <= 0 test at the end of the step. She therefore reaches the
        // ultimate before she can be beaten.
        self.HP = max(self.HP, hpFloor * self.maxHP);
        if (platformsOut() >= 3) {
            for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
                if (!plat.active) countDown(plat.cooldown);
            }
        }
    }
    // The entrances switch the backdrop on themselves; a retry at her checkpoint has none, so it
    // is done here, once. At half HP or less, as in a second-phase retry at 15 %, this leaves the
    // backdrop alone.
    if (!self.bgActive && self.state != ENEMY_STATE_ACTION && game().cutsceneSkip && self.HP > self.maxHP / 2) {
        switchOnForteBackground();
        self.bgActive = true;
    }
    // intangible is rebuilt from iFrames every step. A script that wants her out of reach for
    // longer must keep iFrames above zero, as the flag alone lasts only until the next step.
    if (self.iFrames > 0) {
        --self.iFrames;
        self.intangible = true;
    } else {
        self.intangible = false;
    }
    self.onGround = false;
    self.mask = self.maskSprite;
    // Refilled each step so that it does not run out: her actions are started directly, by
    // startAction, headStrikes or beginKO.
    self.actionCD = self.maxActionCD;
    EnemyFreeze(self);
    if (objectOnscreen(self)) {
        if (zoneComboKeeper* keeper = touching<zoneComboKeeper>(self)) destroy(*keeper);
        if (zoneControlDisable* disable = touching<zoneControlDisable>(self)) destroy(*disable);
    }
    steerFallRecovery();

    if (self.state != ENEMY_STATE_DEAD) {
        if (std::exchange(self.hitThisFrame, false)) self.shakeFrames = 10;
        easeSize(self);
        if (self.state == ENEMY_STATE_FREE) EnemyGotoPosition(self, self.xStart, self.yStart, {10, 5, 10});
        FRAF_AttackCheck(self);
        EnemyStep(self);
    }
    // Once dead she skips the block above on later steps, and only the boom countdown goes on.
    // FRAF_ACT_KO, stored as boomScript, puts her back into the action state.
    if (self.HP <= 0 || self.state == ENEMY_STATE_DEAD) {
        self.intangible = true;
        self.iFrames = endless;
        self.state = ENEMY_STATE_DEAD;
        if (self.boomTimer > 0) bossBoomTimer(self);
    }
}

// strongAtkCD runs down during attacks and actions too, but not on the step that picks an attack.
// As endFace refills it, the wait of 1200 counts from the end of the last face attack.
void FRAF_AttackCheck(oDeraduFinal& self) {
    if (self.state == ENEMY_STATE_FREE && attackIsDue(self)) return chooseAttack(self);
    countDown(self.strongAtkCD);
}

void oDeraduFinal::draw() {
    hitstopFreeze(*this);
    Real drawX = x, drawY = y;
    if (shakeFrames > 0) {
        --shakeFrames;
        drawX += randomInt(-5, 5);
        drawY += randomInt(-5, 5);
    }
    drawLayers(*this, drawX, drawY, size, {});
    if (drawCounterGem) drawSprite(sDeraduFinal_headGem3, animFrame, drawX, drawY, {.scale = size});
    if (!drawUlt && fadeAlph > 0) drawLayers(*this, drawX, drawY, size, Shader::hardOverlay({1, 1, 1, 1}), fadeAlph);
}

// Over the darkness of Pyxa's time stop, and as the title card's portrait.
void oDeraduFinal::drawScreen() {
    const bool tangible = !intangible && !ultimateIntangible;
    if (!init || !(drawIntro || ((drawCounterGem || guiDraw) && tangible))) return;
    const oPlayer* pyxa = first<oPlayer>();
    // depth and scaleY are borrowed for this drawing and restored on return. scaleY carries her
    // size into the pose, and scale is read from it only once the pose is built.
    ScopedValue atPlayer(depth, pyxa ? pyxa->depth : depth);
    ScopedValue sized(scaleY, size);
    const ScreenPose pose(*this);
    const Real scale = scaleY;
    if (std::exchange(drawIntro, false)) return drawLayers(*this, x, y, scale, {});
    drawSprite(sDeraduFinal_headGem3, animFrame, x, y, {.scale = scale});
}

// --- Entrances ---

// The story's: the dark, a spark that flickers and swells, and then all of her at once with a roar.
void FRAF_ACT_Intro2(oDeraduFinal& self) {
    constexpr int lightUp = 21, sparkFrom = 126, swellFrom = 213, reveal = 216, release = 276;
    const Real t = self.actionFrames;
    self.bossBarHold = true;
    if (self.hpBar) self.hpBar->initDelay = self.hpBar->maxInitDelay;
    // Raised to at least 5 on every frame, so the hold on her, on Pyxa and on the arena's intro
    // lapses by itself soon after the script ends, with nothing to undo.
    atLeast(self.iFrames, 5);
    atLeast(player().noControlFrames, 5);
    if (oArena* arena = arenaOf(self)) atLeast(arena->introDelay, 5);

    if (t == 0) {
        stopMusic();
        self.forEachHand([&](oDeraduFinal_Hand& h) {
            h.visible = false;
            h.visOverride = true;
            h.y = self.y;
            h.handFollow = true;
            h.rotation = 0;
        });
        self.visible = false;
    }
    if (t == lightUp) {
        switchOnForteBackground();
        playInterludeBGM(finalTheme, finalInterlude);
        fx_general& glow = createEffect(self.x, self.y, self.depth - 40, sChargeGlint, {.scale = 0.1});
        glow.loops = true;
        glow.loopsLeft = endless;
        self.targ = glow;
    }
    if (t >= 1 && t < reveal) screenShake(10, 10, 90);
    if (t >= sparkFrom && t < reveal) {
        if (t == sparkFrom) {
            self.size = 0.05;
            self.rotation = 8;
        }
        self.x = self.xStart;
        self.y = self.yStart;
        self.rotation += randomInt(-20, 25);
        if (t >= swellFrom) {
            // The flicker can leave size near zero, so it is lifted to 0.1 before it grows: the
            // first swelling frame gives 0.125. Until then she is invisible and just the glow
            // shows, scaled to five times her size.
            self.size = min(max(0.1, self.size) * 1.25, 0.75);
            self.visible = true;
        } else {
            self.size = 0.025 + randomRange(-0.05, 0.05);
        }
        if (Instance* glow = self.targ.get()) glow->scaleX = glow->scaleY = 5 * self.size;
    }
    if (t == reveal) {
        // This removes every fx_general, not just the glow, so effects meant for the reveal have
        // to be created after it.
        destroyAll<fx_general>();
        screenFlash();
        createEffectImpactBeams(self, self.x, self.y, 30, 0, 360);
        self.rotation = 0;
        self.size = 1;
        self.x = self.xStart;
        self.y = self.yStart;
        playSound(snDeraduFinalRoar);
        self.forEachHand([](oDeraduFinal_Hand& h) {
            h.visible = true;
            h.visOverride = false;
        });
        sparklesRise();
    }
    if (t == release) {
        releaseBossBar(self);
        backToTheCycle(self);
    }
}

// The other modes': all at once.
void FRAF_ACT_Intro3(oDeraduFinal& self) {
    freezeLevelTimer(false);
    switchOnForteBackground();
    playMusic(finalTheme);
    sparklesRise();
    releaseBossBar(self);
    backToTheCycle(self);
}

// A rise out of the pit, which nothing starts.
void FRAF_ACT_Intro(oDeraduFinal& self) {
    constexpr int shakeFrom = 21, arrive = 420, release = 495;
    constexpr Real below = 800;
    const Real t = self.actionFrames;
    self.bossBarHold = true;
    atLeast(self.iFrames, 5);
    if (t == 0) {
        self.x = self.xStart;
        self.y = self.arenaGroundY + below;
        switchOnForteBackground();
        self.forEachHand([&](oDeraduFinal_Hand& h) {
            h.visible = true;
            h.y = self.y;
            h.handFollow = true;
        });
    }
    if (t < arrive) EnemyGotoPosition(self, self.xStart, self.yStart, {20, 2, 15, 2.5});
    if (t >= shakeFrom && t < arrive) screenShake(40, 10);
    if (t == arrive) {
        self.x = self.xStart;
        self.y = self.yStart;
    }
    if (t == release) {
        releaseBossBar(self);
        backToTheCycle(self);
    }
}

// --- Her end ---

namespace {

// Turns a beaten boss into one that is running an action: HP 1 and the action state keep
// DeraduFinalStep out of its branch for the dead, so the KO can play. The huge cooldowns keep
// attacks from coming due, and pausing stays off until handOverToTheGoal gives it back.
void beginKO(oDeraduFinal& self) {
    constexpr Real forGood = 59'999'940;
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = FRAF_ACT_KO;
    self.ultimateIntangible = self.intangible = true;
    self.HP = 1;
    self.iFrames = endless;
    self.showFlashing = false;
    self.config = 0;
    self.maxActionCD = self.maxAttackCD = self.actionCD = self.attackCD = forGood;
    self.actionFrames = 0;
    game().canPause = false;
}

void holdThePlayer(const oDeraduFinal& self) {
    constexpr Real above = 32;
    oPlayer& pyxa = player();
    pyxa.noControlFrames = max(pyxa.noControlFrames, 60);
    pyxa.comboTimer = pyxa.maxComboTime;
    pyxa.hyperNodeTick = false;
    // Pyxa has no control now, so a fall into the pit is caught here: with the ground at y 2000,
    // reaching 2032 in the air puts her back at 1968, just above it.
    if (!pyxa.onGround && pyxa.y >= self.arenaGroundY + above) pyxa.y = self.arenaGroundY - above;
    freezeLevelTimer(true);
}

oDeraduFinal_Head& detachedHead(oDeraduFinal& self) {
    // The face attack may have left a loose head behind, hidden or not. It is reused, so her KO
    // does not end up with two.
    if (oDeraduFinal_Head* head = first<oDeraduFinal_Head>()) return *head;
    return spawn<oDeraduFinal_Head>(self.x, self.y, self.depth - 10);
}

void flingHands(oDeraduFinal& self) {
    for (bool right : {false, true}) {
        // The pointer is taken before her reference is cleared. From then on hand() no longer
        // finds this hand, and it flies off on its own, to the side it faces.
        oDeraduFinal_Hand* h = self.hand(right);
        (right ? self.rightHand : self.leftHand) = {};
        if (!h) continue;
        h->state = ENEMY_STATE_DEAD;
        EnemyState_Dead(*h, 10 * h->facingDir, 2);
    }
}

// The KO's first frame: the fight's music, backdrop and platforms stop, her hands hang at her sides and her head
// comes off to burn with her.
void stopTheFight(oDeraduFinal& self, Real shakeFor) {
    destroyAll<trig_music>();
    switchOffForteBackground();
    self.drawUlt = self.drawCounterGem = false;
    for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) plat.cooldown = min(plat.cooldown, 2);
    self.shakeFrames = shakeFor;
    self.sizeTo = 1;
    self.forEachHand([](oDeraduFinal_Hand& h) {
        h.ultimateFollow = false;
        h.handFollow = true;
        h.angTo = -90 * h.facingDir;
        h.sprite = sDeraduFinal_hand_side;
    });
    self.drawHead = false;
    detachedHead(self).visible = true;
    playSound(snDeraduFinalRoar, {.pitch = 0.7});
}

// Blasts go off over her at the middle of her box, her head spinning with her, and from `whiteFrom` on the white
// takes them both over.
void burnWithBlasts(oDeraduFinal& self, oDeraduFinal_Head* head, Real t, Real whiteFrom) {
    screenShake(30, 30);
    // One blast every 12 frames, from frame 0 to 228, makes 20 before the blasts stop at 240.
    if (toInt(t) % 12 == 0) {
        playSound(snPunchDeep);
        const Real w = info(self.sprite).width / 2.0, h = info(self.sprite).height / 2.0;
        createEffect(self.x + randomRange(-w, w), self.y + randomRange(-h, h), self.depth - 10, sExplosion,
                     {.scale = Real(randomInt(1, 5))});
    }
    EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, {10, 5, 10});
    if (head) {
        head->x = self.x;
        head->y = self.y;
        head->size = self.size;
        head->rotation += randomInt(-25, 25);
    }
    if (t >= whiteFrom) {
        // About 0.0161 a frame: starting from 0 at frame 150, the white is full after 63 frames,
        // at frame 212, before the blasts end.
        constexpr Real whitening = 1.0 / 90 + 0.005;
        if (self.fadeAlph < 1) self.fadeAlph += whitening;
        if (head && head->fadeAlph < 1) head->fadeAlph += whitening;
    }
}

// She splits in two, and the halves fly apart.
void splitInTwo(oDeraduFinal& self) {
    constexpr Real halfApart = 128;
    self.fadeAlph = 1;
    // She is hidden rather than destroyed, because her action still has to run the fade and the
    // hand-over to the goal.
    self.visible = false;
    destroyAll<oDeraduFinal_Head>();
    createEffect(self.x + halfApart, self.y, self.depth - 10, sBossKOFlash, {.scale = 2});
    createEffect(self.x - halfApart, self.y, self.depth - 10, sBossKOFlash, {.scale = 2});
    spawn<oDeraduFinal_EndF>(self.x + halfApart, self.y, self.depth - 10);
    spawn<oDeraduFinal_EndL>(self.x - halfApart, self.y, self.depth - 10);
}

// Her KO ends with her: it gives back the timer and the pause key that it held, the goal takes over, and nothing of
// her is left to stop its music.
void handOverToTheGoal(oDeraduFinal& self) {
    if (Layer* whiteout = findLayer("Whiteout")) whiteout->visible = true;
    stopMusic();
    destroyAll<trig_music>();
    freezeLevelTimer(false);
    game().canPause = true;
    game().pauseOverride = false;
    // Both the arena and the goal are looked up through her, the goal by touching her where she
    // floats, so she has to be destroyed last.
    if (oArena* arena = arenaOf(self)) destroy(*arena);
    if (oGoalTrig* goal = touching<oGoalTrig>(self)) goal->trigger_active = true;
    destroy(self);
}

}  // namespace

// Her sprite flickers with blasts, the white takes her over, and she splits in two; then the light takes the room.
void FRAF_ACT_KO(oDeraduFinal& self) {
    constexpr int blastsUntil = 240, whiteFrom = 150, beam = 328, split = 330, fade = 465, end = 585;
    // The first call finds her outside the KO action; beginKO moves her into it and zeroes
    // actionFrames, which is why t is read only afterwards. Later calls must skip it, since a
    // second beginKO would restart the scene.
    if (self.state != ENEMY_STATE_ACTION || self.actionScript != EnemyScript(FRAF_ACT_KO)) beginKO(self);
    const Real t = self.actionFrames;
    holdThePlayer(self);

    if (t == 0) stopTheFight(self, end);
    oDeraduFinal_Head* head = first<oDeraduFinal_Head>();
    if (t < blastsUntil) burnWithBlasts(self, head, t, whiteFrom);
    if (t == whiteFrom) flingHands(self);
    if (t == beam) {
        fx_teleportLaser& laser = createTeleportLaser(self, self.x, self.arenaTopY - 320, sForteBeam);
        laser.duration = 1200;
        laser.scaleX = laser.startXScale = 8;
        laser.randomScale = true;
    }
    if (t >= split) screenShake(10, 10, 90);
    if (t == split) splitInTwo(self);
    if (t == fade) screenFade(self, 0.05, colors::white, 600);
    if (t >= end) handOverToTheGoal(self);
}

oDeraduFinal_EndF::oDeraduFinal_EndF() { sprite = sDeraduFinal_shoulders; }

void oDeraduFinal_EndF::create() {
    class_active::create();
    velX = 32;
    scaleX = -1;
    fadeAlph = 1;
    velY = 0;
}

// Takes over the other half's set-up and then reverses its direction and mirroring, so these
// values must follow the base call.
void oDeraduFinal_EndL::create() {
    oDeraduFinal_EndF::create();
    velX = -32;
    scaleX = 1;
}

void oDeraduFinal_EndF::step() {
    constexpr Real decay = 0.85, fade = 0.9, gone = 0.07;
    if (gameIsPaused()) return;
    x += velX;
    y += velY;
    // From 32 the speed loses 15 % a step and is cut to 0 on the 22nd, once under 1, after about
    // 207 px. The white overlay goes after 26 steps, when 0.9 to that power falls below 0.07; the
    // sprite beneath it stays.
    velX *= decay;
    velY *= decay;
    fadeAlph *= fade;
    if (fadeAlph < gone) fadeAlph = 0;
    if (abs(velX) < 1) velX = 0;
    if (abs(velY) < 1) velY = 0;
}

void oDeraduFinal_EndF::draw() {
    drawSelf(*this);
    if (fadeAlph > 0) {
        const ShaderScope white(Shader::hardOverlay({1, 1, 1, 1}));
        SpriteStyle style = styleOf(*this);
        style.opacity = fadeAlph;
        drawSprite(sprite, animFrame, x, y, style);
    }
}

REGISTER_KIND(oDeraduFinal_EndF);
REGISTER_KIND(oDeraduFinal_EndL);

}  // namespace qp
