/*
 * Plans a room: turns the layers and objects of a map into the layout, the merged solid terrain,
 * the terrain layers still to be dressed and the list of sprites that backgrounds and scenery
 * need. One planner fills a single plan in fixed passes: layers, terrain, other objects, standard
 * layers, and last the order and ids of the instances. The passes share layer indices, so a map
 * layer has the same index in the layout as in the map. Input that breaks a rule is refused
 * through the label it came from.
 */
#include "bake/room/room.h"

#include <algorithm>
#include <set>

#include "bake/room/placing.h"

namespace qp::bake {
namespace {

// Both the first id handed out and the lowest that a map may ask for.
constexpr int firstId = 100000;
constexpr int layerStep = 100;  // kinds put their effects a few dozen steps before and behind themselves
constexpr int guiDepth = 20;

// Keeps only a reference to the map, which must therefore outlive the planner.
class RoomPlanner {
public:
    explicit RoomPlanner(const TiledMap& map)
        : map_(map),
          plan_{.layout = {map.columns * tileSize, map.rows * tileSize, map.backdrop},
                .solid = Terrain(map.columns, map.rows)} {}

    // Moves the plan out at the end, so it can be called only on a planner that is being given up,
    // and once.
    RoomPlan plan() && {
        // All layers must exist before any object is added, because terrain, scenery and instances
        // refer to them by index.
        for (const MapLayer& source : map_.layers) addLayer(source);
        // Terrain comes first, since everything else may stand on it.
        for (std::size_t i = 0; i < map_.layers.size(); ++i) {
            if (isTerrain(map_.layers[i])) addTerrain(i);
        }
        for (std::size_t i = 0; i < map_.layers.size(); ++i) {
            if (!isTerrain(map_.layers[i])) addObjects(i);
        }
        addStandardLayers();
        // Instances are numbered in their final order, and only after all fixed ids are known.
        putPlayerFirst();
        numberPlacements();

        // Has to wait until every pass has read the options it understands.
        for (const MapLayer& source : map_.layers) {
            source.name.refuseUnusedOptions();
            for (const MapObject& object : source.objects) object.type.refuseUnusedOptions();
        }
        return std::move(plan_);
    }

private:
    static bool isTerrain(const MapLayer& source) { return source.name.has("terrain") || source.name.has("wall"); }

    bool hasLayer(const std::string& name) const {
        return std::any_of(plan_.layout.layers.begin(), plan_.layout.layers.end(),
                           [&](const Layer& layer) { return layer.name == name; });
    }

    // Notes where the name was written along with the sprite, so that each use in the map can be
    // traced to its label.
    Sprite need(const std::string& name, const Label& label) {
        plan_.sprites.push_back({"Sprite", name, label.where()});
        return Sprite(name);
    }

    void addLayer(const MapLayer& source) {
        const Label& label = source.name;
        // CollisionMap is refused here because that layer is added later. GUI is allowed, and then
        // takes the place of the standard one.
        if (hasLayer(label.word()) || label.word() == "CollisionMap") label.fail(label.word() + " is a layer already");
        // Counts by address, so the source must be an element of the map's own list and not a
        // copy. Larger depths lie further back: three layers get 300, 200 and 100 unless they say
        // otherwise.
        const auto layersInFront = &map_.layers.back() - &source;
        const double depth = label.word() == "GUI" ? guiDepth : (layersInFront + 1) * layerStep;
        Layer& layer = plan_.layout.layers.emplace_back();
        layer.name = label.word();
        layer.depth = static_cast<int>(label.number("depth").value_or(depth));
        layer.visible = source.visible;
        layer.opacity = source.opacity;
        if (const auto picture = label.text("background")) setBackground(layer, need(*picture, label), source);
    }

    static void setBackground(Layer& layer, Sprite picture, const MapLayer& source) {
        const Label& label = source.name;
        // These options are read only for a layer that has a background picture.
        const std::string repeat = label.text("repeat").value_or("x");
        if (repeat != "x" && repeat != "y" && repeat != "xy" && repeat != "no") label.fail("repeat is x, y, xy or no");
        layer.background = picture;
        // Both tests hold for xy and neither for no, so the four words need no table.
        layer.repeatX = repeat.starts_with('x');
        layer.repeatY = repeat.ends_with('y');
        layer.x = source.offset.x;
        layer.y = source.offset.y;
        layer.speedX = label.number("vx").value_or(0);
        layer.speedY = label.number("vy").value_or(0);
        layer.scaleX = layer.scaleY = label.number("scale").value_or(1);
    }

    void addTerrain(std::size_t index) {
        const MapLayer& source = map_.layers[index];
        const bool isSolid = source.name.has("terrain");
        // Each layer is shaped by itself first, so a cut removes only ground of its own layer, and
        // only what earlier objects have put there.
        Terrain terrain(map_.columns, map_.rows);
        for (const MapObject& object : source.objects) terrain.shape(object);
        // Walls are drawn but do not become solid, so nothing can be stood on them.
        if (isSolid) plan_.solid.add(terrain, source.name.where());

        const std::string theme = *source.name.text(isSolid ? "terrain" : "wall");
        // Without a theme the terrain is not drawn, though it has already been added to the solid
        // ground. The move must stay behind that step.
        if (!theme.empty()) plan_.terrains.push_back({index, theme, isSolid, std::move(terrain), source.name.where()});
    }

    void addObjects(std::size_t index) {
        const MapLayer& source = map_.layers[index];
        const bool isScenery = source.name.has("scenery");
        for (const MapObject& object : source.objects) {
            // The order of these cases matters: on the Route layer even a box is taken as part of
            // the route, while elsewhere a box is recognised before scenery and instances.
            if (source.name.word() == "Route") {
                addToRoute(object);
            } else if (object.type.word() == "box") {
                addBox(object);
            } else if (isScenery) {
                addScenery(object, plan_.layout.layers[index]);
            } else {
                addInstances(object, static_cast<int>(index));
            }
        }
    }

    void addToRoute(const MapObject& object) {
        if (object.shape == MapObject::Shape::rectangle) object.type.fail("a route is made of lines and points");
        std::vector<RoutePoint>& route = plan_.layout.route;
        const std::size_t start = route.size();
        for (const Spot& spot : object.spots) route.push_back({spot.x, spot.y});
        // Only the first point of an object carries its mark. The points of all objects join into
        // one route, in the order of the map.
        route[start].mark = object.type.whole();
    }

    // A box is not an instance: the room's code asks for it by name.
    void addBox(const MapObject& object) {
        const Label& type = object.type;
        if (object.shape != MapObject::Shape::rectangle) type.fail("a box is a rectangle");
        if (object.rotation != 0) type.fail("a box cannot be turned");
        if (object.name.empty()) type.fail("a box needs a name");
        // Names must differ across the whole room, not just within a layer.
        if (!boxNames_.insert(object.name).second) type.fail("there is a box " + object.name + " already");
        const Spot topLeft = object.spots[0], bottomRight = object.spots[2];
        plan_.layout.boxes.push_back({.name = object.name,
                                      .left = topLeft.x,
                                      .top = topLeft.y,
                                      .right = bottomRight.x,
                                      .bottom = bottomRight.y,
                                      .midX = type.number("midx").value_or((topLeft.x + bottomRight.x) / 2),
                                      .midY = type.number("midy").value_or((topLeft.y + bottomRight.y) / 2)});
    }

    void addScenery(const MapObject& object, Layer& layer) {
        // Asked for once per object, however many copies it makes.
        const Sprite sprite = need(object.type.word(), object.type);
        const auto narrow = [](double value) { return static_cast<float>(value); };
        for (const Placement& prop : placementsOf(object, plan_.solid)) {
            // A width means a whole rectangle or a stretch of line, and scenery has no field to
            // keep it in.
            if (prop.width > 0) object.type.fail("scenery is a point, or repeated with 'every' or 'count'");
            layer.scenery.push_back({sprite, narrow(prop.x), narrow(prop.y), narrow(prop.scaleX), narrow(prop.scaleY),
                                     narrow(prop.rotation)});
        }
    }

    void addInstances(const MapObject& object, int layer) {
        for (Placement& placement : placementsOf(object, plan_.solid)) {
            placement.layer = layer;
            if (const auto id = object.type.number("id")) {
                // From 100000 up to 999999.
                if (*id < firstId || *id >= 10 * firstId) object.type.fail("an id has six digits");
                placement.id = static_cast<int>(*id);
                // Also catches an object that has an id but makes several copies, since the second
                // copy would take the same one.
                if (!fixedIds_.insert(placement.id).second) object.type.fail("the id is taken");
            }
            plan_.layout.placements.push_back(std::move(placement));
        }
    }

    // The collision tiles are for debugging, and then show just in front of the terrain.
    void addStandardLayers() {
        std::vector<Layer>& layers = plan_.layout.layers;
        // Used when no solid terrain has a theme. Otherwise the last such layer in the map
        // decides: at depth 300, the collision tiles lie at 299.
        int terrainDepth = layerStep;
        for (const TerrainLayer& terrain : plan_.terrains) {
            if (terrain.isSolid) terrainDepth = layers[terrain.layer].depth;
        }
        // Appended behind the map's layers, so the indices stored in placements and terrains stay
        // right.
        layers.push_back({.name = "CollisionMap",
                          .depth = terrainDepth - 1,
                          .visible = false,
                          .tiles = plan_.solid.collisionMap(Sprite("sTTest"))});
        if (!hasLayer("GUI")) layers.push_back({.name = "GUI", .depth = guiDepth});
    }

    // Every other instance may read these two as it is created, though they stand on the layer in front.
    void putPlayerFirst() {
        std::vector<Placement>& placements = plan_.layout.placements;
        // Each pass moves its kind to the very front, so the player ends up before the camera. The
        // partition is stable, which leaves the others in map order.
        for (const char* kind : {"oCamera", "oPlayer"}) {
            std::stable_partition(placements.begin(), placements.end(),
                                  [&](const Placement& placement) { return placement.kind == kind; });
        }
    }

    void numberPlacements() {
        int next = firstId;
        for (Placement& placement : plan_.layout.placements) {
            while (fixedIds_.contains(next)) ++next;
            // An id of 0 means that none was asked for. If the map has fixed 100001, the others
            // get 100000, 100002 and so on.
            if (placement.id == 0) placement.id = next++;
        }
    }

    const TiledMap& map_;
    RoomPlan plan_;
    std::set<int> fixedIds_;
    std::set<std::string> boxNames_;
};

}  // namespace

RoomPlan planRoom(const TiledMap& map) { return RoomPlanner(map).plan(); }

}  // namespace qp::bake
