/*
 * Shows a lesson over the paused game, one page at a time. showTutorial puts the paged menus
 * aside, spawns one oTutorial and hands it a view of a constant page table. Each step reads the
 * input, moves the cursor and checks for a way out; leaving gives the menus back their visibility
 * and control before the instance is destroyed.
 */
#include "ui/prompts/tutorial.h"

#include "art/fonts.h"
#include "core/core.h"
#include "ui/menu/menu.h"

namespace qp {
namespace {

using Pages = std::span<const std::string_view>;

constexpr std::string_view dashing[] = {
    "The dash is the heart of how Pyxa moves. It goes anywhere, it is very fast, and nothing can hurt her in it.",
    "A dash can be canceled into most moves: start the next one before it has finished, and you never have to wait.",
    "Dash into an attack and strike right away: that is a Resonance Counter, and it costs you nothing but nerve.",
    "Dashes do more than that. Try one on the ground, on a wall, and on anything that looks as if it might react.",
    "Work dashes into everything you do. The more you dash, the better it gets!",
};

// One page, not six: without commas the literals join into a single string, so lastPage() is 0 and
// neither arrows nor the navigation hint appear.
constexpr std::string_view general[] = {
    "Break attacks cancel enemy attacks, and stun.\n"
    "Dashes pass through attacks, and deal damage.\n"
    "Attacks and dashes chain into each other.\n"
    "Every 10 nodes heal you.\n"
    "The dodge takes 6 seconds to come back.\n"
    "Your REZ is your chance of a critical hit.",
};

constexpr std::string_view resonance[] = {
    "Resonance, or REZ, is the power that Pyxa builds up as she fights. It is the big number under her health.",
    "Hits, dodges and parries build REZ. Standing around lets it fade, and taking damage throws it away.",
    "Charge attacks spend REZ to hit harder. The more you have, the more they hurt.",
    "Not everything spends it. Dashes, jumps and plain attacks leave your REZ alone.",
    "No single hit can deal more damage than your maximum REZ, which starts out at 3000.",
    "That limit is not forever. You will find ways to raise it later on.",
};

void setMenuAside(bool aside) {
    for (oMenuPaged& menu : each<oMenuPaged>()) {
        if (aside) PlayerButtonReset(menu);
        menu.visible = menu.hasControl = menu.mControl = !aside;
    }
}

// Leafs through a lesson.
struct oTutorial : class_system, InputFlags {
    // Filled in by showTutorial after spawn returns, so create() cannot read it yet. It only views
    // the arrays above, which live as long as the program.
    Pages tutorial;
    int tCursor = 0;

    int lastPage() const { return static_cast<int>(tutorial.size()) - 1; }

    // The press that opened it must not close it.
    void create() override { hasControl = false; }

    void step() override {
        // Repeated each step, so a menu that appears or is switched on meanwhile is put aside as
        // well.
        setMenuAside(true);
        PlayerInputCheck(*this);
        // Opposite taps cancel out, and the ends do not wrap: on the last of the six resonance
        // pages, 5 + 1 is clamped back to 5.
        tCursor = clamp(tCursor + key_right_tap - key_left_tap, 0, lastPage());
        // The test for an unpaused game closes the lesson when play resumes by some other way,
        // which would otherwise leave it lying over the action.
        if (key_start || key_punch || key_jump || key_back || key_dash || !game().paused) {
            setMenuAside(false);
            destroy(*this);
        }
    }

    void drawScreen() override {
        constexpr Real midX = screenWidth / 2;
        fillView(colors::purple, 0.6);
        drawText(tutorial[tCursor], midX, screenHeight / 2,
                 {.font = fStandard, .align = Align::center, .shadow = 5, .wrapWidth = 1024, .lineSpacing = 61.33});
        if (lastPage() == 0) return;

        drawText("Left/Right to navigate. Press Start/Punch to go back.", midX, 72,
                 {.font = fStandard, .align = Align::center, .scale = 0.5, .shadow = 7});
        const std::string_view arrows = tCursor == 0 ? ">>" : tCursor == lastPage() ? "<<" : "<<  >>";
        drawText(arrows, midX, 624, {.font = fMenu2, .align = Align::center, .scale = 2, .shadow = 7});
    }
};

}  // namespace

void showTutorial(Lesson lesson) {
    setMenuAside(true);
    // A second request leaves the open lesson and its page as they are.
    if (any<oTutorial>()) return;
    spawn<oTutorial>(0, 0).tutorial = lesson == Lesson::Dashing   ? Pages(dashing)
                                      : lesson == Lesson::General ? Pages(general)
                                                                  : Pages(resonance);
}

}  // namespace qp
