// Zen Reminder's own gates: the sluice gate out of the basin and the gate on the wall's crown.
#include "core/game.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/item_box.h"
#include "player/player.h"
#include "stage/checkpoint_record.h"
#include "stage/wiring/button.h"
#include "stage/wiring/wired_door.h"
#include "support/fixture.h"

namespace qp {
namespace {

// Each gate stays shut until its switch is hit, and then stands open for the switch's time: long enough to reach it at
// a walk from the switch, and no longer.
TEST(ZenReminder, EachGateOpensForItsSwitchsTime) {
    struct Gate {
        Real switchX, frames;
    };
    for (const Gate gate : {Gate{25040, 180}, Gate{31040, 255}}) {
        SCOPED_TRACE(gate.switchX.value());
        TestWorld world(Room::waterAct1, {.beforeRoom = [&] { setCheckpoint(gate.switchX - 120, 1800); }});
        activateAll();
        destroyAll<class_enemy>();  // none may stand in a doorway and hold it open
        oButton* button = nearest<oButton>(gate.switchX, 0);
        ASSERT_TRUE(button);
        ASSERT_EQ(button->x, gate.switchX);
        const oDButtonDoor* door = nearest<oDButtonDoor>(gate.switchX + 320, button->y);
        ASSERT_TRUE(door);
        world.run(30);
        EXPECT_FALSE(door->active) << "shut until its switch is hit";

        button->state = ENEMY_STATE_HIT;
        world.runUntil([&] { return door->active; }, 30);
        const int open = world.runUntil([&] { return !door->active; }, 600);
        EXPECT_NEAR(open, gate.frames.value(), 10);
    }
}

// The story's two node monitors, on the quays and on the crown, are not there in a race through the stages.
TEST(ZenReminder, ItsNodeMonitorsStandOnlyInTheStory) {
    static constexpr Room run[] = {Room::waterAct1, Room::waterH};
    for (const GameMode mode : {GAME_MODE_STORY, GAME_MODE_STAGE_RUSH}) {
        SCOPED_TRACE(mode);
        TestWorld world(Room::waterAct1, {.beforeRoom = inMode(mode, run)});
        activateAll();
        EXPECT_EQ(countOf<oMonitor>(), mode == GAME_MODE_STORY ? 2 : 0);
    }
}

}  // namespace
}  // namespace qp
