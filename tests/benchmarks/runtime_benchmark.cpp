// The budgets: 1 ms for a crowded frame, 1.5 times that in a huge room, 100 ns and no allocation for a tile query.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace qp
