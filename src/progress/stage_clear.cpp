// The stage-clear screen, which the score holder draws over the stilled stage.

#include "music/tunes.h"
#include "player/player.h"
#include "progress/clear_time.h"
#include "progress/goal_sequence.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/score.h"
#include "progress/side_panel.h"

namespace qp {
namespace {

// A title set for the room comes first. Otherwise the goal's clear music decides, and with no goal
// the words are STAGE CLEAR. The longer DISTRICT CLEAR takes the smaller scaleX, 1.15 against
// 1.35.
ClearTitle clearTitle() {
    if (!here().clearTitle.text.empty()) return here().clearTitle;
    const GoalSequence* goal = first<GoalSequence>();
    return goal && goal->clearMusic == mDistrictClear ? ClearTitle{"DISTRICT CLEAR", 1.15}
                                                      : ClearTitle{"STAGE CLEAR", 1.35};
}

std::string inNodes(Real count) { return toText(count) + "n"; }

// A result's index is also its place in the entrance, so moving a line of the table changes when
// it appears. The empty entry is a gap, which takes a place, a row and 20 more: the rows above it
// run from 128 to 288, the gap falls at 328 and NODES follows at 388.
void drawResults(const game_score& self) {
    struct Result {
        std::string label, value, letter;
        Color color = colors::white;
    };
    constexpr Real gapHeight = 20, lettersX = panel::left - 34;
    const Result results[] = {
        {"TIME:", ClearTime(self.lvlClearFullTime).text(), self.letters[RANK_TIME]},
        {"KOs:", toText(self.lvlClearEnemies), self.letters[RANK_KOS]},
        {"RESONANCE:", toText(self.lvlClearRez) + "%", self.letters[RANK_REZ]},
        {"TIMES HIT:", toText(self.penDamage), self.letters[RANK_DAMAGE], colors::orange},
        {"Ls TAKEN:", toText(self.penLosses), "", colors::orange},
        {},
        {"NODES:", inNodes(self.lvlClearNodes), self.letters[RANK_NODES]},
        {"KO bonus:", "+" + inNodes(self.enemyBonus)},
        {"STYLE bonus:", "+" + inNodes(self.styleBonus)},
        {"SPEED bonus:", "+" + inNodes(self.timeBonus)},
        {"NODE TOTAL:", inNodes(self.fullScore), "", colors::lime},
    };

    TextStyle letterStyle = panel::heading(0.75);
    letterStyle.shadow = 5;
    Real y = panel::firstRowY;
    for (int i = 0; i < std::ssize(results); ++i, y += panel::rowPitch) {
        const Result& result = results[i];
        if (result.label.empty()) {
            y += gapHeight;
        } else if (panel::drawRow(self.frames, {i, y, result.label, result.value, result.color}) &&
                   !result.letter.empty()) {
            // drawRow has just said that the value shows, so the letter arrives with it. The badge
            // goes first because the letter lies on top.
            panel::drawRankBadge(result.letter, lettersX, y);
            drawText(result.letter, lettersX, y, letterStyle);
        }
    }
}

// Adds the stage's total as it draws: a nodeBank of 1000 and a fullScore of 250 read as 1250. The
// nodeBank used here must not hold that total yet, or it would show twice.
void drawNodeBank(const game_score& self) {
    if (self.frames < panel::valuesFrame) return;
    TextStyle style = panel::lettering(0.75);
    style.align = Align::bottomRight;
    drawText("NODE BANK:" + inNodes(self.nodeBank + self.fullScore), panel::left - 12, screenHeight - 4, style);
}

void drawStageClearShards(const game_score& self) {
    // Three above and two below. The icons, requirements and NEW! flags are read with the same
    // index, so their orders must agree.
    constexpr PerCategory<std::pair<Real, Real>> spots{{{128, 192}, {384, 192}, {640, 192}, {256, 448}, {512, 448}}};
    constexpr Real requirementDrop = 120, newsDrop = requirementDrop + 32;
    TextStyle requirement = panel::lettering(0.5), news = panel::heading(0.75, colors::yellow);
    requirement.shadow = news.shadow = 4;

    const PerCategory<Sprite> icons = makeAShardSpriteArray(checkStageAShards(room()));
    for (int i = 0; i < rankCategories; ++i) {
        const auto [x, y] = spots[i];
        // The image moves on every 5 frames, with odd places one ahead: at frame 92 the even ones
        // show 18 and the odd ones 19.
        const int frame = self.frames / 5 + i % 2;
        drawSprite(icons[i], frame, x, y + 16, {.scale = 2, .tint = colors::black, .opacity = 0.67});
        drawSprite(icons[i], frame, x, y, {.scale = 2});
        drawText(self.shardReqsArray[i], x, y + requirementDrop, requirement);
        if (self.newShardArray[i]) drawText("NEW!", x, y + newsDrop, news);
    }
}

void drawStageClear3(const game_score& self) {
    constexpr int rankFrame = 90;
    // Dimming has to come before the sheet, or it would darken the sheet as well.
    fillView(colors::black, 0.5);
    panel::drawSheet(panel::slide(self.frames), 1);
    const ClearTitle title = clearTitle();
    panel::drawTitle(self.frames, title.text, title.scaleX);
    drawResults(self);
    drawNodeBank(self);
    // The shards wait for the rank, as drawRank returns false before frame 90.
    if (panel::drawRank(self.frames, rankFrame, self.rankLetter, toText(self.rankPercent) + "%")) {
        drawStageClearShards(self);
    }
}

void drawStageClearEnd(game_score& self) {
    // The slide run backwards, which needs frames to count from 0 again once endTransition is set.
    // At frame 6 the drawing itself switches the holder off.
    panel::drawSheet(1 - panel::slide(self.frames), 1);
    if (self.frames >= panel::slideFrames) self.active = self.visible = false;
}

// For a goal that is not ranked, such as the tutorial's.
void drawPlainClear() {
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->opacity = 0;
    TextStyle style = panel::heading(2, colors::yellow);
    style.shadow = 16;
    style.maxWidth = screenWidth;
    drawText("-STAGE CLEAR-", screenWidth / 2, screenHeight / 2, style);
}

}  // namespace

// An alternate mode shows nothing before its final level. A story room that is no stage gets the
// plain line, with no slide-out. endTransition is tested before the two full screens, so both
// leave in the same way.
void game_score::drawScreen() {
    const bool story = !isAlternateGameMode();
    if (!active || (!story && !altModeFinalLevel())) return;
    if (story && game().roomType != ROOM_TYPE_STAGE) return drawPlainClear();
    if (endTransition) return drawStageClearEnd(*this);
    if (story) return drawStageClear3(*this);
    drawModeSelectStats(*this, getGameMode());
}

}  // namespace qp
