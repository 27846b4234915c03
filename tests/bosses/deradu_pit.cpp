/*
 * Builds the room for the fight against oDeraduFinal and stands Pyxa on a chosen platform for a
 * provoked blow. The constructor gives BossFight a terrain whose letters 's' and 'd' become the
 * set-up instance and the boss. The set-up lays out the arena, platforms and shaft zones from
 * shared pixel bounds, then removes itself at room start. standOn reads the same column positions,
 * so it matches where the platforms were spawned.
 */
#include "bosses/arenas.h"
#include "stage/checkpoint.h"
#include "stage/fall_checkpoint.h"
#include "stage/goal.h"
#include "stage/pits.h"

namespace qp {
namespace {

constexpr Real left = 1280, right = 2560, ground = 2048, top = 1664;
constexpr Real platformY = ground + 32, platformTop = platformY - 24;

// Half a 320 px step in from the left, then one step per column: columns 0 to 3 give 1440, 1760,
// 2080 and 2400.
Real columnX(int column) { return left + 160 + 320 * column; }

struct DeraduPitSetUp : Instance {
    void create() override {
        using Box = RivalArenas::Box;
        oArena& arena = bossArena(Box{left - 64, top - 800, right + 64, DeraduPit::shaftBottom}, kind<oDeraduFinal>,
                                  ARENA_TYPE_LEVEL_BOSS);
        arena.mainMusic = arena.pinchMusic = {};  // her entrance brings her own
        viewOver(Box{left - 96, top - 700, right + 96, DeraduPit::shaftBottom}, 1, (left + right) / 2,
                 (top + ground) / 2);
        for (int column = 0; column < oDeraduFinal::platformCount; ++column) {
            spawn<oDeraduFinalPlat>(columnX(column), platformY);
            cover(spawn<oFallCheckpoint>(0, 0),
                  Box{columnX(column) - 32, platformTop - 96, columnX(column) + 32, platformTop - 32});
        }
        spawn<oCheckpoint>(columnX(1), platformTop);
        cover(spawn<oDeraduFreefall>(0, 0), Box{left, top - 400, right, DeraduPit::shaftBottom - 64});
        cover(spawn<oDeraduFreefallWall>(0, 0), Box{left - 64, top - 400, left, DeraduPit::shaftBottom});
        cover(spawn<oDeraduFreefallWall>(0, 0), Box{right, top - 400, right + 64, DeraduPit::shaftBottom});
        // Covers the lowest 192 px of the freefall zone above, so a fall reaches it last.
        cover(spawn<oDeraduFreefallTrigger>(0, 0),
              Box{left, DeraduPit::shaftBottom - 256, right, DeraduPit::shaftBottom - 64});
        // Close under her platforms, so that a fall is soon sent back; her freefall takes it away.
        cover(spawn<oKillZone>(0, 0), Box{left - 64, platformY + 352, right + 64, platformY + 544});
        spawn<oGoalTrig>((left + right) / 2, 1600);
    }
    void roomStart() override { destroy(*this); }
};
REGISTER_KIND(DeraduPitSetUp);

// Her pit walled in, with the shaft below it; she floats over its middle and Pyxa starts on the second platform.
const std::string& deraduPitTerrain() {
    static const std::string terrain = [] {
        Chambers pit(96, 116);
        pit.chamber(36, 83, 24, 112);
        pit.put(50, 60, 'd');
        pit.put(58, 54, 's');
        pit.put(63, 54, 'P');
        return pit.drawn();
    }();
    return terrain;
}

}  // namespace

DeraduPit::DeraduPit(std::uint64_t seed, const std::function<void()>& beforeRoom)
    : BossFight(deraduPitTerrain(), {.placed = {{'s', kind<DeraduPitSetUp>}, {'d', kind<oDeraduFinal>}},
                                     .beforeRoom = beforeRoom,
                                     .seed = seed}) {
    // The gap is a column index here, not a distance, and is held to 0 to 3: a gap of 300 means
    // the last platform.
    standForBlow_ = [](class_enemy&, oPlayer&, Real gap) { standOn(clamp(toInt(gap), 0, 3)); };
}

void DeraduPit::standOn(int column) {
    oPlayer& pyxa = player();
    pyxa.x = columnX(column);
    // Keeps the offset between origin and feet, and leaves the box's bottom 1 px above
    // platformTop: with y 2000 and bottom 2030, y becomes 2025 and the bottom 2055.
    pyxa.y = platformTop - pyxa.box().bottom + pyxa.y - 1;
    pyxa.velX = pyxa.velY = 0;
    pyxa.face(1);
}

}  // namespace qp
