/*
 * Makes one bake job for each room map and does the work when that job runs: read the map, plan
 * the room, dress its terrain and pack the layout. A job's key is put together beforehand from the
 * baker's sources, the map's text and the keys of the terrain themes that the map mentions.
 */
#include "bake/room/room_jobs.h"

#include "bake/art/pages.h"
#include "bake/room/dressing.h"
#include "runtime/layout_file.h"

namespace qp::bake {
namespace {

// Each terrain layer gets a tile set of its own, made of just the tiles that it needs.
void dressRoom(const fs::path& root, const std::string& name, RoomPlan& plan, Product& product) {
    art::Library library(root);
    art::PageWriter pages(4);
    FamilyIndex index;
    for (const TerrainLayer& terrain : plan.terrains) {
        Layer& layer = plan.layout.layers[terrain.layer];
        // Layer names are unique within a room, so these names are too: layer Ground of room cave
        // gives cave:Ground.
        const std::string tileSet = name + ":" + layer.name;
        const Theme theme = loadTheme(library, terrain.theme, terrain.where);
        DressedTerrain dressed = dress(terrain, plan.solid, theme, Sprite(tileSet));
        // The tiles go into the layout itself, so the layout must be packed after this.
        layer.tiles = std::move(dressed.map);

        SpriteEntry& entry = index.sprites.emplace_back();
        entry.info = {
            .name = tileSet, .frames = static_cast<int>(dressed.tiles.size()), .width = tileSize, .height = tileSize};
        entry.art.density = Theme::density;
        // One frame for each tile, in the order the dressing returned them.
        for (const art::Image& tile : dressed.tiles) entry.art.frames.push_back({pages.add(tile)});
    }
    pages.finish("rooms/" + name, index, product);
}

void bakeRoom(const fs::path& root, const std::string& file, Product& product) {
    const std::string name = fs::path(file).stem();
    RoomPlan plan = planRoom(readTiledMap(readFile(root / file), file));
    if (!plan.terrains.empty()) dressRoom(root, name, plan, product);
    product.needs = plan.sprites;
    product.files["assets/rooms/" + name + ".room"] = packLayout(plan.layout);
}

// Takes the key by value, so that what one room adds does not reach the next.
Key roomKey(Key key, const std::string& map, const std::vector<Job>& jobs) {
    const std::string themes = "art/terrain/";
    for (const Job& job : jobs) {
        // A plain text search: the job art/terrain/moss counts if the map contains =moss. A longer
        // name such as =mossy matches as well, which merely adds one more key.
        const bool isUsed = job.name.starts_with(themes) && map.find("=" + job.name.substr(themes.size())) != map.npos;
        if (isUsed) key.add(job.key.text());
    }
    return key.add(map);
}

}  // namespace

void addRoomJobs(const fs::path& root, std::vector<Job>& jobs) {
    const Key baker = Key().addPath(root, "tools/bake/room").addPath(root, "src/runtime/layout_file.cpp");
    for (const std::string& file : listFiles(root, "content/rooms", ".tmx")) {
        // Copies the root and the file name, because the job may run after this function has
        // returned.
        const auto make = [=](Product& product) { bakeRoom(root, file, product); };
        jobs.push_back({file, roomKey(baker, readFile(root / file), jobs), make});
    }
}

}  // namespace qp::bake
