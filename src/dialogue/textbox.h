// Conversations. Code names one by its key; data/Dialogue.csv holds the words.
#pragma once

#include "dialogue/box/text_effects.h"
#include "player/input.h"

namespace qp {

enum BoxPosition { BOX_BOTTOM_LEFT, BOX_BOTTOM_RIGHT, BOX_TOP_LEFT, BOX_TOP_RIGHT };

// The sides along which the box grows when it opens, or shrinks when it closes.
enum class BoxAnimation { none, height, width, both };

// What the rows so far have put into the box.
struct TextboxRow {
    int current_line = 0;
    std::string portrait_name;
    Sprite portrait_sprite;
    Sprite last_portrait;  // what a passive box goes back to after Pyxa has winced
    Sound text_sound, default_text_sound;
    std::string goal_text;  // with its tags
    bool last_message = false;

    bool is_question = false;
    std::vector<std::string> answers;
    int current_option = 0;
};

// How far the row has been typed.
struct TextboxTyping : TextEffectFlags {
    std::string current_text;  // with its tags
    bool done_typing = false;
    int typingWait = 0;
    Real game_timer;  // microseconds
    std::vector<obj_text_effect> text_effects;
};

struct TextboxLook {
    static constexpr Real window_width = 1280, window_height = 128;

    BoxPosition position = BOX_BOTTOM_LEFT;
    bool is_opening = true, is_closing = false;
    Real window_draw_width, window_draw_height;
    BoxAnimation open_animation = BoxAnimation::width, close_animation = BoxAnimation::height;
    int portrait_index = 0, portrait_count = 0;

    bool real_font = true;  // otherwise it writes in tiny cells, with every letter's effects
    Real scroll_index_draw;
    bool box_use_bars = false;
    bool use_portrait_window = false;
    bool text_only_mode = false;
    bool debug = false;
};

// The one conversation box. A modal box holds the game until it has been read; a passive one talks on while she runs.
struct obj_textbox : Instance, InputFlags, TextboxRow, TextboxTyping, TextboxLook {
    static constexpr int max_skip_timer = 40;

    bool stop_player_control = true;  // modal
    bool can_skip = true;             // by holding start
    bool ignore_timestop = false;     // a passive box talks on through her dodge
    bool timeStopped = false;

    Real max_auto_timer = 120, auto_timer = 120;  // until a passive or forced box moves on by itself
    bool force_auto_timer = false;
    int skip_timer = max_skip_timer;

    void create() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
    void onDestroy() override;
};

// Replaces any open box. The first row's commands run as `caller`, before this returns; later rows' run as the box.
//     start_dialogue(self, "ActDia_CD4-10").stop_player_control = false;
obj_textbox& start_dialogue(Instance& caller, std::string_view key);
// Scenes wait on this. It holds until the box has folded away.
inline bool textboxIsOpen() { return any<obj_textbox>(); }
// Folds the box away. No later row is shown, and none of their commands run.
void closeTextboxNow();
// The row that shows moves on by itself this long after it has been typed, and not on a press.
void diaForceAutoTime(Real frames);
// Shows or hides what passive boxes say.
void togglePassiveDialogue();

}  // namespace qp
