// The opening of the final battle: in her new form Pyxa drives Zevuv through every district at once, from the Seed's
// falls through the woods of Phospha, Hexane's works, Tritium's towers and Nitra's fleet, up into the sky where he
// means to make his stand. Nothing in it waits for a key, but its two talks.
#include "art/bosses/zevuv/zevuv.h"
#include "art/combat/effects.h"
#include "art/dialogue/cast.h"
#include "art/enemies/impacts.h"
#include "art/fx/common.h"
#include "art/pyxa/moves.h"
#include "art/pyxa/poses.h"
#include "core/audio/music.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "core/game_system.h"
#include "core/globals.h"
#include "core/math.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cast/posing.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "music/tunes.h"
#include "player/doubles.h"
#include "progress/achievements.h"
#include "sound/bosses/vavezirov.h"
#include "sound/bosses/zevuv.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/enemies.h"
#include "sound/rides.h"
#include "sound/rivals/zavo.h"
#include "sound/stage.h"
#include "stage/checkpoint_record.h"

namespace qp {
namespace {

constexpr ShaderColor orange{1, 0.75, 0.1, 1};
// The first lowers the depth, to draw over the actor, and the second raises it, to draw behind.
constexpr int overCast = -10, underCast = 10;  // depths about an actor

// What the steps keep between frames: the montage's tune, and Zevuv's speed as he bounces.
struct MontageState {
    // The handle of the one playing tune. CUT_CSH_Intro_01 sets it and CUT_CSH_Intro_05 fades it
    // out, so it has to survive the steps between.
    Voice bgm;
    // Set when he hits the ground in CUT_CSH_Intro_02 and used up there, frame by frame.
    Real cutVelY = 0;
} montage;

struct Centre {
    Real x = 0, y = 0;
};

Centre centre() {
    const oCameraFocusCut* mark = first<oCameraFocusCut>();
    // Without a marker the steps are laid out around 0, 0.
    return mark ? Centre{mark->x, mark->y} : Centre{};
}

oPlayerCutscene2& pyxa() { return the<oPlayerCutscene2>(); }
oZevuv_Cutscene& zevuv() { return the<oZevuv_Cutscene>(); }

// --- Her poses, and what the two leave behind them ---

const std::array<Sprite, 3> strikes{sEXPunch, sEXUppercut, sEXSpike};

// Both ends of the range can come up, so it must match the three entries above.
Sprite strikePose() { return strikes[randomInt(0, 2)]; }

// Shows the sprite, or nothing at all.
void showPyxa(Sprite sprite) {
    // An empty sprite just hides her; the last one stays set underneath.
    pyxa().visible = static_cast<bool>(sprite);
    if (sprite) setPlayerCutsceneSprite(sprite);
}

// Plays the first, and then shows the next: `ptBlank` to be gone once it has played.
void playThenShow(Sprite first, Sprite then) {
    showPyxa(first);
    queuePlayerCutsceneSprite(then);
}

// Leaves a copy of her where she stands, with her present facing and turn. It has to be called
// before she is moved, or the copy would appear at the new place.
void vanish() {
    oPlayerCutscene2& her = pyxa();
    createEffect(her.x, her.y, her.depth, player_anim_vanishEX, {.scaleX = her.scaleX, .rotation = her.rotation});
}

fx_trail& orangeTrail(const Instance& who, Real frames, Real intensity = 1, Real driftX = 0, Real driftY = 0) {
    return createTrail(who, Shader::overlay(orange, intensity), frames, driftX, driftY);
}

void puff(const Instance& who, Real driftX = 0) {
    createEffect(who.x, who.y, who.depth + underCast, sPuff).velX = driftX;
}

// Stays with the actor and loops on, so whoever starts one has to end it, with removeAll by its
// sprite or with clearEffects. The `loops` flag also lets CUT_CSH_Intro_03 pick it out when time
// stops.
fx_general& aura(const Instance& who, Sprite sprite = sHyperFlightAura, Real rotation = 0) {
    fx_general& made = createEffect(who.x, who.y, who.depth + underCast, sprite, {.follow = who, .rotation = rotation});
    made.loops = true;
    made.loopsLeft = 999;
    return made;
}

// Goes by sprite alone, so it takes such effects from both actors. An effect whose sprite has been
// changed must be removed by its new one.
void removeAll(Sprite sprite) {
    for (fx_general& effect : each<fx_general>()) {
        if (effect.sprite == sprite) destroy(effect);
    }
}

// Takes auras, dust and trails alike, so an aura that should go on has to be made again
// afterwards.
void clearEffects() {
    destroyAll(kind<fx_general>);
    destroyAll(kind<fx_trail>);
}

void speedRing(const Instance& who, Real offsetX, Real scale, Real rotation, Real driftX = 0, Real driftY = 0) {
    fx_general& ring =
        createEffect(who.x + offsetX, who.y, who.depth + underCast, sSpeedRing, {.scale = scale, .rotation = rotation});
    ring.velX = driftX;
    ring.velY = driftY;
}

void spin(Instance& who, Real degrees) { who.rotation += degrees; }

void swapTo(const LayerNames& show, bool instant) { bgSwapTrig(show, {}, {.indoors = false, .instantSwap = instant}); }

void setScroll(std::string_view layer, Real speed) {
    for (oBGController& sky : each<oBGController>()) {
        for (oBGController::Row& row : sky.bgLayers) {
            // Rows without a layer are passed over, and a name that matches none changes nothing.
            if (row.layer && row.layer->name == layer) row.parallax.speedX = speed;
        }
    }
}

// Without a zoom the present one is kept.
void follow(const Instance& who, std::optional<Real> zoom = {}) {
    camera().follow = who;
    if (zoom) camera().zoom = *zoom;
}

void followCentre(std::optional<Real> zoom = {}) {
    // Without a marker neither the target nor the zoom changes.
    if (const oCameraFocusCut* mark = first<oCameraFocusCut>()) follow(*mark, zoom);
}

void snapToCentre(Real zoom) {
    followCentre(zoom);
    // Setting the current zoom as well as the wanted one makes it take hold at once, as the jump
    // below does for the position. Steps that change places need this, or the camera would be seen
    // travelling.
    camera().currentZoom = zoom;
    const Centre at = centre();
    camGotoInstant(at.x, at.y);
}

// --- Blows ---

void punchSound() {
    static constexpr std::array punches{snPunchHard, snPunchHard2, snPunchSuperHard, snPunchBreak, snVYAPunch};
    const Sound punch = punches[randomInt(0, 4)];
    // The barrage strikes on every second frame. Stopping the same sample first keeps copies of it
    // from piling up.
    stopSound(punch);
    playSound(punch);
}

void barrageBlow(const oZevuv_Cutscene& him) {
    screenShake(10, 10);
    punchSound();
    // Gives 0 to 360, for example 30 times 4 for 120. The sparks, beams and impact of one blow all
    // share it, so they read as a single direction.
    const Real angle = randomInt(0, 45) * randomInt(1, 8);
    createEffect(him.x, him.y, him.depth + overCast, sHitSpark, {.rotation = angle});
    createEffect(him.x + randomInt(-32, 32), him.y + randomInt(-32, 32), him.depth + underCast, sHitSpark,
                 {.rotation = angle});
    // A fan of three beams: at an angle of 120 they point to 120, 155 and 85.
    for (const Real spread : {0, 35, -35}) {
        createEffect(him.x + randomInt(-32, 32), him.y + randomInt(-32, 32), him.depth + underCast, sImpactBeam,
                     {.scaleX = randomRange(1, 3), .scaleY = randomRange(1, 3), .rotation = angle + spread});
    }
    createEffect(him.x, him.y, him.depth + underCast, sImpactBeam, {.rotation = angle});
    createEffect(him.x, him.y, him.depth + overCast, sImpact, {.scale = 0.5, .rotation = angle});
}

// `side` is the way he is about to fly: -1 puts the bursts 64 and 160 to his left, and 1 to his
// right. The farther one is twice as large.
void impactPair(const oZevuv_Cutscene& him, Real side, Real animSpeed = 1) {
    for (const auto& [offset, scale] : {std::pair{64.0, 2.0}, std::pair{160.0, 4.0}}) {
        createEffect(him.x + side * offset, him.y, him.depth + overCast, sImpact, {.scale = scale}).animSpeed =
            animSpeed;
    }
}

// --- 1: at the Seed's falls ---

void CUT_CSH_Intro_02();

}  // namespace

void CUT_CSH_Intro_01() {
    // Frames of this step. Each step has its own list, counted from its own first frame.
    constexpr int blinkFrame = 60, watchFrom = 90, watchTo = 150, appearFrame = 120, turnFrame = 125, hurtFrame = 177,
                  barrageTo = 297, sendFrame = 297, flyFrom = 308, dashFrame = 327, goFrame = 342, endFrame = 372;
    const Real t = sceneFrame(CUT_CSH_Intro_01);
    resetGameSpeed();
    oPlayerCutscene2& her = pyxa();
    oZevuv_Cutscene& him = zevuv();

    if (t == 0) snapToCentre(0.5);
    if (t == blinkFrame) {
        playSound(snINDStep);
        vanish();
        setPlayerCutsceneCoords(him.x + 40, him.y);
        playThenShow(player_anim_reappearEX, sEXStrikePose);
    }
    if (t == watchFrom) follow(him, 0.25);
    // The offset is set again on each frame of the close look at him, and no longer once the
    // camera returns to the middle.
    if (t >= watchFrom && t < watchTo) camera().tempOffsetX = 40;
    if (t == appearFrame) setZevuvCutsceneSprite(sZevuvCrossArms_staff);
    if (t == turnFrame) him.scaleX = 1;
    if (t == watchTo) followCentre(0.5);
    if (t == hurtFrame) setZevuvCutsceneSprite(sZevuvHurt);
    // One blow on every second frame from 177 to 295, which makes 60.
    if (t >= hurtFrame && t < barrageTo && toInt(t - hurtFrame) % 2 == 0) barrageBlow(him);
    if (t == sendFrame) {
        // Any copy still playing is stopped first, so the tune can't sound twice. The handle is
        // kept for the fade in the last step.
        stopSound(mExceedVZevuv);
        montage.bgm = playSound(mExceedVZevuv);
        playSound(snPunchSuperHard);
        impactPair(him, -1);
        createEffect(him.x - 64, him.y, him.depth + overCast, sSlash, {.rotation = 180});
        showPyxa(player_anim_fly_idleEX);
    }
    if (t >= flyFrom) {
        // He leaves to the left from frame 308. She follows at the same 64 a frame from 342 on, so
        // she stays behind him.
        him.x -= 64;
        if (toInt(t) % 4 == 0) puff(him);
    }
    if (t == dashFrame) {
        screenFlash();
        her.scaleX = -1;
        screenShake(5, 10);
        playSound(snRailBoost);
        aura(her, sHyperFlightAura, 270);
    }
    if (t == goFrame) {
        // The aura was made pointing along 270 while she gathered speed and now turns to her
        // flight to the left. The loop turns whatever other effects are still there too.
        for (fx_general& effect : each<fx_general>()) effect.rotation = 180;
        showPyxa(player_anim_run_fastEX);
        orangeTrail(her, 5);
        speedRing(her, 32, 2, 180);
        playSound(snAEGThunder, {.pitch = 0.75});
        screenShake(15, 10, 180);
    }
    if (t >= goFrame) {
        her.x -= 64;
        if (toInt(t) % 2 == 1) orangeTrail(her, 10);
    }
    // Each step ends by calling the next one, which hands its own function to sceneFrame and so
    // starts at frame 0 with its set-up.
    if (t >= endFrame) CUT_CSH_Intro_02();
}

namespace {

// --- 2: through Phospha's woods ---

void CUT_CSH_Intro_03();

void CUT_CSH_Intro_02() {
    constexpr int closeTo = 61, trailTo = 120, stanceFrame = 60, swapFrame = 75, vanishFrame = 105, behindFrame = 120,
                  strikeFrame = 135, blowFrame = 140, landFrame = 440, bounceTo = 471, reappearFrame = 445,
                  shadowFrom = 446, secondVanish = 455, secondStrike = 465, sendFrame = 470, endFrame = 515;
    constexpr Real ground = 128, ceiling = 40, fall = 21.44;
    const Real t = sceneFrame(CUT_CSH_Intro_02);
    const Centre at = centre();
    oPlayerCutscene2& her = pyxa();
    oZevuv_Cutscene& him = zevuv();

    if (t == 0) {
        screenFlash();
        createEffectSpeedLines(her, 1800, false).forceFrames = 1800;
        // The falls move as if passed at her 64 a frame, each layer by its own share: 25.6 for the
        // front pillars, 11.2 for the back ones and 12.8 for the falls.
        setScroll("OS_PillarF", 64 * 0.4);
        setScroll("OS_PillarB", 64 * 0.175);
        setScroll("OS_Falls", 64 * 0.2);
        setZevuvCutsceneCoords(at.x + 480, at.y + 16);
        setPlayerCutsceneCoords(at.x + 480, at.y - 48);
    }
    if (t < closeTo) {
        // Both come in from 480 to the right of the middle. He takes 14 frames to reach 32, and
        // she takes 15 to reach 160, well within the 61 frames allowed.
        him.x = max(him.x - 32, at.x + 32);
        her.x = max(her.x - 21.44, at.x + 160);
    }
    if (t < trailTo && toInt(t) % 2 == 0) orangeTrail(her, 10, 1, 32);
    if (t == stanceFrame) {
        clearEffects();
        showPyxa(sEXStrikePose);
        playSound(snStance);
    }
    if (t == swapFrame) {
        playSound(snLandMineStart);
        screenFlash();
        screenShake(10, 10);
        // This change isn't instant, unlike those of the later steps; the flash goes off on the
        // same frame.
        swapTo({"PS_HillsF", "PS_HillsB", "PS_TreesF", "PS_TreesB", "PS_RocksB", "PS_Sky"}, false);
        // Only the current zoom is moved, while the wanted one stays at 0.5, so the view jolts
        // closer and then eases back.
        camera().currentZoom = 0.4;
    }
    if (t == vanishFrame) playThenShow(player_anim_vanishEX, ptBlank);
    if (t == behindFrame) {
        // The blank sprite queued on frame 105 may still be waiting. Left there, it could hide her
        // after she reappears.
        her.spriteTo = {};
        her.scaleX = 1;
        setPlayerCutsceneCoords(him.x - 114, him.y - 79);
        showPyxa(player_anim_reappearEX);
        her.animSpeed = 1;
    }
    if (t == strikeFrame) {
        showPyxa(strikePose());
        her.animSpeed = 1;
    }
    if (t == blowFrame) {
        setCutsceneHitstopFrames(10);
        playSound(snPunchSuperHard);
        screenShake(20, 20, 90);
        createEffect(him.x, him.y, him.depth + overCast, sSlash, {.rotation = 285});
        createEffect(him.x, him.y, him.depth + underCast, sImpactBeam, {.scale = randomRange(2, 3), .rotation = 270});
        for (int beam = 0; beam < 2; ++beam) {
            createEffect(him.x, him.y, him.depth + underCast, sImpactBeam,
                         {.scale = randomRange(2, 3), .rotation = randomRange(235, 315)});
        }
        queuePlayerCutsceneSprite(player_anim_fly_idleEX);
    }
    if (t >= blowFrame && t < landFrame) {
        him.y += fall;
        puff(him);
        // From 16 below the middle he needs six falls of 21.44 to pass 128. The count then jumps
        // to 439, so the landing comes next and the rest of the long window is skipped.
        if (him.y >= at.y + ground) cutscene().cutsceneFrames = max(t, landFrame - 1);
    }
    if (t == landFrame) {
        // The last fall overshoots, to 144.64 in that example, so he is put back exactly on the
        // ground.
        him.y = at.y + ground;
        screenFlash();
        playSound(snPunchHard2);
        screenShake(20, 30, 90);
        createEffect(him.x, him.y, him.depth + overCast, sDust, {.scale = 2});
        createEffectDebris(him.x, him.y, him.depth + overCast, sDebris, 50, {-15, 15, 1, -32, -10});
        montage.cutVelY = -48;
    }
    if (t > landFrame && t < bounceTo) {
        // The steps shrink by a tenth: 48, 43.2, 38.88 and so on. The fifth would take him past
        // the top, 168 above the ground, and the limit holds him there while the speed runs out.
        him.y = max(him.y + montage.cutVelY, at.y - ceiling);
        spin(him, 20);
        puff(him);
        montage.cutVelY *= 0.9;
        if (abs(montage.cutVelY) < 1) montage.cutVelY = 0;
    }
    if (t == reappearFrame) playThenShow(player_anim_reappearEX, strikePose());
    // She is tied to a spot 247 to his left on each frame, so she keeps pace with his bounce
    // through her vanishing and her strike.
    if (t >= shadowFrom && t < sendFrame) setPlayerCutsceneCoords(him.x - 247, him.y);
    if (t == secondVanish) playThenShow(player_anim_vanishEX, ptBlank);
    if (t == secondStrike) playThenShow(strikePose(), player_anim_fly_idleEX);
    if (t == sendFrame) {
        setCutsceneHitstopFrames(10);
        screenFlash();
        playSound(snPunchSuperHard);
        screenShake(20, 20);
        // The next step has to lift this stop again, or its new backdrop would stand still.
        bgForceStopScroll(true);
        impactPair(him, 1, 0.5);
        // The angles run past 360 on purpose: 325 to 395 is a fan of 35 to each side of straight
        // right, the way he is sent.
        createEffectImpactBeams(him, him.x, him.y, 5, 325, 395);
    }
    if (t > sendFrame) {
        him.x += 40;
        puff(him);
    }
    if (t >= endFrame) CUT_CSH_Intro_03();
}

// --- 3: Hexane's works, and time stands still ---

void clash(const oPlayerCutscene2& her) {
    const oCamera& eye = camera();
    // The view grows with the current zoom, so the reach does too. At a zoom of 1 a clash lands up
    // to 576 to either side and 324 up or down from the camera.
    const Real x = eye.x + randomInt(-1280, 1280) * 0.45 * eye.currentZoom;
    const Real y = eye.y + randomInt(-720, 720) * 0.45 * eye.currentZoom;
    screenShake(randomRange(15, 25), 10);
    const Real angle = 45 * randomInt(0, 8);
    playSound(snVYAPunch, {.pitch = randomRange(0.7, 1.1)});
    const Real s = randomInt(2, 3);
    createEffect(x, y, her.depth, sImpact, {.scale = s, .rotation = angle, .screenSpace = true}).animSpeed = 0.5;
    createEffect(x, y, her.depth, sKOBurst, {.scale = s});
    for (const Real turn : {0, 180}) {
        createEffect(x, y, her.depth, sHitSpark, {.scale = 2 * s, .rotation = angle + turn, .screenSpace = true});
    }

    // An echo of each of them, as they pass through the same spot: hers orange, his magenta.
    const Real flip = angle >= 90 && angle < 270 ? -1 : 1;
    // The two stand on opposite sides of the spot, 160 out along the angle and half a turn from
    // each other. For angles from 90 up to, but not including, 270 both are also mirrored top to
    // bottom.
    const struct {
        Sprite sprite;
        Real frame, along, turn;
        Color tint;
    } echoes[] = {{strikePose(), 2, -160, 0, Color{255, 64, 26}}, {sZevuvSwing, 9, 160, 180, Color{255, 0, 255}}};
    for (const auto& echo : echoes) {
        fx_general& made =
            createEffect(x + alongX(echo.along, angle), y + alongY(echo.along, angle), her.depth + overCast,
                         echo.sprite, {.scaleY = flip, .rotation = angle + echo.turn, .screenSpace = true});
        made.animFrame = echo.frame;
        // Each echo is a still: frame 2 of her strike and frame 9 of his swing.
        made.animSpeed = 0;
        made.tint = echo.tint;
        made.hitstopIgnore = true;
    }
}

void CUT_CSH_Intro_04();

void CUT_CSH_Intro_03() {
    constexpr int shakeTo = 60, spinFrom = 15, spinTo = 50, heldAt = 48, watchFrame = 25, stunFrame = 60,
                  auraFrame = 85, chaseFrame = 90, chaseTo = 120, heldChase = 118, lookFrame = 105, stopFrame = 135,
                  clashFrom = 195, clashTo = 465, goFrame = 465, breakerFrame = 495, sendFrom = 510, endFrame = 540;
    const Real t = sceneFrame(CUT_CSH_Intro_03);
    const Centre at = centre();
    oPlayerCutscene2& her = pyxa();
    oZevuv_Cutscene& him = zevuv();

    if (t == 0) {
        // Carries over the speed lines begun in the step before, so they last through this one.
        for (fxSpeedLines& lines : each<fxSpeedLines>()) lines.forceFrames *= 99;
        // Undoes the stop that the last step put on the scrolling when he was struck.
        for (oBGController& sky : each<oBGController>()) sky.forceStopScroll = false;
        screenFlash();
        setPlayerCutsceneSprite(player_anim_run_fastestEX);
        her.animSpeed = 1;
        camera().zoom = camera().currentZoom = 1;
        him.rotation = 0;
        setPlayerCutsceneCoords(at.x - 1440, at.y);
        setZevuvCutsceneCoords(at.x - 800, at.y);
        swapTo({"HX_Sky", "HX_Far", "HX_Mid3", "HX_Mid2", "HX_Mid1", "HX_Near3", "HX_Near2", "HX_Near"}, true);
    }
    if (t < shakeTo) screenShake(10, 10);
    if (t >= spinFrom && t < spinTo) {
        him.shake = 5;
        him.scaleX = -1;
        spin(him, 20);
        him.x = min(him.x + 32, him.xStart + 256);
        puff(him);
        // Until he has reached his mark the count is kept at 48 or less, so the faster spin at 50
        // waits for him however far he has to come. He ends up measured from his own starting
        // place, not from the marker.
        if (him.x < him.xStart + 256) cutscene().cutsceneFrames = min(t, heldAt);
    }
    if (t == watchFrame) follow(him, 0.25);
    if (t >= spinTo && t < stunFrame) spin(him, 35);
    if (t == stunFrame) {
        screenFlash();
        him.shake = 0;
        createEffectImpactBeams(him, him.x, him.y, 10, 0, 360, 2);
        him.rotation = 0;
        setZevuvCutsceneSprite(sZevuvStun);
        playSound(snWooshBreak);
        bgForceStopScroll(true);
    }
    if (t == auraFrame) {
        aura(her);
        oCamera& eye = camera();
        eye.follow = {};
        // The camera is cut loose and all three of its x values are set together, so it jumps to a
        // spot ahead of her instead of gliding. It takes her as its target five frames later.
        eye.x = eye.xTo = eye.xCur = her.x + 480;
    }
    if (t == chaseFrame) follow(her);
    if (t >= chaseFrame && t < chaseTo) {
        her.x = min(her.x + 40, her.xStart - 256);
        if (toInt(t) % 2 == 0) orangeTrail(her, 10);
        // The same kind of wait as for him: the count stays at 118 or less until she is in place.
        if (her.x < her.xStart - 256) cutscene().cutsceneFrames = min(t, heldChase);
    }
    if (t == lookFrame || t == chaseTo) followCentre(1);
    if (t == stopFrame) {
        screenFlash();
        // Stops just the looping effects, such as her aura; one-off effects run out as usual.
        for (fx_general& effect : each<fx_general>()) effect.forceStop = effect.loops;
        // Time stands still through the sprites and the shader, not the frame count, which the
        // clashes below still need. Frame 465 has to undo both.
        her.animSpeed = him.animSpeed = 0;
        camera().currentZoom -= 0.1;
        playSound(snCounter1);
        game().globalShader = GLOBAL_SHADER_DRAMATIC;
    }
    // One clash on every fifteenth frame from 195 to 450, which makes 18.
    if (t >= clashFrom && t < clashTo && toInt(t - clashFrom) % 15 == 0) clash(her);
    if (t == goFrame) {
        screenFlash();
        game().globalShader = GLOBAL_SHADER_NONE;
        // The copy is left first, at her old place, and then she is moved beside him.
        vanish();
        setPlayerCutsceneCoords(him.x - 64, him.y);
        playThenShow(player_anim_reappearEX, sResonanceBreaker_ChargeEX);
        her.animSpeed = 1;
        removeAll(sHyperFlightAura);
        follow(him, 0.5);
        him.animSpeed = 1;
        him.shake = 10;
    }
    if (t == breakerFrame) {
        showPyxa(sResonanceBreakerEX);
        playSound(snResonanceBreaker);
        screenShake(30, 30, 180);
        // Both the offset and the stretch carry the sign of her facing, so the beam turns with
        // her.
        fx_general& beam = createEffect(her.x - 110 * her.scaleX, her.y, her.depth + underCast, sResonanceBeamEX,
                                        {.follow = her, .scaleX = 10 * her.scaleX});
        beam.hitstopIgnore = true;
        setZevuvCutsceneSprite(sZevuvHurt);
    }
    // Five bursts, on frames 495, 498, 501, 504 and 507.
    if (t >= breakerFrame && t <= breakerFrame + 12 && toInt(t - breakerFrame) % 3 == 0) {
        screenShake(10, 10);
        him.shake = 20;
        const Real angle = randomRange(335, 385);
        createEffect(him.x + 32, him.y, him.depth + overCast, sHitSpark, {.rotation = angle});
        createEffectImpactBeams(him, him.x + 32, him.y, 3, 335, 385);
    }
    if (t >= sendFrom) {
        him.x += 40;
        spin(him, 20);
        if (toInt(t) % 2 == 0) puff(him);
    }
    if (t >= endFrame) CUT_CSH_Intro_04();
}

// --- 4: Tritium's towers, and up into Nitra's fleet ---

void CUT_CSH_Intro_05();

// `hard` doubles the shake and nothing else. The quicker pace of the later blows comes from the
// caller.
void tritiumBlow(const oZevuv_Cutscene& him, bool hard) {
    static constexpr std::array punches{snPunchHard, snPunchHard2};
    screenShake(hard ? 10 : 5, hard ? 10 : 5);
    playSound(punches[randomInt(0, 1)], {.pitch = randomRange(0.7, 1)});
    createEffect(him.x + randomInt(-32, 32), him.y + randomInt(-32, 32), him.depth + overCast, sRezSpark);
    createEffect(him.x + 48, him.y, him.depth + underCast, sPuff, {.rotation = randomRange(350, 370)}).velX = -32;
    const Real turn = randomInt(-5, 5);
    createEffectImpactBeams(him, him.x - 32, him.y, randomInt(3, 5), 160 + turn, 200 + turn);
}

void CUT_CSH_Intro_04() {
    constexpr int closeTo = 30, heldAt = 28, spinTo = 60, holdFrom = 30, holdTo = 270, blowsFrom = 60, harderFrom = 180,
                  darkFrame = 160, swapBackFrame = 270, tellFrame = 289, blowFrame = 334, riseFrom = 364,
                  fasterFrom = 424, upFrame = 409, holdUpTo = 424, woosh1 = 439, woosh2 = 479, climbFrom = 464,
                  endFrame = 539;
    constexpr Real below = 960;
    const Real t = sceneFrame(CUT_CSH_Intro_04);
    const Centre at = centre();
    oPlayerCutscene2& her = pyxa();
    oZevuv_Cutscene& him = zevuv();

    if (t == 0) {
        createEffectSpeedLines(her, 1200, false).forceFrames = 1200;
        // Sets the backdrop moving again after the stop in the step before.
        for (oBGController& sky : each<oBGController>()) sky.forceStopScroll = false;
        swapTo({"TR_Color", "TR_Sky", "TR_BuildsB", "TR_Water", "TR_BuildsM", "TR_BuildsF2", "TR_BuildsF1"}, true);
        snapToCentre(0.5);
        setPlayerCutsceneCoords(at.x - 1440, at.y);
        setZevuvCutsceneCoords(at.x - 800, at.y);
        showPyxa(player_anim_dash_air);
        aura(her).scaleX = her.scaleX;
    }
    if (t < closeTo) {
        him.x = min(him.x + 21.44, at.x);
        if (toInt(t) % 2 == 0) puff(him);
        // From 800 out he needs 38 steps of 21.44, more than the count allows by itself, so it
        // waits at 28 until he is in the middle.
        if (him.x < at.x) cutscene().cutsceneFrames = min(t, heldAt);
    }
    if (t < spinTo) {
        spin(him, 20);
        if (t >= closeTo && toInt(t) % 2 == 0) puff(him, -21.44);
    }
    if (t >= holdFrom && t < holdTo) {
        // She is placed afresh on each frame, with a jitter of up to 4 around her spot beside him,
        // so no movement of hers builds up here.
        setPlayerCutsceneCoords(at.x - 16 + randomInt(-4, 4), at.y + randomInt(-4, 4));
        const bool drifting = t >= harderFrom;
        if (t < blowsFrom || toInt(t) % 2 == 0) orangeTrail(her, 6, 1, drifting ? -25.6 : 0);
        if (toInt(t) % 10 == 0) speedRing(her, 0, drifting ? 2 : 1, 0, drifting ? -25.6 : 0);
        if (drifting) camera().tempOffsetX = -256;
    }
    if (t == spinTo) {
        him.rotation = 0;
        screenFlash();
    }
    // One blow on every fourth frame up to 180, 30 in all, and then one on every second frame up
    // to 270, 45 in all.
    const int every = t < harderFrom ? 4 : 2;
    if (t >= blowsFrom && t < holdTo && toInt(t - blowsFrom) % every == 0) tritiumBlow(him, t >= harderFrom);
    if (t == darkFrame) darkenBackground(20, 0.8);
    if (t == harderFrom) {
        for (fx_general& effect : each<fx_general>()) {
            if (effect.sprite == sHyperFlightAura) {
                // The running aura is changed instead of replaced, so it goes on following her.
                // Frame 270 therefore removes it by the new sprite.
                effect.sprite = sInvincibleAuraEX;
                effect.scaleX = effect.scaleY = 2;
            }
        }
        playSound(snAEGThunder);
        screenShake(10, 10);
        screenFlash();
        camera().currentZoom -= 0.1;
    }
    if (t == swapBackFrame) {
        removeAll(sInvincibleAuraEX);
        vanish();
        her.scaleX = -1;
        setPlayerCutsceneCoords(him.x + 86, him.y + 133);
        playThenShow(player_anim_reappearEX, player_anim_fly_idleEX);
        playSound(snLDMDashMove);
    }
    if (t == tellFrame) {
        him.shake = 0;
        // Asks for 105 frames of dark, but the blow 45 frames later cancels what is left, along
        // with the warning sound.
        darkenBackground(105, 0.8);
        playSound(snBossCutinWarning);
        for (const Real angle : {24, 114})
            createEffect(her.x, her.y, her.depth + overCast, sWarningSpark, {.rotation = angle});
    }
    if (t == blowFrame) {
        stopSound(snBossCutinWarning);
        cancelBGDarken();
        screenFlash();
        playSound(snPunchSuperHard);
        follow(him, 0.25);
        him.shake = 20;
        him.rotation = 135 * him.scaleX;
        showPyxa(sEXUppercut);
        // Starts the uppercut from its frame 2, so the blow shows at once.
        her.animFrame = 2;
        queuePlayerCutsceneSprite(player_anim_fly_idleEX);
        setCutsceneHitstopFrames(10);
        screenShake(20, 20, 90);
    }
    // Widens from the 0.25 set by the blow by 0.02 over 30 frames, to 0.85, before the camera goes
    // back to the middle at a zoom of 1.
    if (t >= blowFrame && t < riseFrom) camera().zoom += 0.02;
    if (t >= riseFrom) {
        followCentre(1);
        spin(him, -20);
        // The climb that counts has two parts. From 409 to 423 the lines further down put him back
        // 960 below the middle on each frame, and the faster rise starts from there at 424.
        him.y -= t >= fasterFrom ? 53.44 : 32;
        if (toInt(t) % 2 == 0) puff(him);
    }
    if (t == upFrame) {
        // The lines made at the start of this step are turned upright and kept if they are still
        // there. Otherwise a new set is made.
        if (fxSpeedLines* lines = first<fxSpeedLines>()) {
            lines->forceFrames += 99999;
            lines->vert = lines->forceVert = true;
        } else {
            createEffectSpeedLines(her, 9999999, true).forceVert = true;
        }
        screenFlash();
        swapTo({"NT_CloudsF", "NT_CloudsM", "NT_CloudsB", "NT_ShipsM", "NT_Flagship", "NT_ShipsB", "NT_Sky"}, true);
        showPyxa(player_anim_fly_idleEX);
        setPlayerCutsceneCoords(at.x - 128, at.y + below);
        aura(her, sHyperFlightAura, 90);
    }
    if (t >= upFrame && t < holdUpTo) {
        setZevuvCutsceneCoords(at.x + 128, at.y + below);
        setPlayerCutsceneCoords(at.x - 128, at.y + below);
    }
    // The sounds fall close to the moments the two cross the middle: he does so on frame 441,
    // after 18 steps of 53.44, and she on frame 478, after 15 steps of 64.
    if (t == woosh1 || t == woosh2) {
        screenShake(10, 10);
        playSound(snKBWoosh);
    }
    if (t >= climbFrom) {
        her.scaleX = 1;
        her.y -= 64;
        if (toInt(t) % 2 == 0) orangeTrail(her, 10);
    }
    if (t >= endFrame) CUT_CSH_Intro_05();
}

// --- 5: the last sky ---

void CUT_CSH_Intro_End() {
    // Stays the running script until the talk is closed. The checkpoints are cleared just before
    // the room changes.
    cutsceneSetActiveScript(CUT_CSH_Intro_End);
    if (textboxIsOpen()) return;
    resetCheckpoints();
    SlideTrans(game().rewatchingScene ? Room::sceneSelect : Room::finalBattle);
}

void CUT_CSH_Intro_05() {
    constexpr int shakeTo = 90, fadeFrame = 70, skyFrame = 90, riseFrom = 210, riseTo = 270, heldRise = 268,
                  arriveFrame = 270, talkFrame = 285, heldTalk = 343, loomFrom = 345, loomTo = 435, beamFrame = 435,
                  awayFrame = 440, secondTalkFrame = 465, heldSecond = 478, goFrame = 480, endFrame = 570;
    constexpr Real high = 1120, below = 960;
    const Real t = sceneFrame(CUT_CSH_Intro_05);
    const Centre at = centre();
    oPlayerCutscene2& her = pyxa();
    oZevuv_Cutscene& him = zevuv();

    if (t == 0) {
        setZevuvCutsceneSprite(sZevuvCrossArms_staff);
        for (oDeraduFinalUltBG& sky : each<oDeraduFinalUltBG>()) sky.active = true;
        setZevuvCutsceneCoords(him.xStart, at.y - high);
        setPlayerCutsceneCoords(at.x, at.y);
        snapToCentre(0.5);
    }
    if (t < shakeTo) {
        screenShake(15, 15);
        if (toInt(t) % 2 == 0) orangeTrail(her, 10, 1, 0, 21.44);
        if (toInt(t) % 10 == 0) speedRing(her, 0, 2, 90, 0, 21.44);
    }
    if (t == fadeFrame) {
        // Begins 20 frames before the backdrop changes, so the white has time to cover the swap.
        screenFade(cutscene(), 0.2, colors::white, 90);
        fadeSound(montage.bgm, 0, 1);
    }
    if (t == skyFrame) {
        // Everything left of the chase goes before the new sky is shown. Both actors are reset as
        // well: his spin and shake are ended, and she is put 960 below the middle for her rise.
        destroyAll(kind<fxSpeedLines>);
        clearEffects();
        snapToCentre(0.5);
        swapTo(
            {"CH_Sky", "CH_Sky2", "CH_Sky3", "CH_Sky4", "CH_Sky5", "CH_Stars4", "CH_Stars3", "CH_Stars2", "CH_Stars"},
            true);
        destroyAll(kind<oDeraduFinalUltBG>);
        setPlayerCutsceneCoords(her.xStart, at.y + below);
        him.shake = 0;
        him.rotation = 0;
        him.scaleX = -1;
        him.y = him.yStart;
    }
    if (t >= riseFrom && t < riseTo) {
        her.y = max(her.y - 40, her.yStart);
        game_cutscene& runner = cutscene();
        // Until she arrives the count stays at 268 or less, and once she has, it jumps to at least
        // 268. If her place were level with the marker, she would need 24 steps of 40 and the
        // count would go from 233 to 268.
        runner.cutsceneFrames = her.y > her.yStart ? min(t, heldRise) : max(t, heldRise);
    }
    if (t == arriveFrame) {
        screenFlash();
        screenShake(5, 5);
        clearEffects();
        createEffectImpactBeams(her, her.x, her.y, 10, 0, 360);
        showPyxa(player_anim_fly_idleEX);
        playSound(snWooshBreak);
    }
    if (t == talkFrame) {
        stopSound(mExceedVZevuv);
        unlockAchievement("EXCEED");
        start_dialogue(cutscene(), "DIA_CMH-Pre1");
    }
    // An open box keeps the count at 343 or less. One closed early doesn't cut the step short, as
    // the count still has to run on to 345.
    if (t >= talkFrame && t < loomFrom && textboxIsOpen()) cutscene().cutsceneFrames = min(t, heldTalk);
    if (t >= loomFrom && t < loomTo) {
        screenShake(10, 10);
        him.silhouette = true;
        him.sprite = ptZevuvIntro;
        him.scaleX = -1;
        // He grows with the count, and the random factor is drawn anew each frame, so the size
        // flickers. Halfway, at frame 390, it lies between 0.165 and 0.25.
        const Real size = randomRange(0.33, 0.5) * (t - loomFrom) / (loomTo - loomFrom);
        him.scaleX = -size;
        him.scaleY = size;
    }
    if (t == beamFrame) {
        playSound(snZevuvCounter, {.pitch = 0.8});
        screenShake(10, 10, 90);
        createTeleportLaser(him, him.x, him.y - 800, sZevuvBeam).scaleX = 4;
    }
    // He is moved far off rather than destroyed, because this step still looks him up on each of
    // its remaining frames.
    if (t == awayFrame) setZevuvCutsceneCoords(at.x + 6400, at.y);
    if (t == secondTalkFrame) start_dialogue(cutscene(), "DIA_CMH-Pre2");
    // Works like the first talk's hold, with the count kept at 478 or less until she may leave at
    // 480.
    if (t >= secondTalkFrame && t < goFrame && textboxIsOpen()) cutscene().cutsceneFrames = min(t, heldSecond);
    if (t >= goFrame) {
        her.x += 96;
        orangeTrail(her, 5, 2);
    }
    if (t == goFrame) {
        screenShake(10, 10);
        playSound(snAEGThunder, {.pitch = 0.8});
        showPyxa(player_anim_run_fastestEX);
        aura(her).scaleX = her.scaleX;
    }
    if (t >= endFrame) CUT_CSH_Intro_End();
}

}  // namespace
}  // namespace qp
