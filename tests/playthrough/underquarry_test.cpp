// The Underquarry, the Phospha District's third act.
#include "bosses/arenas.h"
#include "bosses/whack/whack.h"
#include "core/audio/music.h"
#include "gimmicks/gimmick.h"
#include "music/tunes.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"

namespace qp {
namespace {

using enum Room;

constexpr Real fightPostX = 17152, fightPostY = 2796;  // the checkpoint before the foreman's fight

// A fresh attempt drills in from the tunnels to their own tune; a restart stands at its checkpoint, and the quarry's
// tune plays at once. Either way the goal leads back to the hub, or on to the servers with the option.
TEST(Underquarry, DrillsInOnlyOnAFreshAttemptAndARestartPlaysTheQuarrysTune) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        TestWorld world(groundAct3, {.beforeRoom =
                                         [=] {
                                             globals().autoNextLevel = restart;
                                             if (restart) setCheckpoint(fightPostX, fightPostY);
                                         },
                                     .settled = false});
        EXPECT_EQ(PlayerIsDrilling(), !restart);
        world.runUntil([] { return the<game_sound>().roomMusicInitialized; });
        world.run(2);
        EXPECT_TRUE(soundIsPlaying(restart ? mUnderquarry : mUnderquarryDeep));
        EXPECT_EQ(first<oGoal>()->target, restart ? groundAct4 : groundH);
    }
}

// The fight's last wave is Master Whack, alone; before it come the quarry's own machines, a wave at a time.
TEST(Underquarry, TheForemanComesAloneAfterThreeWavesOfMachines) {
    TestWorld world(groundAct3, {.beforeRoom = [] { setCheckpoint(fightPostX, fightPostY); }});
    drive::Pilot pilot = drive::autopilot({});
    std::vector<std::string> cameBeforeIt;
    bool cameAlone = false;
    int frame = 0;
    runUnhurt(
        world,
        [&] {
            pilot(++frame, global<Input>().keyboard);
            if (const oWhack* whack = first<oWhack>()) {
                if (cameBeforeIt.empty() || cameAlone) return false;
                int others = 0;
                for (const class_enemy& enemy : each<class_enemy>()) others += &enemy != whack;
                cameAlone = others == 0;
                if (!cameAlone) ADD_FAILURE() << "it came with others";
                return !cameAlone;
            }
            for (const class_enemy& enemy : each<class_enemy>()) {
                const std::string name(Kind::of(enemy).name());
                if (std::ranges::find(cameBeforeIt, name) == cameBeforeIt.end()) cameBeforeIt.push_back(name);
            }
            return cameAlone;
        },
        6000);
    global<Input>().keyboard = {};
    EXPECT_TRUE(cameAlone);
    std::ranges::sort(cameBeforeIt);
    EXPECT_EQ(cameBeforeIt, (std::vector<std::string>{"oEnemyWheelP", "oEnemyYoyo"}));
}

}  // namespace
}  // namespace qp
