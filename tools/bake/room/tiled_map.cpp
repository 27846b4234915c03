/*
 * Turns the XML of a Tiled map into a TiledMap whose spots are in room coordinates, and splits the
 * labels of layers and objects into a word and options. MapReader goes down from the map to its
 * layers and their objects, handing the layer's offset on so that readObject can turn and place
 * the corners in one step. Labels are not judged here: whoever uses one asks for the options it
 * knows, and refuseUnusedOptions then rejects the rest.
 */
#include "bake/room/tiled_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>

namespace qp::bake {
namespace {

constexpr int mostCells = 8192;  // along one side

// An empty text gives 0, as strtod stops at once on its end; attributes left out and options
// without a value rely on this. "12px" is refused for what follows the number, and "inf" for not
// being finite.
double toNumber(const std::string& text, const Where& where) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(number)) throw BakeError(where, "'" + text + "' is not a number");
    return number;
}

class MapReader {
public:
    MapReader(const std::string& text, std::string file) : text_(text), file_(std::move(file)) {}

    TiledMap read() const {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_string(text_.c_str());
        if (!parsed) throw BakeError(whereIs(parsed.offset), parsed.description());
        const pugi::xml_node root = document.child("map");

        // Without a map element the root is a null node, and readFrame refuses it for its empty
        // orientation.
        TiledMap map = readFrame(root);
        for (const pugi::xml_node& node : root.children()) {
            const std::string_view tag = node.name();
            if (tag == "objectgroup") {
                map.layers.push_back(readLayer(node));
            } else if (tag != "editorsettings") {
                throw BakeError(whereIs(node), "a room holds only object layers");
            }
        }
        return map;
    }

private:
    Where whereIs(std::ptrdiff_t offset) const {
        // The line is one more than the breaks before the offset. The clamp keeps the count inside
        // the text, also for the -1 that pugixml gives for a null node.
        const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
        return {file_, 1 + static_cast<int>(std::count(text_.begin(), end, '\n'))};
    }
    Where whereIs(const pugi::xml_node& node) const { return whereIs(node.offset_debug()); }

    static double number(const pugi::xml_node& node, const char* attribute, const Where& where) {
        return toNumber(node.attribute(attribute).value(), where);
    }

    TiledMap readFrame(const pugi::xml_node& root) const {
        const Where where = whereIs(root);
        if (root.attribute("orientation").value() != std::string("orthogonal") ||
            number(root, "tilewidth", where) != 32 || number(root, "tileheight", where) != 32) {
            throw BakeError(where, R"(expected <map orientation="orthogonal" tilewidth="32" tileheight="32">)");
        }
        TiledMap map{root.attribute("width").as_int(), root.attribute("height").as_int()};
        if (std::min(map.columns, map.rows) < 1 || std::max(map.columns, map.rows) > mostCells) {
            throw BakeError(where, "width and height count tiles, from 1 to " + std::to_string(mostCells));
        }
        const std::string color = root.attribute("backgroundcolor").as_string("#000000");
        // The digits are checked first because stoul would stop quietly at a later character that
        // is no hex digit.
        if (color.size() != 7 || color.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            throw BakeError(where, "expected a backgroundcolor like #150f2e");
        }
        map.backdrop = Color::hex(std::stoul(color.substr(1), nullptr, 16));
        return map;
    }

    MapLayer readLayer(const pugi::xml_node& node) const {
        const Where where = whereIs(node);
        MapLayer layer{.name = Label(node.attribute("name").value(), where),
                       .visible = node.attribute("visible").as_bool(true),
                       .opacity = node.attribute("opacity").as_double(1),
                       .offset = {number(node, "offsetx", where), number(node, "offsety", where)}};
        if (layer.name.word().empty()) layer.name.fail("the layer has no name");
        for (const pugi::xml_node& object : node.children("object")) {
            // The spots take in the layer's offset here, so adding MapLayer::offset to them again
            // would shift them twice.
            layer.objects.push_back(readObject(object, layer.offset));
        }
        return layer;
    }

    static std::vector<Spot> readPoints(const std::string& text, const Where& where) {
        std::vector<Spot> spots;
        std::istringstream pairs(text);
        // Blanks set the pairs apart: "0,0 32,16" gives two spots, still relative to the object's
        // own position.
        for (std::string pair; pairs >> pair;) {
            const std::size_t comma = pair.find(',');
            if (comma == std::string::npos) throw BakeError(where, "'" + pair + "' is not a point");
            spots.push_back({toNumber(pair.substr(0, comma), where), toNumber(pair.substr(comma + 1), where)});
        }
        if (spots.size() < 2) throw BakeError(where, "a line needs two points");
        return spots;
    }

    MapObject readObject(const pugi::xml_node& node, Spot offset) const {
        const Where where = whereIs(node);
        // Later versions of Tiled have saved the type as "class".
        MapObject object{.type = Label(node.attribute("type").as_string(node.attribute("class").value()), where),
                         .name = node.attribute("name").value(),
                         .spots = {{}},
                         .width = number(node, "width", where),
                         .height = number(node, "height", where),
                         .rotation = -number(node, "rotation", where)};
        const pugi::xml_node polygon = node.child("polygon"), line = polygon ? polygon : node.child("polyline");
        if (line) {
            object.shape = polygon ? MapObject::Shape::polygon : MapObject::Shape::polyline;
            object.spots = readPoints(line.attribute("points").value(), where);
        } else if (object.width != 0 || object.height != 0) {
            // A point has neither side and keeps its single spot; an object with only one side is
            // refused rather than taken for a point.
            if (object.width <= 0 || object.height <= 0) throw BakeError(where, "a rectangle needs width and height");
            object.shape = MapObject::Shape::rectangle;
            object.spots = {{0, 0}, {object.width, 0}, {object.width, object.height}, {0, object.height}};
        }

        const Spot pivot{number(node, "x", where) + offset.x, number(node, "y", where) + offset.y};
        const double turn = object.rotation * std::numbers::pi / 180, sine = std::sin(turn), cosine = std::cos(turn);
        // Rounding to 1/1024 of a pixel removes the tiny errors of sine and cosine, which would
        // leave a turned corner just off its whole pixel.
        const auto tidy = [](double pixels) { return std::round(pixels * 1024) / 1024; };
        for (Spot& spot : object.spots) {
            // Tiled turns clockwise around the object's x and y, and the sign was flipped above.
            // For a rotation of 90 the sine is -1 and the cosine about 0, so a corner at 32, 0
            // lands 32 below the pivot.
            spot = {tidy(pivot.x + spot.x * cosine + spot.y * sine), tidy(pivot.y - spot.x * sine + spot.y * cosine)};
        }
        return object;
    }

    // Only a reference: the text has to outlive the reader, as it does in readTiledMap, where the
    // reader is a temporary.
    const std::string& text_;
    std::string file_;
};

}  // namespace

Label::Label(const std::string& text, Where where) : where_(std::move(where)) {
    std::istringstream words(text);
    words >> word_;
    for (std::string option; words >> option;) {
        const std::size_t equals = option.find('=');
        // Only the first equals sign splits, and an option given twice keeps its last value.
        options_[option.substr(0, equals)] = equals == std::string::npos ? "" : option.substr(equals + 1);
    }
}

std::optional<std::string> Label::text(const std::string& option) const {
    // Noted even when the label lacks the option; has and number come through here, so they count
    // as asking too.
    asked_.insert(option);
    const auto found = options_.find(option);
    return found == options_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> Label::number(const std::string& option) const {
    const auto value = text(option);
    return value ? std::optional(toNumber(*value, where_)) : std::nullopt;
}

std::string Label::whole() const {
    std::string all = word_;
    for (const auto& [option, value] : options_) {
        // Handing on the whole label counts as asking for each option. The map sorts them, so
        // "oNode every=48 curve" comes back as "oNode curve every=48".
        asked_.insert(option);
        all += " " + option + (value.empty() ? "" : "=" + value);
    }
    return all;
}

// Call this after all the lookups, since an option not asked for by then counts as unused.
void Label::refuseUnusedOptions() const {
    for (const auto& [option, value] : options_) {
        if (!asked_.contains(option)) fail("'" + option + "' means nothing on this " + word_);
    }
}

TiledMap readTiledMap(const std::string& text, const std::string& file) { return MapReader(text, file).read(); }

}  // namespace qp::bake
