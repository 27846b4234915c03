/*
 * Builds the places where boss fights are tested and plays the fights in them. A fight's
 * constructor enters its room and puts Pyxa where the boss awaits her; underWay then waits until
 * both are free to act, and ready adds a second of calm. From there a test either provokes one
 * attack and sits it out, or lets the boss choose and collects what it starts. The waits check
 * their condition and shield her in the same callback, once a frame. The rest lays out arenas,
 * views, wires and chambers for rooms that a test draws itself.
 */
#include "bosses/arenas.h"

#include "bosses/forte_rings.h"
#include "core/camera/triggers.h"
#include "dialogue/cutins/boss_intro.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "gimmicks/warps/teleport.h"
#include "gimmicks/zones/wind.h"
#include "stage/arena/delayer.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

// Both are the last index and not a size: the hall has columns 0 to 35 and rows 0 to 40.
constexpr int wallColumn = 35, floorRow = 40;
// An arena is created without arguments, so the kind of its boss waits here from arenaFor until
// create reads it. The last call counts: a hall has to be made before arenaFor is called for
// another.
Kind hallBoss;

// Covers the hall from wall to wall, and 36 tiles up from the floor: wherever a boss goes, also off screen.
struct HallArena : oArena {
    void create() override {
        constexpr Real tilesHigh = 36;
        oArena::create();
        x = Hall::midX;
        // The arena is placed by its middle and scaled from a sprite of 32 px. Half of 36 tiles is
        // 36 * 16 = 576 px, so it spans from the floor to 1152 px above it.
        y = Hall::floor - tilesHigh * 16;
        scaleX = (Hall::right - Hall::left) / 32;
        scaleY = tilesHigh;
        type = ARENA_TYPE_BOSS;
        boss = hallBoss;
    }
    void roomStart() override { camera().followLock = spawn<oCameraFocus>(Hall::midX, Hall::floor - 312); }
};
REGISTER_KIND(HallArena);

// Off the hall's walls by 16 px, and no higher than 624 px over its floor, as on the spire.
struct SpireVavezirov : oVavezirov {
    void create() override {
        oVavezirov::create();
        // It comes after the base's create, so that these bounds replace any set there.
        setEnemyArenaCoords(*this, Hall::left + 16, Hall::right - 16, Hall::midX, Hall::floor, Hall::floor - 624,
                            Hall::floor - 312);
    }
};
REGISTER_KIND(SpireVavezirov);

}  // namespace

std::string_view Hall::terrain() {
    // Drawn on the first call and kept until the program ends, which is why a view of it can be
    // handed out.
    static const std::string terrain = [] {
        std::string rows;
        for (int row = 0; row <= floorRow; ++row) {
            std::string cells(wallColumn + 1, row == floorRow ? '#' : '.');
            cells.front() = cells.back() = '#';
            if (row == floorRow - 1) cells[10] = 'P';
            // Two cells replace two, so the row keeps its width and its right wall stays in column
            // 35.
            if (row == floorRow - 3) cells.replace(21, 2, "ab");
            rows += "\n" + cells;
        }
        return rows;
    }();
    return terrain;
}

Kind Hall::arenaFor(Kind boss) {
    hallBoss = boss;
    return kind<HallArena>;
}

SpireTop::SpireTop(std::uint64_t seed) : HallFight(seed, kind<SpireVavezirov>) {}

// She starts in the sky, as from the checkpoint above it, and never in the lava boss's hall.
WindSky::WindSky(std::uint64_t seed)
    : BossFight(Room::spireAct2_Fi_old, {.beforeRoom =
                                             [] {
                                                 // The checkpoint has to be set before the room is
                                                 // entered, since she is placed on entering.
                                                 game().checkpointX = startX;
                                                 game().checkpointY = startY;
                                             },
                                         .seed = seed}) {}

IceHall::IceHall(std::uint64_t seed)
    : BossFight(Room::spireAct1_I, {.beforeRoom =
                                        [] {
                                            game().checkpointX = startX;
                                            game().checkpointY = startY;
                                        },
                                    .seed = seed}) {}

namespace {

// For rooms entered without a checkpoint: the base constructor has already run the entry, so she
// is moved afterwards, and one frame passes with her in the new place.
void startAt(Real x, Real y, TestWorld& world) {
    player().x = x;
    player().y = y;
    world.run();
}

}  // namespace

TitanRock::TitanRock(std::uint64_t seed) : BossFight(Room::spireAct1_Gr, {.seed = seed}) {
    startAt(startX, startY, *this);
    // It reads onTheLid when a blow is provoked and not when the fight is made, so a test can
    // still change it in between.
    standForBlow_ = [this](class_enemy& hand, oPlayer& pyxa, Real gap) {
        // Moves her by the distance between the edges, so the origin of her sprite does not
        // matter. With the hand's left edge at 500, a gap of 10 and her right edge at 430 she
        // moves 60, and her edge ends at 490.
        pyxa.x += hand.box().left - gap - pyxa.box().right;
        pyxa.y = onTheLid ? startY : hand.y;
        pyxa.face(1);
    };
}

TitanShaft::TitanShaft(std::uint64_t seed) : BossFight(Room::spireAct1_Gr, {.seed = seed}) {
    startAt(startX, startY, *this);
}

WheelPit::WheelPit(std::uint64_t seed) : BossFight(Room::spireAct1_Gr, {.seed = seed}) {
    startAt(startX, startY, *this);
}

Shaft::Shaft(std::uint64_t seed) : BossFight(Room::groundAct2, {.seed = seed}) {
    standForBlow_ = [](class_enemy& foe, oPlayer& pyxa, Real gap) {
        // The cast is unchecked: this room's foe must be an oDrillBoss.
        auto& boss = static_cast<oDrillBoss&>(foe);
        // The boss is put on the right wall, locked and turned before its box is read. Measured
        // earlier, the gap would be taken from where it was before.
        boss.x = boss.rightWall->x;
        boss.y = boss.rightWall->y;
        DrillLockToWall(boss);
        boss.facingDir = -1;
        boss.scaleX = -boss.size;
        pyxa.x += boss.box().left - gap - pyxa.box().right;
        pyxa.y = boss.y;
        pyxa.face(1);
    };
}

void Fight::fightUntil(const std::function<bool()>& done, int limit, Cover cover) {
    const bool unhurt = cover == Cover::unhurt;
    // The pilot defends only if nothing else protects her. When she is kept unhurt it need only
    // attack.
    drive::Pilot pilot = drive::autopilot({.defends = !unhurt});
    int frame = 0;
    runUntil(
        [&] {
            // Looked at before the pilot acts, so no key is pressed once the goal is reached.
            if (done()) return true;
            if (unhurt) protectPlayer();
            pilot(++frame, global<Input>().keyboard);
            return false;
        },
        limit);
    // Keys the pilot still held would otherwise go on acting in the frames that the test runs
    // next.
    global<Input>().keyboard = {};
}

class_enemy& Fight::underWay() {
    // A plain arena has no opening of its own: its fight is on once it holds her.
    const auto introduced = [&] {
        const oArena* arena = arenaOf(foe());
        const bool opened = arena && (arena->arenaStart || (arena->type == ARENA_TYPE_PLAIN && arena->active));
        return opened && !any<oBossIntro>();
    };
    // All of it must be true on one frame: a boss may be free while a cutscene still holds the
    // game, or the other way round.
    readUntil(
        [&] {
            return introduced() && foe().state == ENEMY_STATE_FREE && !inHitstop() && game().canPause &&
                   !cutsceneIsActive();
        },
        3000);
    return foe();
}

class_enemy& Fight::ready() {
    underWay();
    for (int i = 0; i < 60; ++i) {
        // Filled before each frame, not once, because the cooldowns run down and an attack could
        // begin within the 60.
        holdOff();
        run();
    }
    return foe();
}

void Fight::provoke(EnemyScript attack, Real gap) {
    oPlayer& pyxa = player();
    class_enemy& boss = foe();
    // A room where the boss cannot simply be approached from the left on level ground brings its
    // own placing. Otherwise she stands to its left, the gap between their boxes, and they face
    // each other.
    if (standForBlow_) {
        standForBlow_(boss, pyxa, gap);
    } else {
        boss.facingDir = -1;
        pyxa.x += boss.box().left - gap - pyxa.box().right;
        pyxa.face(1);
    }
    // The count of the previous attack would otherwise run on into this one.
    boss.elapsedATKFrames = 0;
    startAttack(boss, attack);
}

// Gives the number of frames the attack lasted. The watch runs before the state is looked at, so
// it also sees the frame on which the attack is over; with no attack under way the wait ends at
// once.
int Fight::sitOutAttack(const std::function<void()>& watch) {
    return runUntil(
        [&] {
            protectPlayer();
            watch();
            return foe().state != ENEMY_STATE_ATTACK;
        },
        2000);
}

void Fight::holdOff() {
    class_enemy& boss = foe();
    boss.attackCD = boss.maxAttackCD;
    boss.actionCD = boss.maxActionCD;
}

// An attack is noticed on the one frame where its count is 1, so a long one is listed once and the
// same attack twice in a row is listed twice. If the limit comes first, the list is shorter than
// asked.
std::vector<EnemyScript> Fight::attacksStarted(std::size_t count, int limit, const std::function<void()>& eachFrame) {
    std::vector<EnemyScript> started;
    runUntil(
        [&] {
            protectPlayer();
            eachFrame();
            const class_enemy& boss = foe();
            // The count caps it: the last frame is looked at twice.
            if (started.size() < count && boss.state == ENEMY_STATE_ATTACK && boss.elapsedATKFrames == 1) {
                started.push_back(boss.attackScript);
            }
            return started.size() >= count;
        },
        limit);
    return started;
}

bool Fight::throughTheTitleCard(const std::function<bool()>& happened) {
    bool sawCard = false, did = false;
    runUntil(
        [&] {
            // Both flags stay set once they are true. Without sawCard the wait would end on its
            // first frame, when the card has not yet come.
            sawCard |= any<oBossIntro>();
            did |= happened();
            return sawCard && !any<oBossIntro>();
        },
        1200);
    EXPECT_TRUE(sawCard);
    return did;
}

void Fight::protectPlayer() {
    constexpr Real enoughNodes = 30;
    for (oPlayer& pyxa : each<oPlayer>()) {
        // Raised to 2 and never lowered, so a longer recovery keeps its length. It lasts only if
        // it is renewed on every frame.
        atLeast(pyxa.recoveryFrames, 2);
        // The hyper form is thrown by blows, and lives on its nodes.
        if (pyxa.hyperForm()) {
            atLeast(pyxa.hyperRecoveryFrames, 2);
            atLeast(pyxa.nodes, enoughNodes);
        }
    }
}

int runUnhurt(TestWorld& world, const std::function<bool()>& done, int limit) {
    return world.runUntil(
        [&] {
            Fight::protectPlayer();
            return done();
        },
        limit);
}

void runUnhurt(TestWorld& world, int frames) {
    for (int i = 0; i < frames; ++i) {
        Fight::protectPlayer();
        world.run();
    }
}

// The box has to open before it can be closed, and to be gone before end is called. Each wait has
// its own limit.
void skipThroughAFarewell(TestWorld& world, void (*farewell)(), void (*end)()) {
    farewell();
    world.runUntil([] { return textboxIsOpen(); }, 200);
    closeTextboxNow();
    world.runUntil([] { return !textboxIsOpen(); }, 60);

    end();
    world.runUntil([] { return !cutscene().cutsceneActive; }, 5);
}

oArena& bossArena(const RivalArenas::Box& box, Kind boss, ArenaType type) {
    // Spawned at the origin, as cover then moves and stretches it over the box. Its create has run
    // by the time the type and the boss are set.
    oArena& arena = cover(spawn<oArena>(0, 0), box);
    arena.type = type;
    arena.boss = boss;
    return arena;
}

void viewOver(const RivalArenas::Box& box, Real zoom, Real x, Real y) {
    cover(spawn<trigCameraFocus>(0, 0), box).cameraScale = zoom;
    spawn<oCameraFocus>(x, y);
}

// The wire's box starts 16 px left of and above the given point and ends 16 px past the landing,
// on the ground. The landing itself hangs 32 px above that ground.
void wireToLanding(Real x, Real y, Real landingX, Real ground) {
    cover(spawn<oButtonWire>(0, 0), RivalArenas::Box{x - 16, y - 16, landingX + 16, ground});
    spawn<trig_portalEnd>(landingX, ground - 32);
}

void layOut(const RivalArenas& room) {
    for (const RivalArenas::Box& box : {room.first, room.second}) bossArena(box, room.boss);
    for (const RivalArenas::View& view : {room.firstView, room.secondView}) {
        // Each view looks at the middle of its box: sides at 200 and 840 give 520.
        viewOver(view.box, view.zoom, (view.box.left + view.box.right) / 2, (view.box.top + view.box.bottom) / 2);
    }
    cover(spawn<oButtonWire>(0, 0), room.wire);
    spawn<trig_portalEnd>(room.portalX, room.portalY);
    spawn<oDivaPhase2Teleporter>(room.teleporterX, room.teleporterY);
    spawn<trig_portalBattleEnd>(room.wayOutX, room.wayOutY);
    spawn<oForteRingsController>(room.ringsX, room.ringsY);
    spawn<oBossArenaDelayer>(room.ringsX, room.ringsY);
}

// Floor and ceiling reach two cells past the inner walls, to close the corners of walls three
// cells thick. For left 10 and right 20, the walls fill columns 8 to 10 and 20 to 22. The indices
// are unchecked, so the drawing needs two cells to spare on both sides.
void Chambers::chamber(int left, int right, int ceiling, int floor) {
    for (int column = left - 2; column <= right + 2; ++column) rows_[ceiling][column] = rows_[floor][column] = '#';
    for (int row = ceiling; row <= floor; ++row) {
        for (int thick = 0; thick < 3; ++thick) rows_[row][left - thick] = rows_[row][right + thick] = '#';
    }
}

// Solid from that column to the right end of the row, through whatever was drawn there.
void Chambers::ledge(int row, int from) {
    for (int column = from; column < static_cast<int>(rows_[row].size()); ++column) rows_[row][column] = '#';
}

std::string Chambers::drawn() const {
    std::string drawn;
    // Each row follows a line break, so the text begins with one, just as the hall's terrain does.
    for (const std::string& row : rows_) drawn += "\n" + row;
    return drawn;
}

}  // namespace qp
