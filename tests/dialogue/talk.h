#pragma once

#include "core/core.h"
#include "dialogue/box/table.h"
#include "dialogue/cutscene.h"
#include "player/player.h"
#include "support/fixture.h"
#include "ui/bindings.h"

namespace qp {

inline constexpr std::string_view smallStage = R"(
    #............................#
    #............................#
    #............................#
    #....Pn......m...............#
    ##############################)";

inline constexpr Key confirmKey = Key::Enter, startKey = Key::Escape;

inline void useRows(std::string_view csv) { dialogueTable() = DialogueTable(Table::parse(csv)); }
inline obj_textbox& box() { return the<obj_textbox>(); }

inline void finishTyping(TestWorld& world) {
    world.runUntil([] { return box().done_typing; });
}

// Reads whatever is said, as fast as a player can, until that is true.
inline void readUntil(TestWorld& world, const std::function<bool()>& done) {
    for (int presses = 0; presses < 3000 && !done(); ++presses) {
        if (textboxIsOpen()) world.tap(confirmKey);
        if (!done()) world.run();
    }
    ASSERT_TRUE(done());
}

// Holds start through every box and scene until that is true.
inline void skipUntil(TestWorld& world, const std::function<bool()>& done) {
    world.hold(startKey);
    world.runUntil(done, 3000);
    world.release(startKey);
}

inline bool sceneIsOver() { return !cutsceneIsActive() && !cutscene().cutsceneScript; }

// She has control, time runs, and the game can be paused.
inline void expectPlayGoesOn(TestWorld& world) {
    world.runUntil([] { return player().noControlFrames <= 0 && !inHitstop() && transitionIsIdle(); }, 240);
    world.run(20);
    EXPECT_TRUE(sceneIsOver());
    EXPECT_FALSE(player().overrideSprite);
    EXPECT_FALSE(screenIsShaded());
    EXPECT_TRUE(game().canPause);

    const Real before = player().x;
    world.hold(Key::Right);
    world.run(10);
    world.release(Key::Right);
    EXPECT_GT(player().x, before);
}

}  // namespace qp
