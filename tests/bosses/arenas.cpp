#include "bosses/arenas.h"

#include "core/camera/triggers.h"
#include "dialogue/cutins/boss_intro.h"

namespace qp {
namespace {

constexpr int wallColumn = 35, floorRow = 40;
Kind hallBoss;

// Covers the hall from wall to wall, and 36 tiles up from the floor: wherever a boss goes, also off screen.
struct HallArena : oArena {
    void create() override {
        constexpr Real tilesHigh = 36;
        oArena::create();
        x = Hall::midX;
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
        setEnemyArenaCoords(*this, Hall::left + 16, Hall::right - 16, Hall::midX, Hall::floor, Hall::floor - 624,
                            Hall::floor - 312);
    }
};
REGISTER_KIND(SpireVavezirov);

}  // namespace

std::string_view Hall::terrain() {
    static const std::string terrain = [] {
        std::string rows;
        for (int row = 0; row <= floorRow; ++row) {
            std::string cells(wallColumn + 1, row == floorRow ? '#' : '.');
            cells.front() = cells.back() = '#';
            if (row == floorRow - 1) cells[10] = 'P';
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

void Fight::fightUntil(const std::function<bool()>& done, int limit, Cover cover) {
    const bool unhurt = cover == Cover::unhurt;
    drive::Pilot pilot = drive::autopilot({.defends = !unhurt});
    int frame = 0;
    runUntil(
        [&] {
            if (done()) return true;
            if (unhurt) protectPlayer();
            pilot(++frame, global<Input>().keyboard);
            return false;
        },
        limit);
    global<Input>().keyboard = {};
}

class_enemy& Fight::ready() {
    const auto introduced = [&] {
        const oArena* arena = arenaOf(foe());
        return arena && arena->arenaStart && !any<oBossIntro>();
    };
    runUntil([&] { return introduced() && foe().state == ENEMY_STATE_FREE && !inHitstop() && game().canPause; }, 2000);
    for (int i = 0; i < 60; ++i) {
        holdOff();
        run();
    }
    return foe();
}

void Fight::provoke(EnemyScript attack, Real gap) {
    oPlayer& pyxa = player();
    class_enemy& boss = foe();
    boss.facingDir = -1;
    pyxa.x += boss.box().left - gap - pyxa.box().right;
    pyxa.face(1);
    boss.elapsedATKFrames = 0;
    startAttack(boss, attack);
}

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

void Fight::protectPlayer() {
    for (oPlayer& pyxa : each<oPlayer>()) atLeast(pyxa.recoveryFrames, 2);
}

}  // namespace qp
