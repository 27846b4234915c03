/*
 * Draws the record panels for a stage, a save slot and a mode. For a stage, doorCheckLevelData
 * first turns the level map into finished strings, which drawLevelStats2 then only lays out; the
 * other panels fetch their figures while drawing. The PanelClock decides how much is visible:
 * nothing follows the title until drawTitle returns true. drawLevelStats2 leaves the clock to its
 * caller, while the others advance `frames` on each call and so belong in a draw that runs once a
 * frame.
 */
#include "progress/panels.h"

#include "progress/clear_time.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/saves.h"
#include "progress/side_panel.h"
#include "progress/stages.h"

namespace qp {
namespace {

std::string dashed(std::string_view title) { return fmt::format("-{}-", title); }

// The rows of the file and mode panels, each with a wide gap above it.
panel::Row spacedRow(int index, Real top, std::string label, std::string value, Color color = colors::white) {
    // Indexes 0, 1 and 2 get the places 1, 3 and 5 and lie 2, 5 and 8 row pitches below the top,
    // so neighbours are three pitches apart.
    const int gaps = index + 1, place = index + gaps;
    return {place, top + panel::rowPitch * (place + gaps), std::move(label), std::move(value), color};
}

// The letter is a large faint ghost in the column of the values. The shard is drawn twice, first
// as a black shadow 5 lower and then in colour, so the order matters.
void drawCategoryMarks(const PanelClock& clock, std::string_view letter, Sprite shard, Real y) {
    TextStyle ghost = panel::heading(1.8);
    ghost.align = Align::right;
    ghost.opacity = 0.25;
    drawText(letter, panel::valuesX, y, ghost);

    const Real x = panel::left - 16;
    // Taken from the free-running counter, so the shard keeps its animation even when `frames` is
    // lowered to play the entrance backwards.
    const int frame = clock.drawFrames / 5;
    drawSprite(shard, frame, x, y + 5, {.scale = 0.5, .tint = colors::black, .opacity = 0.75});
    drawSprite(shard, frame, x, y, {.scale = 0.5});
}

void drawModeIntroduction(GameMode mode) {
    constexpr Real descriptionY = 112, scale = 0.75;
    drawText("BEST SCORES", panel::middle, panel::subtitleY,
             panel::lettering(scale, getModeCleared(mode) ? colors::yellow : colors::white));
    panel::drawProse(getModeDescription(mode), descriptionY);
    if (mode != GAME_MODE_STAGE_RUSH_PURE && mode != GAME_MODE_BOSS_RUSH_PURE) return;

    TextStyle notice = panel::lettering(scale * 0.85, colors::red);
    notice.align = Align::bottom;
    // Aligned by its bottom edge, three spaced lines below the top of the description, which
    // leaves room for the prose between.
    drawText("<PERKS & UPGRADES DISABLED>", panel::middle, descriptionY + 3 * (lineHeight(notice.font) + 5), notice);
}

}  // namespace

// The strings are complete here, placeholders included, so that the drawing code needs no checks
// of its own.
LevelStats doorCheckLevelData(Room destination) {
    const RecordMap& map = records().levelMap;
    // Figures and letters are shown only once the stage has its "-clear" entry. A record may exist
    // without it: hasRecord can then be true while the rows still show placeholders.
    const bool played = map.has(levelKey(destination, "-clear"));
    const auto number = [&](std::string_view key) {
        return played ? map.number(levelKey(destination, key)) : std::nullopt;
    };
    // Fractions are cut off, so 97.8 shows as 97. The percent sign is added by the caller, also to
    // a placeholder: "---%".
    const auto figure = [&](std::string_view key, const char* placeholder) -> std::string {
        return number(key) ? toText(floor(*number(key))) : placeholder;
    };
    const auto letter = [&](std::string_view key) {
        return played ? map.text(levelKey(destination, key)).value_or("?") : "?";
    };

    const std::optional<Real> time = number("-time");
    const Shards shards = checkStageAShards(destination);
    // The rows must stay in the order of RankCategory, because drawLevelStats2 pairs row i with
    // the shard icon of category i.
    return {
        .rows = {{{"TIME:", time ? ClearTime(*time).text(':') : noClearTime, letter("-rankTime"), shards[RANK_TIME]},
                  {"ENEMY KOs:", figure("-kos", "--"), letter("-rankKO"), shards[RANK_KOS]},
                  {"RESONANCE:", figure("-rezPercent", "---") + "%", letter("-rankRez"), shards[RANK_REZ]},
                  {"NODES:", figure("-nodes", "---"), letter("-rankNode"), shards[RANK_NODES]},
                  {"DMG / LOSSES:", figure("-dmg", "?") + " / " + figure("-loss", "?"), letter("-rankDmg"),
                   shards[RANK_DAMAGE]}}},
        .lvlRank = letter("-rankLetter"),
        .lvlRankPercent = figure("-rankPercent", "--") + "%",
        .hasRecord = map.has(levelKey(destination)),
        .lvlClear = stageCleared(destination)};
}

void drawLevelStats2(const PanelClock& self, std::string_view lvlTitle, const LevelStats& stats) {
    constexpr Real rowPitch = 2 * panel::rowPitch + 20;
    constexpr int rankFrame = 60;
    panel::drawToothedSheet(self, panel::seeThrough);
    if (!panel::drawTitle(self.frames, lvlTitle)) return;
    drawText("BEST SCORES", panel::middle, panel::subtitleY, panel::lettering(0.5));

    Shards earned;
    // The shards are gathered from the rows into one array, the form that makeAShardSpriteArray
    // takes.
    for (int i = 0; i < rankCategories; ++i) earned[i] = stats.rows[i].shard;
    const PerCategory<Sprite> icons = makeAShardSpriteArray(earned);
    for (int i = 0; i < rankCategories; ++i) {
        const LevelStats::Row& row = stats.rows[i];
        const Real y = panel::firstRowY + rowPitch * i;
        // The marks wait for drawRow to return true, so that no letter or shard appears ahead of
        // its row.
        if (panel::drawRow(self.frames, {2 * i, y, row.label, row.value})) {
            drawCategoryMarks(self, row.letter, icons[i], y);
        }
    }
    panel::drawRank(self.frames, rankFrame, stats.lvlRank, stats.lvlRankPercent);
}

// Advances only `frames`; `drawFrames` is left to whoever owns the clock.
void drawFileSelectStats(PanelClock& self) {
    ++self.frames;
    const QuickStats& stats = files();
    panel::drawToothedSheet(self, panel::seeThrough);
    if (!panel::drawTitle(self.frames, dashed(getWorldName(stats.qStats_World)))) return;
    if (stats.qStats_GameClear) {
        drawText("GAME CLEAR!", panel::middle, panel::subtitleY, panel::lettering(0.75, colors::yellow));
    }

    const std::pair<const char*, Real> figures[] = {{"STAGES CLEARED:", stats.qStats_Levels},
                                                    {"A-SHARDS:", stats.qStats_Shards},
                                                    {"S+ RANKS:", stats.qStats_SRanks},
                                                    {"NODE BANK:", stats.qStats_Nodes}};
    // The index sets both the position of a row and its place in the sequence, so reordering the
    // figures is enough to reorder the panel.
    for (int i = 0; auto [label, figure] : figures) {
        panel::drawRow(self.frames, spacedRow(i++, panel::firstRowY, label, toText(figure)));
    }
}

// Both cases share one layout and differ only in wording: a damaged file can be set aside by
// choosing the slot, an unreadable one cannot.
void drawDamagedSlotPanel(PanelClock& self, bool unreadable) {
    ++self.frames;
    panel::drawToothedSheet(self, panel::seeThrough);
    if (!panel::drawTitle(self.frames, dashed(unreadable ? "CANNOT BE READ" : "DAMAGED"))) return;
    panel::drawProse(unreadable
                         ? "The game may not open this save. Its file is left as it is, and keeps its slot."
                         : "This save cannot be read. Choose it to set its file aside, untouched, and free the slot.",
                     panel::firstRowY);
}

void drawModeSelectStats(PanelClock& self, GameMode modeID) {
    // The room decides which panel this is. Outside the mode select modeID is ignored, and the
    // figures are the stored bests, not necessarily those of the run just finished.
    const bool atGoal = !inRoom(Room::modeSelect);
    const GameMode mode = atGoal ? getGameMode() : modeID;
    ++self.frames;
    if (atGoal) ++self.drawFrames;

    panel::drawToothedSheet(self, atGoal ? 1 : panel::seeThrough);
    if (!panel::drawTitle(self.frames, dashed(atGoal ? "MODE CLEAR" : getModeName(mode)))) return;
    if (!atGoal) drawModeIntroduction(mode);

    // In the mode select the rows start twice as far down, to clear the introduction.
    const Real top = atGoal ? panel::firstRowY : 2 * panel::firstRowY;
    const auto best = [&](std::optional<Real> count) {
        // In the mode select, hits and losses stay "--" until the mode is cleared, even if a
        // number is stored. The time has no such check.
        return count && (atGoal || getModeCleared(mode)) ? toText(*count) : "--";
    };
    panel::drawRow(self.frames, spacedRow(0, top, "TIME:", getModeTimeString(mode)));
    panel::drawRow(self.frames, spacedRow(1, top, "TIMES HIT:", best(getModeHits(mode))));
    panel::drawRow(self.frames, spacedRow(2, top, "Ls TAKEN:", best(getModeLosses(mode)), colors::orange));
}

}  // namespace qp
