// The budgets: 1 ms for a crowded frame, 1.5 times that in a huge room, 100 ns and no allocation for a tile query, and
// one frame (16.7 ms) to enter any room, however many it holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "runtime/runtime.h"

namespace {
std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }

namespace qp {
namespace {

constexpr Sprite runnerSprite{"skin_pyxa"}, collisionTiles{"sTTest"};
constexpr int crowdWidth = 1280, height = 720;

// Platforms with a slope at one end, every few rows.
void layOutRoom(World& world, int width) {
    TileMap tiles(collisionTiles, width / TileMap::tileSize, height / TileMap::tileSize);
    for (int row = 4; row < tiles.rows(); row += 5) {
        for (int column = 0; column < tiles.columns(); ++column) {
            if (column % 12 < 8) tiles.set(column, row, column % 12 == 0 ? 2 : TileMap::full);
        }
    }
    world.layout = {.width = width, .height = height, .layers = {{.visible = false, .tiles = std::move(tiles)}}};
}

struct oRunner : Instance {
    Ref<oRunner> neighbour;
    int contacts = 0;

    oRunner() { sprite = runnerSprite; }

    void step() override {
        if (x < 0 || x > crowdWidth) motionDir = x < 0 ? 0 : 180;
        contacts += touchesTiles({*this, x, y + 1}, world().layout.layers[0].tiles);
        contacts += neighbour && overlaps(*this, *neighbour);
    }
};

REGISTER_KIND(oRunner);

// Never placed, so that no sleeper is of its kind.
struct oBystander : Instance {};

oRunner& spawnRunner(int width) {
    return spawn<oRunner>(randomRange(0, width), randomRange(0, height), randomInt(0, 9));
}

// Everyone is on screen and drawn. Like the game's camera, it wakes what is near the view every fifth frame.
void crowdedFrame(benchmark::State& state) {
    const int sleepers = state.range(0), width = state.range(1);
    World world;
    layOutRoom(world, width);
    Ref<oRunner> previous;
    for (int i = 0; i < 2000; ++i) {
        oRunner& runner = spawnRunner(crowdWidth);
        runner.motionSpeed = randomRange(1, 8);
        runner.neighbour = std::exchange(previous, runner);
        for (int k = 0; k < sleepers / 2000; ++k) {
            oRunner& sleeper = spawnRunner(width - 2 * crowdWidth);
            sleeper.x += 2 * crowdWidth;
            deactivate(sleeper);
        }
    }
    for (auto _ : state) {
        if (world.frame % 5 == 0) activateRegion({-384, -384, crowdWidth + 384, height + 384});
        world.runFrame();
    }
}
BENCHMARK(crowdedFrame)
    ->ArgNames({"sleepers", "width"})
    ->Args({0, crowdWidth})
    ->Args({20'000, 100'000})
    ->Unit(benchmark::kMicrosecond);

void maskAgainstTiles(benchmark::State& state) {
    World world;
    layOutRoom(world, crowdWidth);
    const TileMap& tiles = world.layout.layers[0].tiles;
    const oRunner& runner = spawnRunner(crowdWidth);
    // The first queries load the sprites.
    touchesTiles({runner, 16, 144}, tiles);

    const std::int64_t before = allocations;
    for (int i = 0; auto _ : state) {
        benchmark::DoNotOptimize(touchesTiles({runner, i % 1279, i % 719}, tiles));
        i = (i + 37) % (1279 * 719);
    }
    state.counters["allocations"] = allocations - before;
}
BENCHMARK(maskAgainstTiles);

// A room as big as the largest, with 40,000 placed in it: each is made and started, then, as the game's camera and
// room start do, all that is out of view sleeps and the room wakes everyone. The layout comes from memory.
void enterHugeRoom(benchmark::State& state) {
    constexpr Room huge{1};
    const RoomName names[] = {{huge, "huge"}};
    World world(names);
    layOutRoom(world, 101'000);
    Layout layout = world.layout;
    for (int i = 0; i < state.range(0); ++i) {
        layout.placements.push_back({.id = 100'000 + i,
                                     .kind = "oRunner",
                                     .x = static_cast<double>(randomRange(0, 101'000)),
                                     .y = static_cast<double>(randomRange(0, height))});
    }
    world.layoutSource = [&](std::string_view) { return layout; };
    for (auto _ : state) {
        world.enterRoom(huge);
        for (Instance& instance : each<Instance>()) {
            if (instance.x > crowdWidth) deactivate(instance);
        }
        activateAll();
        world.runFrame();
    }
}
BENCHMARK(enterHugeRoom)->ArgName("placed")->Arg(40'000)->Unit(benchmark::kMillisecond);

// Waking a kind of which none sleeps, among 40,000 sleepers: a trigger does it on every frame that Pyxa stands in it.
void wakeAKindThatSleepsNot(benchmark::State& state) {
    World world;
    for (int i = 0; i < 40'000; ++i) deactivate(spawnRunner(100'000));
    spawn<oBystander>(0, 0);
    for (auto _ : state) activateAll(kind<oBystander>);
}
BENCHMARK(wakeAKindThatSleepsNot)->Unit(benchmark::kMicrosecond);

// Ten layers in view, one of them with tiles: the others cost nothing, and neither do the empty parts of that one.
void drawTenLayers(benchmark::State& state) {
    World world;
    layOutRoom(world, 101'000);
    world.layout.layers.resize(10, Layer{.tiles = TileMap(collisionTiles, 101'000 / TileMap::tileSize, 200)});
    for (Layer& layer : world.layout.layers) layer.visible = true;
    world.view = {.x = 50'000, .y = 0};
    for (auto _ : state) world.runFrame();
}
BENCHMARK(drawTenLayers)->Unit(benchmark::kMicrosecond);

// Restarting a sound after a crowd has started a thousand others.
void restartAfterACrowd(benchmark::State& state) {
    World world;
    constexpr Sound tick{"snHit"}, step{"snJump"};
    for (int i = 0; i < 1000; ++i) playSound(step);
    for (auto _ : state) restartSound(tick);
}
BENCHMARK(restartAfterACrowd);

}  // namespace
}  // namespace qp
