/*
 * Shows live state as text in two separate readouts. For the panel, describe gathers the player's
 * fields into one string, line by line, and drawDebugHUD measures that string to lay a dark box
 * behind it. The frame-rate text is instead a lasting oText, made when first needed and held by
 * the game system, whose contents showTrainingText refreshes on each call. Its peak has to outlive
 * the call, so it is kept in a global.
 */
#include "ui/hud/debug_panel.h"

#include "art/fonts.h"
#include "core/core.h"
#include "dialogue/text.h"
#include "player/player.h"
#include "runtime/host.h"

namespace qp {
namespace {

// "NONE" for an empty slot, or a function that was given no name.
std::string_view nameOf(Script<Player> script) {
    const std::string_view name = script.name();
    return name.empty() ? "NONE" : name;
}

std::string_view modeName() {
    switch (getGameMode()) {
        case GAME_MODE_STORY: return "NORMAL";
        case GAME_MODE_STAGE_RUSH_PURE: return "STAGE RUSH: PURE";
        case GAME_MODE_STAGE_RUSH: return "STAGE RUSH";
        case GAME_MODE_BOSS_RUSH_PURE: return "BOSS RUSH: PURE";
        case GAME_MODE_BOSS_RUSH: return "BOSS RUSH";
        default: return "OTHER";
    }
}

std::string_view statusName(std::size_t status) {
    constexpr std::array<std::string_view, 8> names{"NONE",   "INVINCIBLE", "NONE",      "HYPER",
                                                    "SLOWED", "BURNING",    "PARALYZED", "FLOATY"};
    // The status number is the index, so the order of names matters: 5 gives BURNING. A number
    // past the end gives NONE instead of reading outside the array.
    return status < names.size() ? names[status] : "NONE";
}

// The second value is the count that goes with the state, or 0 where none is shown for it.
std::pair<std::string_view, Real> stateAndTimer(const Player& pyxa) {
    switch (pyxa.state) {
        case PLAYER_STATE_WALLJUMP: return {"WALLJUMP", 0};
        case PLAYER_STATE_CLING: return {"CLING", pyxa.clingTimer};
        case PLAYER_STATE_SLIDE: return {"SLIDE", 0};
        case PLAYER_STATE_DASH: return {"DASH", pyxa.dashFrames};
        case PLAYER_STATE_ATTACK: return {"ATTACK", pyxa.elapsedATKFrames};
        case PLAYER_STATE_CHARGE: return {"CHARGE", 0};
        // Shares the result of the case below, so the panel does not tell the two states apart.
        case PLAYER_STATE_RAILREQ:
        case PLAYER_STATE_GIMMICK: return {"GIMMICK", 0};
        case PLAYER_STATE_HIT: return {"HIT", 0};
        case PLAYER_STATE_DEAD: return {"DEAD", 0};
        case PLAYER_STATE_REVIVE: return {"REVIVED", 0};
        default: return {"FREE", 0};
    }
}

// Text passes through unchanged, while numbers and flags go to the overload below, which rounds to
// two decimals: 3.14159 comes out as 3.14. Both are needed because line sends every value through
// plain.
std::string_view plain(std::string_view name) { return name; }
// Flags come out as 1 and 0.
double plain(Real number) { return (round(number * 100) / 100).value(); }

std::string describe(const Player& pyxa) {
    std::string text;
    // The format arrives as an argument, so fmt can check it only at run time. A placeholder
    // without a value throws when the panel is drawn, not when the code is built, so keep the two
    // in step.
    const auto line = [&](std::string_view format, auto... values) {
        text += fmt::format(fmt::runtime(format), plain(values)...) + '\n';
    };
    const auto [state, stateTimer] = stateAndTimer(pyxa);
    // Shown as NONE in place of attackScript or gimmickScript when she is not in the matching
    // state, since those fields may still hold an old script.
    const Script<Player> none;

    line("Game Mode: {}", modeName());
    line("Rewatching scene: {}", game().rewatchingScene);
    line("XY coord: ({}, {})", pyxa.x, pyxa.y);
    line("Velocity: ({}, {})", pyxa.velX, pyxa.velY);
    line("Grav/Base/Timer: ({}/ {}/ {})", pyxa.grav, pyxa.baseGrav, pyxa.gravTimer);
    line("HrzDir/FacDir/ZHDir/FrcDir: {}/{}/{}/{}", pyxa.horzDir, pyxa.facingDir, pyxa.zeroHorzDir, pyxa.forceDir);
    line("Addl. impulse: ({}, {})", pyxa.addlX, pyxa.addlY);
    // The first figure is worked out, not a field: it is 1 only if she has control and no frames
    // of lost control remain.
    line("Can control/No ctrl frames: {} / {}", pyxa.hasControl && pyxa.noControlFrames <= 0, pyxa.noControlFrames);
    line("Stored Momentum/Frames: {}/ {}", pyxa.storedMomentum, pyxa.momentumFrames);
    line("On ground/close grnd/wall/ceil: {}/{}/{}/{}", pyxa.onGround, pyxa.closeToGround, pyxa.onWall, pyxa.atCeil);
    // Recovery frames count as invincible too, so the first figure can be 1 while iFrames is
    // false.
    line("Invincible/iFrames: {} / {}", pyxa.iFrames || pyxa.recoveryFrames > 0, pyxa.recoveryFrames);
    line("Status/Stat. Time: {} / {}", statusName(pyxa.status), pyxa.statusTimer);
    line("State: {} / {}", state, stateTimer);
    // The current script shows only during an attack, but the last one shows in any state. Stale
    // means that rezFactor has come down to 0.
    line("Atk Script: {} Last/Rpts/Stale/Time:{}/{}/{}/{}",
         nameOf(pyxa.state == PLAYER_STATE_ATTACK ? pyxa.attackScript : none), nameOf(pyxa.lastAttack),
         pyxa.repeatAttacks, pyxa.rezFactor == 0, pyxa.repeatAttackResetTimer);
    line("Gimmick: {}", nameOf(pyxa.state == PLAYER_STATE_GIMMICK ? pyxa.gimmickScript : none));
    line("Slope/Ceiling Angle: {} / {}", pyxa.slopeAngle, pyxa.ceilAngle);
    line("Hitstop Frames: {}", globals().hitstopFrames);
    return text;
}

// The uncapped rate jumps about, so the text shows its recent peak.
struct FrameRatePeak {
    int maxRealFPS = 0;
};

oText& makeFrameRateText() {
    // Placed 64 above the bottom edge, with the text running down from there, to leave room for
    // its two lines.
    oText& text = spawn<oText>(0, screenHeight - 64, 90);
    text.gui = true;
    text.font = fStandard;
    text.align = Align::topLeft;
    text.size = 0.5;
    return text;
}

}  // namespace

void drawDebugHUD(const Instance& hud) {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !(game().debugMode || game().debugOverlay)) return;

    const std::string text = describe(*pyxa);
    // One style serves for both measuring and drawing; with two, the box would no longer fit the
    // text.
    const TextStyle style{.font = fDebug, .scale = 0.33};
    const Real top = hud.y + 112;
    // Drawn before the text so that it lies behind. The box starts at 0 and the text at 16, so
    // hud.x must be at least 11 for the longest line to stay inside.
    drawRectangle(0, top, hud.x + textWidth(style, text) + 5, top + 16 + textHeight(style, text) + 5,
                  {.color = colors::black, .opacity = 0.25});
    drawText(text, 16, top + 16, style);
}

void showTrainingText() {
    game_system& system = game();
    // Made on the first call and reused after that; an empty reference brings a new one.
    if (!system.trainingText) system.trainingText = makeFrameRateText();

    int& peak = global<FrameRatePeak>().maxRealFPS;
    // On every tenth frame the old peak is dropped and the present rate taken; in between only a
    // higher rate replaces it. Rates of 900, 1200 and 1000 show as 900, 1200 and 1200. This goes
    // on while the text is hidden, so the figure is current when it is shown again.
    peak = max(system.frames % 10 == 0 ? 0 : peak, uncappedFrameRate());
    system.trainingText->visible = system.showFPS;
    if (system.showFPS) system.trainingText->txt = fmt::format("FPS: {}\nREAL FPS: {}", measuredFrameRate(), peak);
}

}  // namespace qp
