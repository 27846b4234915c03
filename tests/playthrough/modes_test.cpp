// The runs of the modes that no menu offers, played by the autopilot.
#include "progress/modes.h"
#include "drive/autopilot/autopilot.h"
#include "drive/autopilot/protection.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

// The developers' list runs through its three stages in turn and back to the mode menu, as the menu's modes do.
TEST(Modes, TheTestListRunsThroughItsStagesToTheModeMenu) {
    TestWorld world(Room::modeSelect);
    setGameMode(GAME_MODE_TEST_LIST);
    drive::Pilot pilot = drive::autopilot();
    std::vector<Room> rooms{room()};
    for (int frame = 1; frame <= 60000 && (rooms.size() == 1 || room() != Room::modeSelect); ++frame) {
        if (oPlayer* pyxa = first<oPlayer>()) drive::protect(*pyxa);
        pilot(frame, global<Input>().keyboard);
        world.run();
        if (rooms.back() != room()) rooms.push_back(room());
    }
    EXPECT_EQ(rooms,
              (std::vector{Room::modeSelect, Room::fireAct1, Room::dozoridoBoss2, Room::windAct3, Room::modeSelect}));
}

}  // namespace
}  // namespace qp
