// Where the bosses are fought in tests, and ways to play their fights.
#pragma once

#include <set>

#include "bosses/bastion/bastion.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "bosses/deradu/deradu.h"
#include "bosses/deradu/final.h"
#include "bosses/deradu/fused.h"
#include "bosses/deradu/wall.h"
#include "bosses/ground_titan/ground_titan.h"
#include "bosses/ice_titan/ice_titan.h"
#include "bosses/revor/revor.h"
#include "bosses/vavezirov/vavezirov.h"
#include "bosses/vazaderoz/vazaderoz.h"
#include "bosses/wind_titan/wind_titan.h"
#include "bosses/zaderode/zaderode.h"
#include "bosses/zevuv/final.h"
#include "bosses/zevuv/manifest.h"
#include "bosses/zevuv/zevuv.h"
#include "dialogue/cutins/forte.h"
#include "drive/autopilot/autopilot.h"
#include "enemies/enemy.h"
#include "rivals/daruv/daruv.h"
#include "rivals/rudez/rudez.h"
#include "rivals/soma/soma.h"
#include "rivals/zavo/zavo.h"
#include "rivals/zizu/zizu.h"
#include "stage/arena/arena.h"
#include "support/fixture.h"

namespace qp {

// A fight with whichever boss the room holds.
class Fight : public TestWorld {
public:
    Fight(Room real, const TestSetup& setup, Kind boss) : TestWorld(real, setup), boss_(boss) {}
    Fight(std::string_view terrain, const TestSetup& setup, Kind boss) : TestWorld(terrain, setup), boss_(boss) {}

    class_enemy& foe() { return *as<class_enemy>(first(boss_)); }
    bool foeIsGone() { return !first(boss_); }

    // Unhurt, or left to defend herself as a player would.
    enum class Cover { unhurt, none };
    // Lets the autopilot fight until `done`.
    void fightUntil(const std::function<bool()>& done, int limit = 20'000, Cover cover = Cover::unhurt);
    // Past the title card and the opening move, with the boss free to choose.
    class_enemy& underWay();
    // The same, and a second more in which the boss has been kept from choosing anything.
    class_enemy& ready();
    // Starts an attack, with her standing that far from the boss's front and facing it.
    void provoke(EnemyScript attack, Real gap);
    // Runs until the attack is over, and gives the number of frames. She is not hurt.
    int sitOutAttack(const std::function<void()>& watch = [] {});
    // Holds the boss's cooldowns full for a frame, so that it starts nothing of its own.
    void holdOff();
    // Runs, with her kept from harm, until the boss has started that many attacks, and gives them in the order in which
    // they came. `eachFrame` runs first on every frame.
    std::vector<EnemyScript> attacksStarted(
        std::size_t count, int limit = 20'000, const std::function<void()>& eachFrame = [] {});
    // Runs through the arena's opening until its title card has come and gone, and tells whether `happened` held on any
    // frame of it. An opening without a card fails the test.
    bool throughTheTitleCard(const std::function<bool()>& happened);

    static void protectPlayer();

protected:
    // Where `provoke` stands the two, for a boss that cannot just be turned to face her.
    std::function<void(class_enemy& boss, oPlayer& pyxa, Real gap)> standForBlow_;

private:
    Kind boss_;
};

// As TestWorld::runUntil and TestWorld::run, with her kept from harm on every frame, and so without the hitstops of her
// being hit.
int runUnhurt(TestWorld& world, const std::function<bool()>& done, int limit = 600);
void runUnhurt(TestWorld& world, int frames);

// In a boss rush through `run`, a rival's first KO switches to her second arena at once, without the "FORTE"
// transition, and her second KO leads on to the run's next room, once.
template <class Arena>
void expectARushToSwitchAtOnceAndLeadOnOnce(Arena& fight, void (*knockOut)(Arena&), std::span<const Room> run) {
    auto& rival = fight.ready();
    knockOut(fight);
    EXPECT_FALSE(any<oForteTrans>());
    EXPECT_LE(fight.runUntil([&] { return rival.phase == BOSS_PHASE_TWO; }, 100), 32);
    EXPECT_EQ(game().modeStageIdx, 0);

    fight.run(90);
    rival.HP = 0;
    fight.runUntil([&] { return room() == run[1]; }, 400);
    EXPECT_EQ(game().modeStageIdx, 1);
}

// Plays a rival's farewell with its box closed as soon as it opens, and then the scene's end, straight after.
void skipThroughAFarewell(TestWorld& world, void (*farewell)(), void (*end)());

template <class Boss>
class BossFight : public Fight {
public:
    explicit BossFight(Room real, const TestSetup& setup = {}) : Fight(real, setup, kind<Boss>) {}
    BossFight(std::string_view terrain, const TestSetup& setup) : Fight(terrain, setup, kind<Boss>) {}

    Boss& boss() { return the<Boss>(); }
    Boss& ready() {
        Fight::ready();
        return boss();
    }
};

// A bare hall, 34 tiles between its walls, whose arena holds the boss and whose camera keeps to the middle of it.
// Pyxa stands at the left, the boss to the right of the middle. Whatever box a boss is not given, it takes the arena's.
struct Hall {
    static constexpr Real left = 32, right = 1120, midX = 576, floor = 1280;
    static std::string_view terrain();
    // The kind of its arena, which waits for that boss.
    static Kind arenaFor(Kind boss);
};

template <class Boss>
class HallFight : public BossFight<Boss> {
public:
    // `standIn` stands in for the boss as a room's settings would set it up there.
    explicit HallFight(std::uint64_t seed = 1, Kind standIn = kind<Boss>)
        : BossFight<Boss>(Hall::terrain(),
                          {.placed = {{'a', Hall::arenaFor(kind<Boss>)}, {'b', standIn}}, .seed = seed}) {}
};

// A boss in that room of the game's, as the room lays it out.
template <class Boss, Room room>
class RoomFight : public BossFight<Boss> {
public:
    explicit RoomFight(std::uint64_t seed = 1) : BossFight<Boss>(room, {.seed = seed}) {}
};

using Bridge = RoomFight<oRevor, Room::dozoridoBoss1>;
using Railway = RoomFight<oBastion, Room::fireAct2>;

// DEDEZUZAR's open sea: the ground at 672, three rails above it, and the spirit on the lower lane at the right.
using OpenSea = RoomFight<oWaterBoss, Room::waterAct2>;

// VAZADEROZ's own shaft: walls at x 384 and 896 with the floor below at 720, and a free fall between them in which she
// hangs and steers. Blows are provoked from the right-hand wall.
class Shaft : public BossFight<oDrillBoss> {
public:
    static constexpr Real left = 384, right = 896, midX = 640, floor = 720, top = 0, midY = 640;
    explicit Shaft(std::uint64_t seed = 1);
};

// ZADERODE's own sky, one screen at the usual zoom, through which she flies on the jet.
class Sky : public BossFight<oCloudBoss> {
public:
    static constexpr Real left = 0, right = 640, midX = 320, floor = 360, top = 0, midY = 180;
    explicit Sky(std::uint64_t seed = 1) : BossFight(Room::windAct2, {.seed = seed}) {}
};

// The wind titan's sky under the spire's hall: its box (1328, 2512, 1920, 1424, 720, 1088), the view that takes in
// 128 px beyond it, and Pyxa on the jet at the left of it, below the lava boss's hall.
class WindSky : public BossFight<oWindTitan> {
public:
    static constexpr Real startX = 1400, startY = 1000;
    explicit WindSky(std::uint64_t seed = 1);
};

// The ice titan's frozen hall in the spire: its box (3840, 4480, 1296, 720, 1072) over a floor at 1312, with a ledge
// at 992 to either side of it, up in the band that its crescents sweep. Pyxa starts at the left of it, as from a
// checkpoint there.
class IceHall : public BossFight<oIceTitan> {
public:
    static constexpr Real startX = 3968, startY = 1292, ledgeY = 992;
    explicit IceHall(std::uint64_t seed = 1);
};

// The ground titan's hands in the spire's rock: their box (2560, 3824, 3200, 704, 32, 384), the top hand over its
// middle and the bottom hand in the drill ground under it. Pyxa starts at the left of the box on the lid over the
// ground. A provoked blow finds her drilling at the bottom hand's height, or on the lid.
class TitanRock : public BossFight<oGroundTitan> {
public:
    static constexpr Real startX = 2680, startY = 386;
    bool onTheLid = false;
    explicit TitanRock(std::uint64_t seed = 1);
};

// The titan's shoulder at the foot of its shaft, its box (4560, 5024) over the floor at 3536, with Pyxa beside it.
class TitanShaft : public BossFight<oGroundTitan_shoulder> {
public:
    static constexpr Real startX = 4600, startY = 3540;
    explicit TitanShaft(std::uint64_t seed = 1);
};

// The drill wheel's pit, its box (61776, 62336) over the floor at 5856, with Pyxa at the left of it.
class WheelPit : public BossFight<oDrillWheel> {
public:
    static constexpr Real startX = 61500, startY = 5820;
    explicit WheelPit(std::uint64_t seed = 1);
};

// Vavezirov's box as the spire gives it, in a hall of the spire's width.
class SpireTop : public HallFight<oVavezirov> {
public:
    explicit SpireTop(std::uint64_t seed = 1);
};

// What a rival's room lays out for her fight, in room pixels: two boss arenas, a camera over each that takes in the
// whole box at its zoom, the wire from the first camera to the portal into the second arena, the teleporter, the way
// out, and the forte rings and arena delayer at the middle of her first box.
struct RivalArenas {
    struct Box {
        Real left, top, right, bottom;
    };
    struct View {
        Box box;
        Real zoom;
    };
    Kind boss;
    Box first, second;
    View firstView, secondView;
    Box wire;
    Real portalX, portalY, teleporterX, teleporterY, wayOutX, wayOutY;
    Real ringsX, ringsY;
};
void layOut(const RivalArenas& room);

// Stretches a zone over a box given in room pixels.
template <class Area>
Area& cover(Area& area, const RivalArenas::Box& box) {
    area.x = (box.left + box.right) / 2;
    area.y = (box.top + box.bottom) / 2;
    area.scaleX = (box.right - box.left) / 32;
    area.scaleY = (box.bottom - box.top) / 32;
    return area;
}

// An arena over a box in room pixels that waits for that boss.
oArena& bossArena(const RivalArenas::Box& box, Kind boss, ArenaType type = ARENA_TYPE_BOSS);
// A camera that takes in a box in room pixels at that zoom, looking at (x, y).
void viewOver(const RivalArenas::Box& box, Real zoom, Real x, Real y);
// The wire along which a KO carries Pyxa from (x, y) to the landing at `landingX` on that ground, and the landing.
void wireToLanding(Real x, Real y, Real landingX, Real ground);

// A terrain of chambers, drawn in tiles: `chamber` walls a box in three tiles thick with a floor and a ceiling.
class Chambers {
public:
    Chambers(int width, int height) : rows_(height, std::string(width, '.')) {}
    void chamber(int left, int right, int ceiling, int floor);
    void ledge(int row, int from);  // to the right edge
    void put(int row, int column, char what) { rows_[row][column] = what; }
    std::string drawn() const;

private:
    std::vector<std::string> rows_;
};

// Both arenas of Zizu's fight in a small hall, with boxes as large as her room's, and the way out beyond the second.
class HeatCore : public BossFight<oZizu> {
public:
    static constexpr Real secondArenaLeft = 3424, secondBoxLeft = 3504, secondMidX = 4000, wayOutX = 4792;
    explicit HeatCore(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// Both of Soma's quarry arenas, with boxes as large as her room's, solid walls and ceilings, and the way out beyond the
// second.
class DrillPit : public BossFight<oSoma> {
public:
    // The faces of the second chamber, whose arena they bound, and her second box inside it.
    static constexpr RivalArenas::Box secondChamber{3104, 5920, 4320, 6432};
    static constexpr Real secondBoxLeft = 3152, secondMidX = 3712;
    explicit DrillPit(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// Both of Zavo's arenas on her flagship, with boxes as large as her room's, a floor under her, the scene marker over
// the first, and the way out beyond the second. She floats, so the second arena's floor is only for Pyxa. She lands
// into her fight as on a retry, or comes down in her scene before it as in the story.
class Flagship : public BossFight<oZavo> {
public:
    static constexpr Real secondArenaLeft = 3392, secondBoxLeft = 3472, wayOutX = 4688;
    enum class Entrance { landing, scene };
    explicit Flagship(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {},
                      Entrance entrance = Entrance::landing);
};

// Both of Daruv's arenas at her room's boxes, a dash zone in the second, and the way out beyond it. A checkpoint where
// the portal sets the player down in the second arena is where a retry after the switch starts.
class IceShrine : public BossFight<oDaruv> {
public:
    static constexpr Real firstGround = 7904, secondLeft = 7792, secondGround = 8464, secondTop = 7952;
    explicit IceShrine(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// Rudez's bridge as her room lays it out: her box (0, 640, 320, 640, 400, 576) in view at zoom 0.5 under the bridge's
// roof, a level boss's
// arena that reaches as far past both sides as she goes, its walls at the edges of the bridge, the wind that runs Pyxa
// on the spot, a checkpoint where Pyxa starts, the three backdrops that her fight changes, and the goal beyond. The
// talk before the fight is left out: it ends at once in her transformation.
class BridgeDuel : public BossFight<oRudez> {
public:
    static constexpr Real left = 0, right = 640, floor = 640, top = 400;
    explicit BridgeDuel(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// Zevuv's bridge: his box from 320 to 960 over the deck at 480, on which his giant staves land, with the bridge running
// on to the right for the escape from his wave.
class ZevuvDuel : public BossFight<oZevuv> {
public:
    static constexpr Real left = 320, right = 960, floor = 480;
    explicit ZevuvDuel(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// The developers' second duel with Zevuv, in its own room: he calls the rivals in, and Rudez fights beside Pyxa.
using VoidHall = RoomFight<oZevuv, Room::zevuvBattle2OLD>;

// The sky of the final battle, in which Pyxa flies in her hyper form: Zevuv's first arena, where he floats at the
// right of his box (14368 to 15456, 2560 to 3200), or his second, where he summons the rivals in the box of his room
// (15456 to 16544, 3760 to 4192). A camera at zoom 1 over the box, which it shows whole, and the portal out of it sets
// her down beyond, where whatever comes next sets the level timer going again.
class FinalSky : public Fight {
public:
    enum class Phase { one, summons };
    explicit FinalSky(std::uint64_t seed = 1, Phase phase = Phase::one, const std::function<void()>& beforeRoom = {});
};
class FinalSummons : public FinalSky {
public:
    explicit FinalSummons(std::uint64_t seed = 1) : FinalSky(seed, Phase::summons) {}
};

// Deradu's lab, where her first form fights, in a small hall that gives her a box as large as the Seed's, and the
// landing beyond it to which her dive carries Pyxa.
class DeraduLab : public BossFight<oDeraduP0> {
public:
    static constexpr Real landingX = 3712;
    explicit DeraduLab(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// The construct's arena in a hall of its own, its box as large as the Seed's, and a landing beyond it to which its KO
// carries Pyxa.
class DeraduWalls : public BossFight<oDeraduPhase1> {
public:
    static constexpr Real left = 3200, right = 4416, midX = 3776, ground = 2240, top = 1584, midY = 1888;
    static constexpr Real landingX = 5056;
    explicit DeraduWalls(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// Her brute's hangar in a hall of its own, which gives her a box as large as her own in the Seed, with a floor under
// the whole of it, and the landing beyond it to which its KO sends Pyxa.
class DeraduHangar : public BossFight<oDeraduP1> {
public:
    static constexpr Real landingX = 5920;
    explicit DeraduHangar(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

// The hall of Deradu's fused fighter at her box (1312 to 2528, floor line 576), with a floor under the whole of it and
// 640 px beyond, and the landing to its right where her KO sets Pyxa down.
class DeraduHall : public BossFight<oDeraduP2> {
public:
    static constexpr Real portalX = 3680;
    explicit DeraduHall(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
    // Free in that form (oDeraduP2::Form), and a whole cycle from her next change.
    static void standAs(Fight& fight, int form);
};

// The pit of Deradu's last form at her box (1280 to 2560, floor line 2048): her four platforms over it with a fall
// checkpoint over each, and the shaft below with its freefall, its walls and the trigger at its bottom; close under the
// platforms a kill zone, which the freefall removes. A checkpoint on the second platform is where a retry starts.
class DeraduPit : public BossFight<oDeraduFinal> {
public:
    static constexpr Real shaftBottom = 3520;
    explicit DeraduPit(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
    // Pyxa on top of the platform in this column.
    static void standOn(int column);
};

// MANIFEST ZEVUV's sky: the view of his fight at zoom 1 round the middle of his box, walled in, in the last fight's
// room, where Pyxa flies in her hyper form with 100 nodes; a checkpoint where she starts, and beside it the marker
// that his fall carries her to. Blows are provoked with her that far to the left of the middle.
class ManifestSky : public BossFight<oZevuvFinalP2> {
public:
    static constexpr Real startX = 16976, startY = 1296, afterX = 16016, afterY = 1424;
    Real standAbove = 0;  // how far above the middle a provoked blow finds her
    explicit ManifestSky(std::uint64_t seed = 1, const std::function<void()>& beforeRoom = {});
};

}  // namespace qp
