/*
 * Draws the text box from the state that the reading code leaves in obj_textbox. drawTextbox works
 * out the box's corner once and hands it to the parts, which it draws from back to front: band,
 * speaker, text, answers. The text goes one of two ways, as a whole string in the real font or
 * letter by letter in the tiny one. Drawing changes one thing in the box, scroll_index_draw, which
 * eases along with each draw of the tiny font.
 */
#include "art/dialogue/box.h"
#include "art/fonts.h"
#include "core/core.h"
#include "dialogue/box/phases.h"
#include "dialogue/cutscene.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

constexpr Real box_opacity_norm = 0.9, box_opacity_passive = 0.35;
constexpr Real textLeft = 49, textTop = 8;
constexpr Real type_spacing_y = 6.4;
constexpr Real cell = 8;  // of the tiny font

struct Corner {
    Real x, y;
};

bool isAtTop(const obj_textbox& self) { return self.position == BOX_TOP_LEFT || self.position == BOX_TOP_RIGHT; }

// The box's top left corner on the screen. It uses the drawn size, so the box stays against its
// edge whatever that size is at the moment.
Corner cornerOf(const obj_textbox& self) {
    const bool atRight = self.position == BOX_BOTTOM_RIGHT || self.position == BOX_TOP_RIGHT;
    return {atRight ? screenWidth - self.window_draw_width : 0,
            isAtTop(self) ? 0 : screenHeight - self.window_draw_height};
}

Real opacityOf(const obj_textbox& self) { return self.stop_player_control ? box_opacity_norm : box_opacity_passive; }

// The box itself: the window's plain middle, stretched, or with its bars the whole window.
void drawBand(const obj_textbox& self, Corner at) {
    // The extra 0.9 makes the band fainter than the framed windows: 0.9 * 0.9 = 0.81 for a box
    // that stops the player, and 0.35 * 0.9 = 0.315 for a passive one.
    drawSpriteStretched(self.box_use_bars ? spr_window_design : spr_window_centre, 0, at.x, at.y,
                        self.window_draw_width, self.window_draw_height, {.opacity = opacityOf(self) * 0.9});
}

// A framed window of at least two cells each way, such as the one that holds the answers.
void draw_window(const obj_textbox& self, Corner at, Real width, Real height) {
    constexpr Real smallest = 2 * 8;
    drawSpriteStretched(spr_window_design, 0, at.x, at.y, max(width, smallest), max(height, smallest),
                        {.opacity = opacityOf(self)});
}

void drawName(const obj_textbox& self, Corner box) {
    constexpr Real plateHeight = 48, indent = 56, lift = 6.4, rim = 5;
    // The plate hangs below a box at the top and stands on one at the bottom. A top box starts at
    // y 0, so window_height alone is its lower edge.
    const Corner plate{self.position == BOX_TOP_RIGHT ? box.x : 0,
                       isAtTop(self) ? self.window_height : box.y - plateHeight};
    if (self.use_portrait_window) {
        // The indent of 56 and one more pixel on both sides: a name 200 wide gets a plate of 314.
        draw_window(self, plate, textWidth(fMenu, self.portrait_name) + 2 * (1 + indent), plateHeight);
    }
    const Real x = plate.x + indent, y = plate.y - lift;
    // Must be drawn first: it lies 5 higher, and the copy that follows covers all but a dark edge
    // above the letters.
    drawText(self.portrait_name, x, y - rim, {.font = fMenu, .color = colors::black});
    drawText(self.portrait_name, x, y, {.font = fMenu, .shadow = rim});
}

void drawPortrait(const obj_textbox& self, Corner box) {
    constexpr Real modalX = 1023, passiveX = 150, passiveScale = 0.67;
    // Lives until the function returns, so it covers whichever portrait is drawn below.
    ShaderScope stopped(self.timeStopped ? shaders::freeze : shaders::none);
    if (self.stop_player_control) {
        drawSprite(self.portrait_sprite, self.portrait_index, box.x + modalX, box.y);
    } else {
        // A passive portrait has a fixed x and follows only the height of the box.
        drawSprite(self.portrait_sprite, self.portrait_index, passiveX, box.y,
                   {.scale = passiveScale, .opacity = box_opacity_passive});
    }
}

void drawSpeaker(const obj_textbox& self, Corner box) {
    if (self.stop_player_control) drawName(self, box);
    drawPortrait(self, box);
    if (self.key_start_hold && (self.skip_timer < self.max_skip_timer || cutscene().skipScript)) drawSkipHint(box.y);
}

void drawRowText(const obj_textbox& self, Corner box) {
    TextStyle style = boxTextStyle();
    if (!self.stop_player_control) style.opacity = 0.9;
    if (self.timeStopped) style.color = colors::grey;
    // The typed text still holds its tags. typeNext adds a tag in one piece, so no half of one can
    // show here.
    drawText(trim_commands(self.current_text), box.x + textLeft, box.y + textTop, style);
}

void drawCell(char letter, Real x, Real y, const SpriteStyle& style) {
    // In the order of the sprite's frames.
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:()/.,!? '^-";
    // The position in the list is the frame: 'a' is 0, 'A' 26, '0' 52. A character that is not
    // listed draws nothing, though its cell stays taken.
    if (const std::size_t frame = letters.find(letter); frame != letters.npos) {
        drawSprite(spr_dialogue_font, static_cast<int>(frame), x, y, style);
    }
}

// The tiny font shows each letter's colour and motion, and scrolls up when the box is full.
void drawRowCells(obj_textbox& self, Corner box) {
    // A line takes 8 + 6.4 = 14.4 pixels.
    constexpr Real pitch = cell + type_spacing_y, scrollEase = 0.2, topClip = 5;
    const std::size_t columns = toInt(boxTextStyle().wrapWidth / cell);
    const int linesInView = toInt((self.window_height - textTop) / pitch);
    // Lays out the whole row, not just what is typed. That way a word's full length is known at
    // its first letter, and it doesn't jump to the next line halfway through.
    const std::string text = trim_commands(self.goal_text);

    ClipScope inside(box.x, box.y + topClip, box.x + self.window_width, box.y + self.window_height);
    std::size_t column = 0;
    int line = 0;
    // There is one effect for each typed letter, so their number is how far the typing has come.
    for (std::size_t i = 0; i < std::min(text.size(), self.text_effects.size()); ++i) {
        const obj_text_effect& letter = self.text_effects[i];
        drawCell(text[i], box.x + textLeft + static_cast<int>(column++) * cell + letter.x_offset,
                 box.y + textTop + (line - self.scroll_index_draw) * pitch + letter.y_offset,
                 {.tint = letter.color, .opacity = letter.opacity});

        // The length of the word after this character, up to the next space or the end of the
        // text. In "go home" the space is at 2, so the word is 7 - 3 = 4 long and column is
        // already 3. With 6 columns, 3 + 4 is too many and "home" starts a new line. A word longer
        // than a line is not split.
        const std::size_t nextWord = std::min(text.find(' ', i + 1), text.size()) - (i + 1);
        if (text[i] == ' ' && column + nextWord > columns) {
            column = 0;
            ++line;
        }
    }
    self.scroll_index_draw = lerp(self.scroll_index_draw, max(line + 1 - linesInView, 0), scrollEase);
}

void drawAnswer(const obj_textbox& self, std::string_view answer, Real x, Real y, Real opacity) {
    if (self.real_font) return drawText(answer, floor(x), floor(y), {.font = fDialogue, .opacity = opacity});
    // The exchange draws at the old x and moves x one cell on for the next letter.
    for (const char letter : answer) drawCell(letter, std::exchange(x, x + cell), y, {.opacity = opacity});
}

void drawAnswers(const obj_textbox& self, Corner box) {
    constexpr Real padding = 7, unselected = 0.6;
    const int count = static_cast<int>(self.answers.size());
    const Real pitch = (self.real_font ? textHeight(fDialogue, "A") : cell) + type_spacing_y;
    Real widest = 0;
    for (const std::string& answer : self.answers) {
        widest = max(widest, self.real_font ? textWidth(fDialogue, answer) : cell * static_cast<int>(answer.size()));
    }

    // Three answers in the tiny font, the longest of 10 letters, give 80 + 14 = 94 by 3 * 14.4 +
    // 14 = 57.2.
    const Real width = widest + 2 * padding, height = count * pitch + 2 * padding;
    // Lines up with the box's right edge, on the side that faces the middle of the screen.
    const Corner window{box.x + self.window_width - width, isAtTop(self) ? box.y + self.window_height : box.y - height};
    draw_window(self, window, width, height);
    for (int i = 0; i < count; ++i) {
        drawAnswer(self, self.answers[i], window.x + padding, window.y + padding + i * pitch,
                   i == self.current_option ? 1 : unselected);
    }
}

// Red shows the box as drawn, lime the width at which text wraps, and the yellow dot where the
// text starts.
void drawGuides(const obj_textbox& self, Corner box) {
    const Real left = box.x + textLeft, top = box.y + textTop, bottom = box.y + self.window_draw_height;
    drawRectangle(box.x, box.y, box.x + self.window_draw_width, bottom, {.color = colors::red, .stroke = 1});
    drawRectangle(left, top, left + boxTextStyle().wrapWidth, bottom, {.color = colors::lime, .stroke = 1});
    drawCircle(left, top, 2, {.color = colors::yellow});
}

}  // namespace

// Both fonts depend on wrapWidth: the real one wraps by it, and drawRowCells divides it into
// columns.
TextStyle boxTextStyle() { return {.font = fDialogue, .wrapWidth = 1132, .lineSpacing = 48}; }

void drawSkipHint(Real bottom) {
    constexpr Real right = 1256;
    drawText("SKIP (HOLD)", right, bottom,
             {.font = fMenu, .align = Align::bottomRight, .scale = 0.67, .shadow = 32.0 / 7});
}

void drawTextbox(obj_textbox& self) {
    // Comes before the return below, so the HUD is drawn even when passive dialogue is switched
    // off.
    drawMiniHUDUnderTextbox();
    if (!self.stop_player_control && !globals().showPassiveDialogue) return;

    const Corner box = cornerOf(self);
    drawBand(self, box);
    if (self.debug) drawGuides(self, box);
    // Until the box is fully open, and again while it closes, only the band and the guides show.
    if (self.is_opening || self.is_closing) return;

    if (!self.text_only_mode) drawSpeaker(self, box);
    self.real_font ? drawRowText(self, box) : drawRowCells(self, box);
    // The answers appear once the question is typed, which is also when dialogue_step starts to
    // let the player pick one.
    if (self.done_typing && !self.answers.empty()) drawAnswers(self, box);
}

}  // namespace qp
