#include <gmock/gmock.h>

#include "core/game.h"
#include "core/rooms.h"
#include "rooms/room_check.h"
#include "support/fixture.h"

namespace qp {
namespace {

class Rooms : public testing::TestWithParam<std::string> {};

TEST_P(Rooms, AreWellMade) {
    TestWorld game;
    const std::optional<Room> room = findRoom(GetParam());
    ASSERT_TRUE(room) << "content/rooms/" << GetParam() << ".tmx is not named for a room";
    game.layoutSource = loadLayout;
    if (*room != Room::gameInit) startGame();
    game.enterRoom(*room);
    for (const std::string& problem : checkRoom()) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(, Rooms, testing::ValuesIn(layoutNames()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace qp
