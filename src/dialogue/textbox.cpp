/*
 * Runs the one conversation box from its opening until it has folded away. start_dialogue replaces
 * any open box and applies the first row. After that, each step holds the game or follows it,
 * checks for a skip, and then either moves the box's sides or lets the portrait and dialogue_step
 * run. Closing is a request carried by is_closing, so the box lives on while it folds, and
 * onDestroy gives back what a modal box held.
 */
#include "dialogue/textbox.h"

#include <cstdlib>

#include "art/dialogue/portraits.h"
#include "core/core.h"
#include "dialogue/box/phases.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "enemies/attackable.h"
#include "player/body.h"
#include "player/player.h"
#include "sound/dialogue.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

void holdPlay(obj_textbox& self) {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    resetGameSpeedTemp();
    holdLevelTimer(true);
    game().canPause = false;
    self.hasControl = true;

    atLeast(pyxa->noControlFrames, 10);
    atLeast(pyxa->recoveryFrames, pyxa->maxRecovery);
    pyxa->noFlashFrames = 1;
    pyxa->comboTimer = pyxa->maxComboTime;
    pyxa->hyperNodeTick = false;
    // class_enemySkel does not derive from class_enemy, so this loop does not reach skeletal
    // enemies.
    for (class_enemy& enemy : each<class_enemy>()) {
        enemy.attackCD = enemy.maxAttackCD;
        atLeast(enemy.restFrames, 5);
    }
}

// A passive box stops when time does, and Pyxa's portrait winces when she is hit.
void followPlay(obj_textbox& self) {
    self.hasControl = false;
    const bool pyxaSpeaks = self.portrait_name == "PYXA";
    if (any<player_dead>()) {
        self.timeStopped = true;
        if (pyxaSpeaks) self.portrait_sprite = ptPyxaHurt;
        return;
    }

    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    // Within one hitstop the flag is set but never cleared, so a box that has stopped stays
    // stopped until the hitstop ends, even if the dodge is over sooner.
    if (!inHitstop()) {
        self.timeStopped = false;
    } else if ((pyxa->dashDodge && !self.ignore_timestop) || pyxa->state == PLAYER_STATE_DEAD) {
        self.timeStopped = true;
    }
    // Chosen afresh every step, also when time has just been stopped above, so the wince lasts
    // exactly as long as the hit state.
    if (pyxaSpeaks) self.portrait_sprite = pyxa->state == PLAYER_STATE_HIT ? ptPyxaHurt : self.last_portrait;
}

// A scene that has a skip of its own closes the box itself.
void checkSkip(obj_textbox& self) {
    // Letting go of start refills the timer. From 40, forty steps of holding bring it to 0 and the
    // next one closes the box. An alternate game mode closes it without asking for the key or for
    // can_skip.
    const bool skippable = self.stop_player_control && !self.is_opening && !cutscene().skipScript;
    if (skippable && isAlternateGameMode()) return closeTextboxNow();
    if (!skippable || !self.key_start_hold || !self.can_skip) {
        self.skip_timer = self.max_skip_timer;
    } else if (self.skip_timer > 0) {
        --self.skip_timer;
    } else {
        closeTextboxNow();
    }
}

// The count lets two steps pass and acts on the third, so a frame lasts three steps. The floor of
// 1 keeps the remainder defined for a sprite without frames.
void animatePortrait(obj_textbox& self) {
    constexpr int portrait_speed = 2;
    if (self.text_only_mode || ++self.portrait_count <= portrait_speed) return;
    self.portrait_count = 0;
    self.portrait_index = (self.portrait_index + 1) % max(info(self.portrait_sprite).frames, 1);
}

bool movesWidth(BoxAnimation how) { return how == BoxAnimation::width || how == BoxAnimation::both; }
bool movesHeight(BoxAnimation how) { return how == BoxAnimation::height || how == BoxAnimation::both; }

void open_textbox(obj_textbox& self) {
    const auto grow = [](Real size, Real full, bool gradually) {
        constexpr int steps = 5;
        return gradually ? Approach(size, full, full / steps) : full;
    };
    // A side that does not take part jumps to its full length at once. By default the height is
    // 128 from the first step while the width gains 256 a step, reaching 1280 on the fifth.
    self.window_draw_width = grow(self.window_draw_width, self.window_width, movesWidth(self.open_animation));
    self.window_draw_height = grow(self.window_draw_height, self.window_height, movesHeight(self.open_animation));
    if (self.window_draw_width < self.window_width || self.window_draw_height < self.window_height) return;

    // The step has already taken its opening branch, so the first letters come one step later.
    self.is_opening = false;
    if (!self.stop_player_control && globals().showPassiveDialogue) playSound(snTextBlip);
}

void close_textbox(obj_textbox& self) {
    constexpr int steps = 10;
    // holdPlay has set this again earlier in the same step, so the release must be repeated for as
    // long as a modal box folds.
    holdLevelTimer(false);
    if (movesWidth(self.close_animation)) self.window_draw_width -= self.window_width / steps;
    if (movesHeight(self.close_animation)) self.window_draw_height -= self.window_height / steps;
    // One side at zero is enough. With no animation neither side shrinks, so the box goes on its
    // first closing step.
    if (self.close_animation == BoxAnimation::none || min(self.window_draw_width, self.window_draw_height) <= 0) {
        destroy(self);
    }
}

}  // namespace

void obj_textbox::create() {
    PlayerControlInit(*this);
    last_portrait = ptPyxa;
}

void obj_textbox::step() {
    for (obj_text_effect& letter : text_effects) letter.animate(game_timer);
    stop_player_control ? holdPlay(*this) : followPlay(*this);
    if (timeStopped) return;

    checkSkip(*this);
    // Both can be true. Opening adds a fifth where closing takes a tenth, so a box told to close
    // early still unfolds fully before it folds, unless it closes without animation.
    if (is_opening || is_closing) {
        if (is_opening) open_textbox(*this);
        if (is_closing) close_textbox(*this);
    } else {
        animatePortrait(*this);
        dialogue_step(*this);
    }
}

// During a scene the runner draws it, above the splash picture.
void obj_textbox::drawScreen() {
    if (!cutscene().cutsceneActive) drawTextbox(*this);
}

void obj_textbox::onDestroy() {
    // A running scene keeps its own hold on pausing, so the box leaves that alone.
    if (!cutscene().cutsceneActive) game().canPause = true;
    if (!stop_player_control) return;
    holdLevelTimer(false);
    setGameSpeedToCurrent();
}

// The box comes back modal. A caller that wants it passive must say so before the box's first
// step, or holdPlay will seize the game.
obj_textbox& start_dialogue(Instance& caller, std::string_view key) {
    constexpr int boxDepth = 75;
    destroyAll<obj_textbox>();
    obj_textbox& box = spawn<obj_textbox>(0, 0, boxDepth);
    goToRow(box, key, caller);
    return box;
}

// This only raises flags. The box's own step does the folding, so one that stands in stopped time
// waits until time runs again.
void closeTextboxNow() {
    for (obj_textbox& box : each<obj_textbox>()) box.last_message = box.done_typing = box.is_closing = true;
}
REGISTER_COMMAND(closeTextboxNow);

// Affects the box that is open now; one started later begins with the force off.
void diaForceAutoTime(Real frames) {
    for (obj_textbox& box : each<obj_textbox>()) {
        box.auto_timer = frames;
        box.force_auto_timer = true;
    }
}

void togglePassiveDialogue() { globals().showPassiveDialogue = !globals().showPassiveDialogue; }
REGISTER_COMMAND(togglePassiveDialogue);

namespace {

void startFromRow(Instance& self, std::string_view key, std::string_view) { start_dialogue(self, key); }
void forceAutoTimeFromRow(Instance&, std::string_view frames, std::string_view) {
    // strtod needs a terminated string, which a view does not promise, hence the copy. Text that
    // is no number gives 0.
    diaForceAutoTime(std::strtod(std::string(frames).c_str(), nullptr));
}
const bool registered =
    registerCommand("start_dialogue", startFromRow) && registerCommand("diaForceAutoTime", forceAutoTimeFromRow);

}  // namespace
}  // namespace qp
