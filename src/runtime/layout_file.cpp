#include "runtime/layout_file.h"

#include <cmath>

#include "runtime/packed.h"

namespace qp {
namespace {

// The largest side of a room, in tiles, and how far from its corner any of its numbers may lie: beyond these a file is
// damaged, and its numbers would overflow what is worked out of them.
constexpr int mostCells = 8192;
constexpr double farthest = 64.0 * mostCells * TileMap::tileSize;

void require(bool holds, const Unpacker& in) {
    if (!holds) throw AssetError(in.file(), "is damaged");
}

// Each of these lists its fields once, for a Packer and for an Unpacker.

// Counts have eight bytes wherever the game runs, as they have on the machine that bakes the rooms.
using Count = std::uint64_t;

template <class Item, class Fields>
void transferEach(Packer& out, const std::vector<Item>& items, Fields fields) {
    out(static_cast<Count>(items.size()));
    for (const Item& item : items) fields(item);
}

template <class Item, class Fields>
void transferEach(Unpacker& in, std::vector<Item>& items, Fields fields) {
    const auto count = in.next<Count>();
    // Every item takes a byte at least.
    if (count > in.left()) throw AssetError(in.file(), "is cut short");
    for (Count i = 0; i < count; ++i) fields(items.emplace_back());
}

// Runs of tiles that are not empty, each as row, first column and tiles. A row of -1 ends them.
void transfer(Packer& out, const TileMap& map) {
    out(map.tileSet(), map.columns(), map.rows());
    for (int row = 0; row < map.rows(); ++row) {
        for (int column = 0; column < map.columns(); ++column) {
            const int start = column;
            std::vector<TileMap::Tile> run;
            while (map.at(column, row) != TileMap::empty) run.push_back(map.at(column++, row));
            if (!run.empty()) out(row, start, run);
        }
    }
    out(-1);
}

void transfer(Unpacker& in, TileMap& map) {
    Sprite tileSet;
    int columns = 0, rows = 0;
    in(tileSet, columns, rows);
    // A layer without a tile set has no tiles.
    require(tileSet ? columns >= 0 && rows >= 0 && std::max(columns, rows) <= mostCells : columns == 0 && rows == 0,
            in);
    if (tileSet) map = TileMap(tileSet, columns, rows);
    std::vector<TileMap::Tile> run;
    for (int row = in.next<int>(); row != -1; row = in.next<int>()) {
        const int column = in.next<int>();
        in(run);
        require(row >= 0 && row < rows && column >= 0 && column <= columns &&
                    run.size() <= static_cast<std::size_t>(columns - column),
                in);
        map.setRun(column, row, run);
    }
}

void transferLayout(auto& io, auto& layout) {
    io(layout.width, layout.height, layout.backdrop);
    transferEach(io, layout.layers, [&](auto& layer) {
        io(layer.name, layer.depth, layer.visible, layer.background, layer.repeatX, layer.repeatY, layer.x, layer.y,
           layer.speedX, layer.speedY, layer.scaleX, layer.scaleY, layer.opacity);
        transfer(io, layer.tiles);
        transferEach(io, layer.scenery,
                     [&](auto& prop) { io(prop.sprite, prop.x, prop.y, prop.scaleX, prop.scaleY, prop.rotation); });
    });
    transferEach(io, layout.placements, [&](auto& placed) {
        io(placed.id, placed.kind, placed.name, placed.layer, placed.x, placed.y, placed.scaleX, placed.scaleY,
           placed.rotation, placed.width, placed.height, placed.standing, placed.line);
    });
    transferEach(io, layout.route, [&](auto& point) { io(point.x, point.y, point.mark); });
    transferEach(io, layout.boxes,
                 [&](auto& box) { io(box.name, box.left, box.top, box.right, box.bottom, box.midX, box.midY); });
}

}  // namespace

std::string packLayout(const Layout& layout) {
    Packer out;
    transferLayout(out, layout);
    return out.bytes();
}

Layout unpackLayout(std::string_view bytes, const std::filesystem::path& file) {
    Unpacker in(bytes, file);
    Layout layout;
    transferLayout(in, layout);
    require(in.done(), in);

    const auto near = [](auto... numbers) { return ((std::abs(static_cast<double>(numbers)) <= farthest) && ...); };
    const int mostPixels = mostCells * TileMap::tileSize;
    require(layout.width >= 0 && layout.height >= 0 && std::max(layout.width, layout.height) <= mostPixels, in);
    for (const Layer& layer : layout.layers) {
        require(near(layer.x.value(), layer.y.value(), layer.speedX.value(), layer.speedY.value(), layer.scaleX.value(),
                     layer.scaleY.value(), layer.opacity.value()),
                in);
        for (const Scenery& prop : layer.scenery) {
            require(near(prop.x, prop.y, prop.scaleX, prop.scaleY, prop.rotation), in);
        }
    }
    for (const Placement& placed : layout.placements) {
        require(placed.layer >= 0 && static_cast<std::size_t>(placed.layer) < layout.layers.size(), in);
        require(near(placed.x, placed.y, placed.scaleX, placed.scaleY, placed.rotation, placed.width, placed.height),
                in);
    }
    for (const RoutePoint& point : layout.route) require(near(point.x, point.y), in);
    for (const NamedBox& box : layout.boxes) {
        require(near(box.left, box.top, box.right, box.bottom, box.midX, box.midY), in);
    }
    return layout;
}

}  // namespace qp
