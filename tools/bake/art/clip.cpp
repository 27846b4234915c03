/*
 * Reads a family's clip definitions into Clips and works out the drawing for a given moment.
 * readClip calls read, which has gatherSettings merge defaults, borrowed clips and the clip's own
 * table, then has readMotion build the keyframes and readBox the bounds. Each setting carries its
 * scope, so names in a borrowed setting are still looked up in the lender's families. read calls
 * itself for clips shown inside a drawing. Clip::drawingAt blends the keyframes, relying on the
 * time order that timeKeys enforces.
 */
#include "bake/art/clip.h"

#include <set>

namespace qp::bake::art {
namespace {

constexpr int mostFrames = 512, largestSize = 16384, deepestBorrowing = 12;

const std::set<std::string> clipKeys = {"draw", "keys",    "frames", "loop", "ease",    "speed",   "number", "outline",
                                        "size", "origin",  "slice",  "wrap", "tiles",   "density", "mask",   "like",
                                        "from", "recolor", "text",   "font", "advance", "palette"};
// What `like` takes from another clip.
const std::set<std::string> motionKeys = {"draw", "keys", "frames", "loop", "ease", "speed", "text", "outline"};

// Each ease turns the share of time passed between two keys into a share of the change. At 0.5,
// back gives 1.0875, overshooting before it settles at 1. hold stays at 0, so the earlier drawing
// stands until the next key.
const std::map<std::string, Ease> eases = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
    {"hold", [](double) { return 0.0; }},
};

Ease easeNamed(const std::string& name, const Where& where) {
    if (!eases.contains(name)) throw BakeError(where, "there is no ease " + name);
    return eases.at(name);
}

// A clip's setting, and the families in which its names are looked up.
struct Setting : Value {
    Scope scope;
};

struct Settings {
    std::map<std::string, Setting> byKey;
    std::vector<Setting> recolors;  // the first has the last word

    const Setting* operator[](const std::string& key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : &found->second;
    }

    // A later call overwrites key by key, so the weakest table must be added first. Recolor tables
    // are also all kept, the newest in front, because read applies every one of them.
    void add(const Value& table, const Scope& scope) {
        for (const Value& item : table.table()) {
            if (!clipKeys.contains(item.key)) {
                item.fail("is no key of a clip (a one-line sprite must stand above the first table)");
            }
            byKey[item.key] = {item, scope};
            if (item.key == "recolor") recolors.insert(recolors.begin(), {item, scope});
        }
    }
};

// Layers settings from weakest to strongest: the lender named by from, or else the family's
// defaults, then the motion taken through like, then the clip's own table. A clip with from skips
// its own family's defaults, as the lender's settings already include those it was made with.
Settings gatherSettings(Library& library, const Library::Reference& clip, const Where& askedAt, int depth) {
    const Source* owner = clip.scope.ownerOfClip(clip.name);
    if (!owner) throw BakeError(askedAt, "there is no clip " + clip.name);
    // No visited clips are remembered: one that leads back to itself recurses until the depth
    // reaches 13. A longer honest chain is refused in the same words.
    if (depth > deepestBorrowing) throw BakeError(askedAt, clip.name + " is made from itself");

    Value own = *owner->toml.find(clip.name);
    if (own.kind == Value::Kind::Text) {
        own.key = "draw";
        own = Value{.where = own.where, .items = {own}};
    }
    Scope scope = clip.scope;
    const auto borrow = [&](const Value& name) {
        const Library::Reference lender = library.resolve(name.text(), clip.scope, name.where);
        // The clip's own settings may use its lenders' names, so this scope must be complete
        // before own is added at the end.
        for (const Source* source : lender.scope.sources) scope.sources.push_back(source);
        return gatherSettings(library, lender, name.where, depth + 1);
    };

    Settings settings;
    if (const Value* from = own.find("from")) {
        settings = borrow(*from);
        // Taken over from the lender, these would put two clips under the same number or font
        // name.
        settings.byKey.erase("number");
        if (!own.find("font")) settings.byKey.erase("font");
    } else if (const Value* defaults = owner->toml.find("defaults")) {
        settings.add(*defaults, scope);
    }
    if (const Value* like = own.find("like")) {
        const Settings model = borrow(*like);
        for (const std::string& key : motionKeys) {
            // Erased even where the model has none, or a leftover ease or loop would alter the
            // borrowed motion. The model's recolours are not taken.
            settings.byKey.erase(key);
            if (model[key]) settings.byKey[key] = *model[key];
        }
        if (const Value* frames = own.find("frames")) frames->fail("is given by like");
    }
    settings.add(own, scope);
    return settings;
}

std::vector<std::string> readTexts(const Value& text) {
    std::vector<std::string> texts;
    if (text.kind == Value::Kind::List) {
        for (const Value& item : text.list()) texts.push_back(item.text());
        return texts;
    }
    // Each character becomes a text of its own, so AB makes two, while a list keeps its items
    // whole.
    for (char c : text.text()) {
        if (c < ' ' || c > '~') text.fail("must be printable ASCII, or a list");
        texts.emplace_back(1, c);
    }
    return texts;
}

Point readPair(const Value& pair, int least) {
    if (pair.list().size() != 2) pair.fail("must be two numbers");
    return {1.0 * pair.items[0].integer(least, largestSize), 1.0 * pair.items[1].integer(least, largestSize)};
}

Point readOrigin(const Value& origin, Point size) {
    if (origin.kind == Value::Kind::List) return readPair(origin, -largestSize);
    // Starts in the middle, rounded down, and each word replaces one axis: for a size of 33 by 20,
    // right gives (33, 10) and top-left gives (0, 0).
    Point point{std::floor(size.x / 2), std::floor(size.y / 2)};
    for (const std::string& side : split(origin.text(), "- ")) {
        if (side == "left" || side == "right") {
            point.x = side == "left" ? 0 : size.x;
        } else if (side == "top" || side == "bottom") {
            point.y = side == "top" ? 0 : size.y;
        } else if (side != "center" && side != "centre") {
            origin.fail("cannot be " + origin.text());
        }
    }
    return point;
}

void readBox(Clip& clip, const Settings& settings, bool isTiles) {
    constexpr double tileSize = 32;
    if (!settings["size"] && !isTiles) {
        for (const char* key : {"origin", "wrap"}) {
            if (settings[key]) settings[key]->fail("needs a size; without one, the origin is the drawing's (0, 0)");
        }
        return;
    }
    const Point size = settings["size"] ? readPair(*settings["size"], 1) : Point{tileSize, tileSize};
    const Value usualOrigin{.kind = Value::Kind::Text, .rawText = isTiles ? "top-left" : "center"};
    const Point origin = readOrigin(settings["origin"] ? *settings["origin"] : usualOrigin, size);
    // Edges are measured from the origin: 32 by 16 about its centre runs from (-16, -8) to (16,
    // 8), and a tile with the usual settings from (0, 0) to (32, 32).
    clip.box = Box{-origin.x, -origin.y, size.x - origin.x, size.y - origin.y};

    if (const Value* wrap = settings["wrap"]) {
        if (wrap->text().find_first_not_of("xy") != std::string::npos) wrap->fail("must be x, y or xy");
        clip.wrapsX = wrap->text().find('x') != std::string::npos;
        clip.wrapsY = wrap->text().find('y') != std::string::npos;
    }
}

NineSlice readSlice(const Value& slice) {
    const bool isList = slice.kind == Value::Kind::List;
    if (isList && slice.items.size() != 4) slice.fail("must be one number or four");
    const auto side = [&](int i) { return (isList ? slice.items[i] : slice).integer(0, largestSize); };
    return {side(0), side(1), side(2), side(3)};
}

std::vector<std::vector<Color>> readPalette(const Setting& rows, const Recolor& recolor) {
    std::vector<std::vector<Color>> palette;
    for (const Value& row : rows.list()) {
        std::vector<Color>& colors = palette.emplace_back();
        for (const std::string& word : split(row.text(), " \t\n")) {
            colors.push_back(Colors{rows.scope, recolor}.parse(word, row.where));
        }
        if (colors.empty() || colors.size() > maxPaletteColors) row.fail("rows hold 1 to 32 colours");
        if (colors.size() != palette[0].size()) row.fail("rows must all be as long as the first");
    }
    return palette;
}

// Takes "4 out:" off the front of a key. The frame is left negative if the key names none.
void readKeyHead(Value& text, Keyframe& key) {
    key.frame = -1;
    const std::size_t colon = text.text().find(':');
    if (colon == std::string::npos) return;
    const std::vector<std::string> words = split(text.rawText.substr(0, colon), " \t");
    // Otherwise the colon belongs to a name from another family.
    if (words.empty() || !(parseNumber(words[0]) || eases.contains(words[0]))) return;

    // By now the text surely has a head, so an unknown word is an error and not a name. Frame and
    // ease may come in either order.
    for (const std::string& word : words) {
        if (const auto frame = parseNumber(word)) {
            key.frame = *frame;
        } else {
            key.ease = easeNamed(word, text.where);
        }
    }
    text.rawText.erase(0, colon + 1);
}

// Settles the number of frames, and the frames of keys that name none.
void timeKeys(Clip& clip, const Value& keys, bool countIsGiven) {
    const int count = static_cast<int>(clip.keys.size());
    const auto isUntimed = [](const Keyframe& key) { return key.frame < 0; };
    const auto untimed = std::count_if(clip.keys.begin(), clip.keys.end(), isUntimed);
    if (untimed != 0 && untimed != count) keys.fail("must all have a frame number, or none of them");

    // Without a given count, untimed keys get a frame each, and timed ones run to the last key: a
    // last key at 7 makes 8 frames.
    if (!countIsGiven) clip.frames = untimed ? count : static_cast<int>(clip.keys.back().frame) + 1;
    if (clip.frames > mostFrames) keys.fail("make too many frames");
    // Four untimed keys over 8 frames stand at 0, 2, 4 and 6 in a loop, leaving time to ease back
    // to the first. Otherwise they spread to the last frame: 0, 2.33, 4.67 and 7. The max keeps a
    // lone key from dividing by zero.
    const double step = clip.loops ? 1.0 * clip.frames / count : (clip.frames - 1.0) / std::max(count - 1, 1);
    for (int i = 0; i < count; ++i) {
        if (untimed) clip.keys[i].frame = i * step;
        if (i > 0 && clip.keys[i].frame <= clip.keys[i - 1].frame) keys.items[i].fail("must be in order of time");
    }
    // A key exactly at the count is allowed: no whole frame of the clip reaches it, but the last
    // ones ease towards it.
    if (clip.keys.back().frame > clip.frames) keys.items.back().fail("go on beyond the clip's frames");
}

void readKeys(Clip& clip, const Settings& settings, DrawingReader& reader, Drawing base) {
    const Setting* keys = settings["keys"];
    const Value* usualEase = settings["ease"];
    const Ease ease = usualEase ? easeNamed(usualEase->text(), usualEase->where) : eases.at("linear");
    reader.finish(base);
    if (!keys) return clip.keys.push_back({0, ease, base});

    for (Value text : keys->list()) {
        Keyframe key{.ease = ease, .drawing = base};
        readKeyHead(text, key);
        for (const Statement& statement : statements(text)) {
            // A key starts from the base unless it says prev. That replaces the whole drawing, so
            // poses written before it in the same key are lost.
            if (statement.words[0] == "prev" && !clip.keys.empty()) {
                key.drawing = clip.keys.back().drawing;
            } else {
                reader.pose(key.drawing, statement, keys->scope);
            }
        }
        clip.keys.push_back(std::move(key));
    }
    timeKeys(clip, *keys, settings["frames"] || settings["text"]);
}

void readMotion(Clip& clip, const Settings& settings, DrawingReader& reader) {
    Drawing base = emptyDrawing();
    if (const Setting* draw = settings["draw"]) reader.draw(base, *draw, draw->scope);
    if (const Value* loop = settings["loop"]) clip.loops = loop->flag();
    if (const Value* text = settings["text"]) clip.texts = readTexts(*text);
    clip.frames = std::max(1, static_cast<int>(clip.texts.size()));

    const Setting* frames = settings["frames"];
    if (frames && frames->kind == Value::Kind::List) {
        if (settings["keys"]) frames->fail("must be a number where there are keys");
        for (const Value& text : frames->list()) {
            // Each frame is drawn over a fresh copy of the base and held, so nothing carries over
            // or blends between frames.
            Drawing drawing = base;
            reader.draw(drawing, text, frames->scope);
            reader.finish(drawing);
            clip.keys.push_back({1.0 * clip.keys.size(), eases.at("hold"), drawing});
        }
        clip.frames = static_cast<int>(clip.keys.size());
    } else {
        if (frames) clip.frames = frames->integer(1, mostFrames);
        readKeys(clip, settings, reader, base);
    }

    constexpr double usualSpeed = 0.25;
    // A font's frames are glyphs, not movement, so like tiles it stands still unless given a
    // speed.
    const bool isStill = clip.frames == 1 || settings["tiles"] || settings["font"];
    clip.speed = settings["speed"] ? settings["speed"]->number(0, 100) : isStill ? 0 : usualSpeed;
}

Clip read(Library& library, const Library::Reference& reference, const Where& where, Recolor recolor, int depth) {
    const Settings settings = gatherSettings(library, reference, where, depth);
    // Recolouring handed down by an outer clip is the starting point. It must be complete before
    // the reader is used, since clips shown in the drawing receive it too.
    for (const Setting& table : settings.recolors) recolor = Colors{table.scope, recolor}.with(table);

    Clip clip{.name = reference.name, .where = where};
    DrawingReader reader(library, recolor, [&](const Library::Reference& shown, const Where& shownAt) {
        // The depth goes on counting here, so two clips that show each other end in an error and
        // not in endless recursion.
        return std::make_shared<Clip>(read(library, shown, shownAt, recolor, depth + 1));
    });
    readMotion(clip, settings, reader);

    const bool isTiles = settings["tiles"] && settings["tiles"]->flag();
    // Set before the clip's own outline and mask are read below, so those can still override it.
    if (isTiles) {
        clip.outline = 0;
        clip.mask = Value{.kind = Value::Kind::Text, .rawText = "none"};
    }
    readBox(clip, settings, isTiles);
    // Such a clip keeps its frames and timing, but packFrames gives it no picture. The same holds
    // for a clip made from it, since from hands like on.
    clip.invisible = settings["like"] != nullptr;
    if (const Value* number = settings["number"]) clip.number = number->integer(0, 999999);
    if (const Value* outline = settings["outline"]) clip.outline = outline->number(0, 16);
    if (const Value* density = settings["density"]) clip.density = density->number(0.125, 8);
    if (const Value* slice = settings["slice"]) clip.slice = readSlice(*slice);
    if (const Value* mask = settings["mask"]) clip.mask = *mask;
    if (const Value* advance = settings["advance"]) clip.advance = advance->number(0, largestSize);
    if (const Setting* palette = settings["palette"]) clip.palette = readPalette(*palette, recolor);
    if (const Value* font = settings["font"]) {
        // stripFont uses one character per frame as an index, so a list of longer texts will not
        // do.
        if (!settings["text"] || settings["text"]->kind != Value::Kind::Text) font->fail("needs a text of its glyphs");
        clip.font = Value{.where = font->where, .key = font->text()}.constantName();
    }
    return clip;
}

}  // namespace

// Finds the keys on either side of the frame. Without a loop, a frame outside their span gets the
// nearest key's drawing unchanged.
Drawing Clip::drawingAt(double frame) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.frame > frame; });
    const bool isBefore = next == keys.begin(), isAfter = next == keys.end();
    if (!loops && (isBefore || isAfter)) return (isBefore ? keys.front() : keys.back()).drawing;

    const Keyframe& from = isBefore ? keys.back() : *(next - 1);
    const Keyframe& to = isAfter ? keys.front() : *next;
    // Wrapping shifts one end by a whole cycle. With keys at 2 and 6 in 8 frames, frame 7 lies
    // between 6 and 10, a quarter of the way, and frame 1 between -2 and 2, three quarters.
    const double start = from.frame - (isBefore ? frames : 0), end = to.frame + (isAfter ? frames : 0);
    const double amount = to.ease((frame - start) / (end - start));

    Drawing drawing = from.drawing;
    // Frames that are drawings of their own are held, and need not share their nodes.
    if (amount == 0) return drawing;
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        for (int index = 0; index < Depth; ++index) {
            const auto channel = static_cast<Channel>(index);
            const Node &a = from.drawing[i], &b = to.drawing[i];
            const bool hasNoNeutral = channel == Frame || channel == Line || channel == Ink || channel == Arc;
            const bool eases = hasNoNeutral ? a.now[channel] && b.now[channel] : a.now[channel] || b.now[channel];
            // Nodes are paired by position. Frame, Line, Ink and Arc blend when both keys set
            // them, and otherwise keep the earlier key's state until the next key takes over.
            // Other channels blend if either side sets them, with the node's own lookup supplying
            // the value for the side that does not.
            if (eases) drawing[i].now[channel] = std::lerp(a[channel], b[channel], amount);
        }
    }
    return drawing;
}

Clip readClip(Library& library, const Source& family, const Value& definition) {
    return read(library, {definition.constantName(), family.scope}, definition.where, {}, 0);
}

}  // namespace qp::bake::art
