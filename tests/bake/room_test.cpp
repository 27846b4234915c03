/*
 * Writes small Tiled maps as text, turns them into plans and layouts, and compares the result with
 * short pictures or lines of text. The helpers build the XML from the inside out: objects go into
 * a layer, and layers into a map. Tests that use layoutOf read the layout after packing and
 * unpacking, so they cover the file format as well. The dressing test adds an SVG theme and looks
 * at single texels, and the last two bake whole projects.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/room/dressing.h"
#include "bake/room/overview.h"
#include "project.h"
#include "runtime/layout_file.h"

namespace qp::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Eight tiles by four. Each layer is on a line of its own, from line 2.
std::string mapOf(const std::string& layers) {
    return R"(<map orientation="orthogonal" tilewidth="32" tileheight="32" width="8" height="4">)" + layers + "</map>";
}
std::string layer(const std::string& name, const std::string& objects = "") {
    // The newline in front does the numbering: a fault at r.tmx:3 is in the second layer.
    return fmt::format("\n<objectgroup name='{}'>{}</objectgroup>", name, objects);
}
std::string line(const std::string& points, const std::string& type = "") {
    return fmt::format("<object type='{}'><polyline points='{}'/></object>", type, points);
}
std::string box(int x, int y, int width, int height, const std::string& type = "") {
    return fmt::format("<object type='{}' x='{}' y='{}' width='{}' height='{}'/>", type, x, y, width, height);
}
std::string point(int x, int y, const std::string& type) { return box(x, y, 0, 0, type); }

RoomPlan planOf(const std::string& layers) { return planRoom(readTiledMap(mapOf(layers), "r.tmx")); }
// As the game gets it.
Layout layoutOf(const std::string& layers) { return unpackLayout(packLayout(planOf(layers).layout), "r.room"); }

// A character a tile: '.', '#', and then 'a' for tile 2 and so on; the ceilings in capitals.
std::string collisionOf(const std::string& objects) {
    // The map has one layer of its own, at 0, and the collision layer follows it.
    const TileMap tiles = layoutOf(layer("Ground terrain", objects)).layers.at(1).tiles;
    std::string picture;
    for (int row = 0; row < tiles.rows(); ++row) {
        if (row > 0) picture += ' ';
        for (int column = 0; column < tiles.columns(); ++column) {
            // Tiles 2 to 15 are the floors a to n and tiles 16 to 29 the ceilings A to N, so a
            // ceiling is 14 above the floor of the same letter.
            picture += ".#abcdefghijklmnABCDEFGHIJKLMN"[tiles.at(column, row)];
        }
    }
    return picture;
}

TEST(Terrain, ShapesBecomeCollisionTiles) {
    // In the first case the ground climbs a full tile in column 0 (a) and half a tile in each of
    // columns 1 and 2 (cd), then falls a quarter in each of columns 3 to 6 (klmn) and a full tile
    // in column 7 (b). A roof is solid above its line instead, and a box that reaches past the map
    // is clipped to it.
    const struct {
        std::string objects, tiles;
    } cases[] = {
        {line("0,96 32,64 96,32 224,64 256,96"), "........ .cdklmn. a######b ########"},
        {line("256,96 128,64 64,96", "ground thick=32"), "........ ........ ..cdklmn ..CDKLMN"},
        {line("0,32 64,64 96,32", "roof"), "###..... EFA..... ........ ........"},
        {box(-64, 32, 512, 512) + box(64, 0, 64, 96, "cut"), "........ ##..#### ##..#### ########"},
        {box(0, 0, 96, 128) + "<object type='cut' y='32'><polygon points='0,0 64,64 0,64'/></object>",
         "###..... B##..... .B#..... ###....."},
        // A slope sinks into a block, and two halves make a whole.
        {line("0,128 64,64") + box(32, 64, 32, 32) + line("0,128 32,96", "roof"),
         "#....... #....... ##...... ##......"},
    };
    for (const auto& [objects, tiles] : cases) EXPECT_EQ(collisionOf(objects), tiles) << objects;
}

std::vector<std::string> placed(const std::string& object) {
    std::vector<std::string> found;
    // Flat at 96 up to x 64, then up to 64 at x 128 and flat again; halfway up the slope, at x 96,
    // the surface is at 80.
    const std::string ground = layer("Ground terrain", line("0,96 64,96 128,64 256,64"));
    for (const Placement& p : layoutOf(ground + layer("Things", object)).placements) {
        std::string text = fmt::format("{:g},{:g}", p.x, p.y);
        // Only what differs from the default is written, so a plain instance is just its position.
        if (p.width > 0) text += fmt::format(" {:g}x{:g}", p.width, p.height);
        if (p.rotation != 0) text += fmt::format(" {:.0f}deg", p.rotation);
        if (p.scaleX != 1 || p.scaleY != 1) text += fmt::format(" *{:g},{:g}", p.scaleX, p.scaleY);
        found.push_back(p.standing ? text + " standing" : text);
    }
    return found;
}

TEST(Placing, ObjectsBecomeInstances) {
    // The box turned by 90 about its corner 100,0 has its middle at 90,20, and Tiled's clockwise
    // 90 becomes 270. A plain line makes one instance per stretch, from its middle and length. The
    // oNode copies come 48 px apart along the path, so the third, at 96, is 36 px down the second
    // stretch. Three copies on an open line of 30 px are 15 apart, as both ends count; two on a
    // closed outline of 40 px are 20 apart.
    const struct {
        std::string object;
        std::vector<std::string> instances;
    } cases[] = {
        {point(10, 20, "o mirror scale=2 angle=-90"), {"10,20 270deg *-2,2"}},
        {box(10, 20, 40, 60, "o"), {"30,50 40x60"}},
        {"<object type='o' x='100' y='0' width='40' height='20' rotation='90'/>", {"90,20 40x20 270deg"}},
        {line("0,40 30,0 80,0", "o"), {"15,20 50x0 53deg", "55,0 50x0"}},
        {line("0,0 60,0 60,40", "oNode"), {"0,0", "48,0", "60,36"}},
        {line("0,0 0,30", "o count=3 along"), {"0,0 270deg", "0,15 270deg", "0,30 270deg"}},
        {"<object type='o count=2'><polygon points='0,0 10,0 10,10 0,10'/></object>", {"0,0", "10,10"}},
        {line("0,40 50,0 100,40", "o curve count=3"), {"0,40", "50,0", "100,40"}},
        {box(0, 0, 64, 32, "o every=32"), {"16,16", "48,16"}},
        {line("32,0 160,0", "o every=64 ground=8"), {"32,88 standing", "96,72 standing", "160,56 standing"}},
        {point(200, 120, "o ground"), {"200,64 standing"}},
    };
    // The point at 200,120 starts inside the ground and still comes out on the surface at 64. With
    // ground=8 a copy is held 8 px higher: 80 - 8 = 72 at x 96.
    for (const auto& [object, instances] : cases) EXPECT_EQ(placed(object), instances) << object;
}

TEST(RoomPlan, OrdersLayersIdsAndRoute) {
    const Layout layout =
        layoutOf(layer("Sky background=sSky repeat=xy vx=-2") + layer("Props scenery", point(5, 6, "sLamp flip")) +
                 layer("Things", point(0, 0, "oEnemy") + point(0, 0, "oDoor id=100001")) +
                 layer("Front depth=50", point(0, 0, "oCamera") + point(0, 0, "oPlayer")) +
                 layer("Route", line("0,0 10,0") + point(20, 0, "jump dash=14 up")));
    std::vector<std::string> layers, instances, route;
    for (const Layer& l : layout.layers) layers.push_back(fmt::format("{} {} {}", l.name, l.depth, l.visible));
    for (const Placement& p : layout.placements) instances.push_back(fmt::format("{} {} {}", p.kind, p.id, p.layer));
    for (const RoutePoint& p : layout.route) route.push_back(fmt::format("{:g}{}", p.x, p.mark));

    // Of five layers the first gets depth 500 and each next one 100 less, unless depth= says
    // otherwise, as for Front. The collision and GUI layers follow the map's own.
    EXPECT_THAT(layers, ElementsAre("Sky 500 true", "Props 400 true", "Things 300 true", "Front 50 true",
                                    "Route 100 true", "CollisionMap 99 false", "GUI 20 true"));
    // The player and the camera come first although their layer is later. Ids count up from 100000
    // and skip 100001, which the door has claimed.
    EXPECT_THAT(instances, ElementsAre("oPlayer 100000 3", "oCamera 100002 3", "oEnemy 100003 2", "oDoor 100001 2"));
    EXPECT_THAT(route, ElementsAre("0", "10", "20jump dash=14 up"));
    const Layer& sky = layout.layers[0];
    EXPECT_TRUE(sky.background == Sprite("sSky") && sky.repeatX && sky.repeatY && sky.speedX == -2);
    // The lamp is in a scenery layer, so it is kept there and is not among the instances.
    EXPECT_EQ(layout.layers[1].scenery.at(0).scaleY, -1);
}

TEST(RoomPlan, BoxesAreFoundByNameWithTheirMiddle) {
    const Layout layout = layoutOf(layer("Triggers",
                                         "<object type='box' name='lab' x='64' y='32' width='128' height='96'/>"
                                         "<object type='box midy=40' name='pit' x='0' y='0' width='8' height='64'/>"));
    std::vector<std::string> boxes;
    for (const NamedBox& b : layout.boxes) {
        boxes.push_back(fmt::format("{} {:g},{:g} {:g},{:g} mid {:g},{:g}", b.name, b.left, b.top, b.right, b.bottom,
                                    b.midX, b.midY));
    }
    // Without midy the middle is halfway, 32 + 96 / 2 = 80 for lab; pit would have 32 but asks for
    // 40.
    EXPECT_THAT(boxes, ElementsAre("lab 64,32 192,128 mid 128,80", "pit 0,0 8,64 mid 4,40"));
    EXPECT_TRUE(layout.placements.empty());
}

// A red fill, and a green band 8 px into the floor that also stands 8 px above it.
void writeTheme(const Project& project, const std::string& fillColor = "#ff0000") {
    project.write("content/art/terrain/plain.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg'><rect id='rock' width='32' height='32' fill='" + fillColor +
                      "'/><rect id='grass' y='-8' width='32' height='16' fill='#00ff00'/></svg>");
    // The floor is 64 px high with its origin halfway down, which leaves room for grass on both
    // sides of the surface.
    project.write("content/art/terrain/plain.toml",
                  "s_fill = { draw = 'rock', size = [32, 32], origin = 'top-left', outline = 0 }\n"
                  "s_floor = { draw = 'grass', size = [32, 64], origin = 'left', outline = 0 }\n");
}

TEST(Dressing, TrimFollowsTheSurfaceAndStopsWhereLayersMeet) {
    const Project project;
    writeTheme(project);
    art::Library library(project.root);
    const RoomPlan plan = planOf(layer("Ground terrain=plain", line("0,96 64,64 256,64")) +
                                 layer("Tower terrain=plain", box(192, 0, 64, 64)));
    // Only the ground is dressed, but against the solid of both layers, so it can tell where the
    // tower covers its surface.
    const DressedTerrain ground = dress(plan.terrains[0], plan.solid, loadTheme(library, "plain", {}), Sprite("s"));
    const auto colorAt = [&](int x, int y) -> std::string {
        const TileMap::Tile tile = ground.map.atPixel(x, y);
        // Tiles hold two texels to the pixel, hence the doubling; tile 0 counts as air without a
        // look at its texels.
        const art::Texel texel = tile == 0 ? art::Texel() : ground.tiles[tile].at(x % 32 * 2, y % 32 * 2);
        return texel.a == 0 ? "air" : texel.r == 255 ? "rock" : texel.g == 255 ? "grass" : "ink";
    };
    // Grass reaches 8 px up and down, so 4 px from the surface is grass, and 12 px is air above
    // and rock below.
    const auto downwards = [&](int x, int surface) {
        return fmt::format("{} {} {} {} {}", colorAt(x, surface - 12), colorAt(x, surface - 4), colorAt(x, surface),
                           colorAt(x, surface + 4), colorAt(x, surface + 12));
    };
    // The slope climbs 32 px over 64, so at x 4 it has come up 2 px from 96.
    EXPECT_EQ(downwards(4, 94), "air grass ink grass rock");
    EXPECT_EQ(downwards(60, 66), "air grass ink grass rock");
    EXPECT_EQ(downwards(100, 64), "air grass ink grass rock");
    // The tower stands on the ground here. The surface meets no air, so it gets no grass or ink,
    // and the tower's own rock is not in the ground's map.
    EXPECT_EQ(downwards(230, 64), "air air rock rock rock");
}

TEST(RoomJobs, ARoomIsBakedAgainWhenItsThemeChangesAndHasAnOverview) {
    const Project project;
    project.write("content/rooms/r.tmx", mapOf(layer("Ground terrain=plain", line("0,96 256,96"))));
    std::set<std::string> tiles;
    for (const char* color : {"#ff0000", "#0000ff"}) {
        writeTheme(project, color);
        ASSERT_EQ(project.bake(), "");
        // The map stays the same, so a second, different set of tiles can only come from the
        // theme.
        tiles.insert(readFile(project.output / "assets/art/rooms/r.pages"));
    }
    EXPECT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(exists(drawOverview(project.root, "r", 0.25).at(0)));

    // A layout short of its last byte must throw, not come back incomplete.
    const std::string bytes = readFile(project.output / "assets/rooms/r.room");
    EXPECT_THROW(unpackLayout(bytes.substr(0, bytes.size() - 1), "r.room"), AssetError);
}

TEST(RoomJobs, FaultsNameFileLineAndReason) {
    // The slopes that have tiles rise 32 px over 32, 64 or 128, so 96 across fits none. One id=
    // cannot serve two copies, so the second finds it taken, and every=0 divides the length into
    // infinitely many.
    const struct {
        std::string layers, fault;
    } cases[] = {
        {layer("A terrain", line("0,96 96,64")), "r.tmx:2: no tile fits the slope from 0,96 to 96,64"},
        {layer("A terrain", box(0, 0, 40, 32)), "r.tmx:2: the corner 40,0 is off the 32 px grid"},
        {layer("A terrain", line("0,96 32,64") + line("0,64 32,96")),
         "r.tmx:2: no tile fits where two slopes meet at 0,64"},
        {layer("A terrain=lost", box(0, 0, 32, 32)), "r.tmx:2: "},
        {layer("A") + layer("A"), "r.tmx:3: A is a layer already"},
        {layer("A background=sLost"), "r.tmx:2: there is no Sprite sLost"},
        {layer("A", point(0, 0, "o miror")), "r.tmx:2: 'miror' means nothing on this o"},
        {layer("A", point(0, 0, "o ground")), "r.tmx:2: there is no ground below 0,0"},
        {layer("A", line("0,0 9,0", "o count=2 id=100054")), "r.tmx:2: the id is taken"},
        {layer("A", line("0,0 9,0", "o every=0")), "r.tmx:2: makes inf copies"},
        {layer("A", line("0,0 9;0", "o")), "r.tmx:2: '9;0' is not a point"},
        {layer("A", "<object>"), "r.tmx:2: Start-end tags mismatch"},
        {layer("A", point(0, 0, "box")), "r.tmx:2: a box is a rectangle"},
        {layer("A", box(0, 0, 9, 9, "box")), "r.tmx:2: a box needs a name"},
        {layer("A", "<object type='box' name='b' width='9' height='9' rotation='90'/>"),
         "r.tmx:2: a box cannot be turned"},
        {layer("A",
               "<object type='box' name='b' width='9' height='9'/><object type='box' name='b' width='5' height='5'/>"),
         "r.tmx:2: there is a box b already"},
        {layer("A", "<object type='box mid=3' name='b' width='9' height='9'/>"),
         "r.tmx:2: 'mid' means nothing on this box"},
    };
    const Project project;
    for (const auto& [layers, fault] : cases) {
        // Each case overwrites the same map, so the previous fault is gone.
        project.write("content/rooms/r.tmx", mapOf(layers));
        EXPECT_THAT(project.bake(), HasSubstr(fault)) << layers;
    }
}

}  // namespace
}  // namespace qp::bake
