#include "runtime/layout_file.h"

#include "runtime/packed.h"

namespace qp {
namespace {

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
    for (auto count = in.next<Count>(); count > 0; --count) fields(items.emplace_back());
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
    if (tileSet) map = TileMap(tileSet, columns, rows);
    std::vector<TileMap::Tile> run;
    for (int row = in.next<int>(); row >= 0; row = in.next<int>()) {
        const int column = in.next<int>();
        in(run);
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
    if (!in.done()) throw AssetError(file, "is damaged");
    return layout;
}

}  // namespace qp
