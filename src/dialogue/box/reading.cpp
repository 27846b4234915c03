// How the box goes through a conversation: a row is applied, typed and confirmed, and then comes the next.
#include "core/core.h"
#include "dialogue/box/phases.h"
#include "dialogue/box/table.h"
#include "dialogue/commands.h"
#include "runtime/sound.h"
#include "sound/dialogue.h"

namespace qp {
namespace {

// Callers return straight after this and leave the box alone, since it has been told to close.
void giveUp(std::string_view problem) {
    reportError(problem);
    closeTextboxNow();
}

// Reports a missing asset but still passes the empty one on. For a sound that is harmless, as
// typeOn then falls back to default_text_sound.
template <class Asset>
Asset reportedIfNone(Asset asset, std::string_view name, int line) {
    if (!asset) reportError(fmt::format("Dialogue row {} names \"{}\", which does not exist", line, name));
    return asset;
}

// An empty cell leaves what the row before had. The row's commands run as `applier`.
void set_textbox_parameters(obj_textbox& self, int line, Instance& applier) {
    // proceed adds one to the current row without looking, so the end of the table is caught here.
    if (line >= dialogueTable().rows()) return giveUp("A conversation runs past the end of the dialogue table");
    const DialogueRow row = dialogueTable().row(line);
    self.current_line = line;

    if (!row.speaker.empty()) self.portrait_name = row.speaker;
    if (!row.sound.empty()) self.text_sound = reportedIfNone(findSound(row.sound), row.sound, line);
    if (!row.portrait.empty()) {
        self.last_portrait = self.portrait_sprite = reportedIfNone(findSprite(row.portrait), row.portrait, line);
    }
    // Before the text, whose variables show what the commands have done.
    parse_commands(applier, self, row.commands);
    // A command may have removed the box, and then there is nothing left to fill in.
    if (!self.exists()) return;
    if (!row.text.empty()) self.goal_text = parse_inline_variables(std::string(row.text));

    self.is_question = !row.question.empty();
    // A row that asks nothing clears the list, or drawAnswers would go on showing the answers of
    // the last question.
    self.answers = self.is_question ? dialogueTable().answersOf(line) : std::vector<std::string>();
    if (!self.is_question && row.text.empty()) {
        reportError(fmt::format("Error! Empty message found with no necessary parameters. Line number: {}", line));
    }
}

// Types one letter or one whole tag, and gives its first character.
char typeNext(obj_textbox& self) {
    // current_text is the part of goal_text typed so far, tags included, so its length is where to
    // go on. clearLine must empty it before a new text is typed.
    const std::string_view rest = std::string_view(self.goal_text).substr(self.current_text.size());
    if (const std::size_t tag = leadingTagLength(rest)) {
        self.current_text += rest.substr(0, tag);
        // Cuts off the brackets: "[red]" is 5 long, and 3 characters from position 1 give "red".
        parse_effect_commands(self, rest.substr(1, tag - 2));
    } else if (!rest.empty()) {
        // Runs to the byte that starts the next character, so a letter of several bytes is typed
        // whole and gets a single effect.
        const auto letterEnd = std::find_if(rest.begin() + 1, rest.end(), startsCharacter);
        self.current_text.append(rest.begin(), letterEnd);
        self.text_effects.push_back(apply_text_effects(self, static_cast<int>(self.current_text.size())));
    }
    self.done_typing = self.current_text.size() == self.goal_text.size();
    return rest.empty() ? ' ' : rest.front();
}

// The wait in frames: 2 after a letter, 4 after a comma, 6 after a full stop, and 1 when sped up.
// A tag counts as a letter here, since typeNext gives its '['.
int pauseAfter(char letter, bool spedUp) {
    constexpr int type_speed = 2;
    if (spedUp) return 1;
    if (letter == '.' || letter == '?' || letter == '!') return 3 * type_speed;
    if (letter == ',' || letter == ';' || letter == ':') return 2 * type_speed;
    return type_speed;
}

void typeOn(obj_textbox& self) {
    if (--self.typingWait > 0) return;
    const char letter = typeNext(self);
    if (self.done_typing) return;

    // Passive text runs at full speed without a key, as the player is busy elsewhere.
    const bool spedUp = self.key_dash || !self.stop_player_control;
    self.typingWait = pauseAfter(letter, spedUp);
    // Sped-up typing would sound at each letter in turn, so only odd lengths make a noise.
    if (self.stop_player_control && (!spedUp || self.current_text.size() % 2 == 1)) {
        playSound(self.text_sound ? self.text_sound : self.default_text_sound);
    }
}

// Goes through typeNext rather than copying the text, so that the tags still take effect and each
// letter gets its own. It ends because each call takes at least one character until none is left.
void completeLine(obj_textbox& self) {
    while (!self.done_typing) typeNext(self);
}

void clearLine(obj_textbox& self) {
    self.done_typing = false;
    self.current_text.clear();
    self.text_effects.clear();
    self.typingWait = self.current_option = 0;
}

void proceed(obj_textbox& self) {
    self.auto_timer = self.max_auto_timer;
    // countAutoAdvance sets this key itself. Left on, it would be read as hurry in the next
    // dialogue_step and complete the new line at once.
    self.key_confirm = false;
    if (self.last_message) {
        if (self.stop_player_control) setGameSpeedToCurrent();
        self.is_closing = true;
        return;
    }

    int leadingRow = self.current_line;  // the one whose goto counts
    if (self.is_question) {
        if (self.answers.empty()) return giveUp(fmt::format("The question in row {} has no answers", leadingRow));
        // Answers sit right below their question. For a question in row 10, option 1 is row 12,
        // and that row's goto is followed.
        leadingRow += self.current_option + 1;
        playSound(snd_answer_select);
    } else if (!self.stop_player_control && globals().showPassiveDialogue) {
        playSound(snTextBlip);
    }

    // Sets current_option back to 0, so the chosen row has to be worked out before this.
    clearLine(self);
    const std::string_view gotoId = dialogueTable().row(leadingRow).gotoId;
    // A question has to go through an id, even an empty one, which is not found and ends the
    // conversation with a report. Running on to the next row would show an answer as if it were
    // speech.
    if (self.is_question || !gotoId.empty()) return goToRow(self, gotoId, self);
    set_textbox_parameters(self, self.current_line + 1, self);
}

// Once the timer is at 0 this acts as a press of confirm. It also drops force_auto_timer, so
// waitForReader goes on in the same frame.
void countAutoAdvance(obj_textbox& self) {
    if (self.auto_timer > 0) {
        --self.auto_timer;
    } else {
        self.key_confirm = true;
        self.force_auto_timer = false;
    }
}

// Stops at both ends instead of going round, and makes a sound only if the choice has moved.
void pickAnswer(obj_textbox& self) {
    const int before = self.current_option;
    if (self.key_up_tap && self.current_option > 0) {
        --self.current_option;
    } else if (self.key_down_tap && self.current_option + 1 < std::ssize(self.answers)) {
        ++self.current_option;
    }
    if (self.current_option != before) playSound(snd_answer_change);
}

// While the timer is forced, the player's keys do nothing. A passive box without it moves on by
// timer or by key.
void waitForReader(obj_textbox& self) {
    if (!self.stop_player_control || self.force_auto_timer) countAutoAdvance(self);
    if ((self.key_confirm || self.key_punch) && !self.force_auto_timer) return proceed(self);
    if (self.is_question) pickAnswer(self);
}

}  // namespace

void goToRow(obj_textbox& self, std::string_view id, Instance& applier) {
    const std::optional<int> line = dialogueTable().find_line_number(id);
    if (!line) return giveUp(fmt::format("No dialogue row has the id \"{}\"", id));
    set_textbox_parameters(self, *line, applier);
}

void dialogue_step(obj_textbox& self) {
    // Last frame's press completes the line, so that one press never both completes and confirms it.
    const bool hurried = self.key_confirm;
    // From here on the keys are this frame's, which is why the old confirm was kept above.
    self.game_timer = clockMicros();
    PlayerInputCheck(self);

    if (self.done_typing) {
        waitForReader(self);
    } else if (hurried) {
        completeLine(self);
    } else {
        typeOn(self);
    }
}

}  // namespace qp
