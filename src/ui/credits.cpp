/*
 * Feeds the credits table into the stage as targets, one text at a time. The generator's step
 * keeps one text read ahead in curLineText, waits out the cooldown, and releases it as an
 * instance. An end marker halts this until no oEnemyCredits is left, and after the last one a
 * delay runs before the goals are armed and the generator goes. The HUD stands apart: it shares
 * only the knockout score, which it shows and checks against the hyper form's price.
 */
#include "ui/credits.h"

#include <algorithm>
#include <cstdlib>

#include "art/fonts.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "progress/records.h"
#include "progress/score.h"
#include "roster/titles/words.h"
#include "stage/goal.h"

namespace qp {
namespace {

constexpr std::string_view sectionStart = ">>SECTION START<<", sectionEnd = ">>SECTION END<<",
                           creditsEnd = ">>CREDITS END<<";

// Reads on to the next text, or to the end of a section or of the credits.
void readOn(oCreditsGenerator& self) {
    while (self.curLine < self.creditsGrid.rows()) {
        const std::string& cell = self.creditsGrid.cell(self.curLine++, 0);
        // A start marker does not end the loop, so the next text that is not empty becomes the
        // heading. While sectionEnding is set, whatever lies before that marker is passed over.
        if (cell == sectionStart) {
            self.sectionEnding = false;
            self.sectionStarting = true;
        } else if (!cell.empty() && !self.sectionEnding) {
            self.sectionEnding = cell == sectionEnd;
            self.creditsOver = cell == creditsEnd;
            // A marker leaves curLineText empty, so it is not released as a line.
            if (!self.sectionEnding && !self.creditsOver) self.curLineText = cell;
            return;
        }
    }
    self.creditsOver = true;
}

// Never one of the last two lanes, nor one beside them: a line stands about as tall as a lane is wide, and the last
// two are still near enough to run into.
Real nextLaneY(oCreditsGenerator& self) {
    constexpr int lanes = 7, topY = 48, pitch = 32;
    const auto besideALastOne = [&](int lane) {
        return std::ranges::any_of(self.idxList, [&](int last) { return last >= 0 && std::abs(lane - last) <= 1; });
    };
    int lane = 0;
    // A lane is always left: each of the last two rules out at most 3 of the 7. After lanes 1 and
    // 4 only 6 remains, which gives 48 + 32 * 6 = 240. The starting -1 rules out nothing.
    do {
        lane = randomInt(0, lanes - 1);
    } while (besideALastOne(lane));
    self.idxList = {self.idxList[1], lane};
    return topY + pitch * lane;
}

void release(oCreditsGenerator& self) {
    // The exchange makes only the first text of a section a heading. A heading flies at the
    // generator's own height and leaves idxList as it was.
    oEnemyCredits& line = std::exchange(self.sectionStarting, false)
                              ? spawn<oEnemyCreditsSection>(self.x, self.y, self.depth)
                              : spawn<oEnemyCredits>(self.x, nextLaneY(self), self.depth);
    line.active = true;
    // Emptying curLineText is what lets the next step read on. With a cooldown of 19, an
    // unhindered line follows 20 steps after the last.
    line.txt = std::exchange(self.curLineText, {});
    self.cooldown = self.maxCooldown;
}

void armGoal() {
    for (oGoalTrig& goal : each<oGoalTrig>()) goal.goalInPlace = goal.trigger_active = true;
}

void keepHyper(Player& pyxa) {
    // Without this test the move would be started afresh on each step before it could finish.
    const bool transforming = pyxa.state == PLAYER_STATE_ATTACK && pyxa.attackScript == EXATK_Transform;
    if (!PlayerIsHyper() && !transforming) {
        PlayerDashReset(pyxa);
        PlayerAttackReset(pyxa);
        PlayerFreeze();
        pyxa.yTarg = pyxa.y;
        startMove(pyxa, EXATK_Transform);
    }
    pyxa.hyperNodeTick = false;
    pyxa.nodes = 100;
}

// Counts the lines knocked out. Enough of them, once the story is finished, earn the hyper form.
struct oHUD_Credits : Instance {
    bool hyperFormUsed = false;

    // Read once, on creation: whether the final battle has been cleared.
    void create() override { hyperFormUsed = stageCleared(Room::finalBattle); }

    void step() override {
        constexpr int linesForHyper = 300;
        oPlayer* pyxa = first<oPlayer>();
        if (pyxa && !gameIsPaused() && hyperFormUsed && score().lvlEnemiesKOd >= linesForHyper) keepHyper(*pyxa);
    }

    void drawScreen() override {
        drawText(fmt::format("CREDITS KO'D: {}", score().lvlEnemiesKOd), 1272, 712,
                 {.font = fTitle, .align = Align::bottomRight, .scale = 0.67, .color = colors::yellow, .shadow = 5});
    }
};
REGISTER_KIND(oHUD_Credits);

}  // namespace

void oCreditsGenerator::create() { creditsGrid = Table::read("Credits.csv"); }

void oCreditsGenerator::step() {
    if (playIsHalted()) return;
    // Holding back also tops up the cooldown, so a new section does not start the moment the
    // screen clears.
    if ((sectionEnding || creditsOver) && any<oEnemyCredits>()) return holdBack();
    if (creditsOver) {
        // Counts only once the credits are over and the lines are gone; the goals are armed on the
        // 120th such step.
        if (--endDelay > 0) return;
        armGoal();
        return destroy(*this);
    }

    if (curLineText.empty()) readOn(*this);
    if (cooldown > 0) {
        --cooldown;
    } else if (!curLineText.empty()) {
        release(*this);
    }
}

REGISTER_KIND(oCreditsGenerator);

}  // namespace qp
