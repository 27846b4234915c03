// The developers' second duel with Zevuv, over the lava lake: he will not fall until the four rivals whom he calls in
// have fallen, and Rudez fights on Pyxa's side.
#include "bosses/zevuv/zevuv.h"
#include "core/camera/triggers.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// Wide enough to take in the whole box that the rivals fight in.
constexpr Real rivalsView = 0.75;

void zevuv(oZevuv& self) {
    constexpr Real sturdier = 1.1;
    skipEntrance(self);
    self.summonsDivas = true;
    self.breakResist = 0.67;
    self.maxStunTime = 54;
    self.maxHP *= sturdier;
    self.HP = self.maxHP;
}

void duel(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oZevuv>;
    arena.mainMusic = arena.pinchMusic = mZevuvDuel;
    arena.introCustomOverlayCol = Color{33, 17, 84};
}

// The wind that holds her back from the right wall, where the rivals come in.
void push(oWind& wind) { wind.strengthX = -2 * the<Player>().walkSpeed; }

const RoomSettings settings{Room::zevuvBattle2OLD,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"duel", duel},
                                {"zevuv", zevuv},
                                {"treadmill", makeTreadmillHoldingMoves},
                                {"push", push},
                                {"duelView", [](trigCameraFocus& area) { area.cameraScale = rivalsView; }},
                            }};

}  // namespace
}  // namespace qp
