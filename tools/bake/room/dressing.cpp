/*
 * Turns a terrain layer into the tile pictures it needs and a map of where they go. First the
 * surface edges near each cell are gathered, then a cell is reduced to a Look, and a tile is
 * painted only for a Look not met before. Painting goes texel by texel: the fill, a patch if there
 * is one, trim along the edges, and then an outline in ink or, for back walls, a shade towards it.
 * Positions are in pixels within the cell, and Theme::density turns them into texels.
 */
#include "bake/room/dressing.h"

#include <limits>
#include <numeric>

#include "bake/art/colors.h"
#include "bake/room/edges.h"

namespace qp::bake {
namespace {

using art::Image;
using art::Texel;
using Side = Edge::Side;

constexpr int tileTexels = tileSize * Theme::density;
constexpr double outlineWidth = 2;
// On average one in this many cells away from any edge gets a patch.
constexpr unsigned cellsPerPatch = 5;
// Back walls are mixed this far towards the ink, so that nobody tries to stand on them.
constexpr double backWallShade = 0.45;
constexpr Texel ink{art::inkColor.r, art::inkColor.g, art::inkColor.b, 255};

// All that decides how a cell looks.
struct Look {
    TileShape shape;
    int phaseX = 0, phaseY = 0;  // its place in the theme's patterns, in cells
    int patch = -1;
    std::vector<Edge> edges;  // its own and its neighbours', whose trim may reach into it

    // Cells with equal looks share a tile, so whatever texelOf reads from a look has to be
    // compared here.
    bool operator<(const Look& o) const {
        return std::tie(shape, phaseX, phaseY, patch, edges) < std::tie(o.shape, o.phaseX, o.phaseY, o.patch, o.edges);
    }
};

Texel blend(Texel a, double shareOfA, Texel b, double shareOfB) {
    const auto channel = [&](std::uint8_t Texel::*c) {
        return static_cast<std::uint8_t>(std::min(a.*c * shareOfA + b.*c * shareOfB + 0.5, 255.0));
    };
    return {channel(&Texel::r), channel(&Texel::g), channel(&Texel::b), channel(&Texel::a)};
}

// Takes colours as already multiplied by their alpha, so paint is scaled by cover alone. With
// alpha 255 and cover 0.5, half the canvas remains.
void lay(Texel& canvas, Texel paint, double cover) { canvas = blend(paint, cover, canvas, 1 - cover * paint.a / 255); }

// How much of a texel lies within a border, given how many pixels inside it its centre is.
double coverAt(double inside) { return std::clamp(inside * Theme::density + 0.5, 0.0, 1.0); }

double coverOf(TileShape shape, Spot spot) {
    const double below = spot.y - std::lerp(shape.left, shape.right, spot.x / tileSize);
    // A centre on the surface line gives 0.5 and one half a texel inside gives 1, so slopes come
    // out smooth.
    return coverAt(shape.ceiling ? -below : below);
}

double distanceTo(const Edge& edge, Spot spot) {
    const double dx = edge.toX - edge.fromX, dy = edge.toY - edge.fromY;
    const double x = spot.x - edge.fromX, y = spot.y - edge.fromY;
    // Beyond the ends t stops at 0 or 1, which measures to the end point: from (20, 3) to an edge
    // from (0, 0) to (16, 0) it is 5. The edge must have a length, or this divides by zero;
    // edgesOf makes none without.
    const double t = std::clamp((x * dx + y * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - t * dx, y - t * dy);
}

// In pixels along the edge and into the solid. Slopes put the depth between two rows of texels.
Texel sampleTrim(const Image& strip, double along, double depth) {
    if (strip.texels.empty()) return {};
    const int x = static_cast<int>(along * Theme::density) % strip.width;
    // Rows have their centres at half texels: a depth of 3 texels gives y 2.5, so rows 2 and 3
    // count half each. floor, unlike a cast, also rounds down for negative depths, which lie
    // outside the solid.
    const double y = depth * Theme::density - 0.5, upper = std::floor(y);
    const auto row = [&](double at) {
        return at >= strip.top && at < strip.top + strip.height ? strip.at(x, static_cast<int>(at)) : Texel();
    };
    return blend(row(upper), 1 - (y - upper), row(upper + 1), y - upper);
}

// Trim follows a slope by shearing, not turning, so it joins up at every bend.
Texel trimAt(const Theme& theme, const Look& look, const Edge& edge, Spot spot) {
    if (edge.isWall()) {
        if (spot.y < edge.fromY || spot.y > edge.toY) return {};
        // The solid lies right of a left side and left of a right side, so depth grows inwards for
        // both.
        const double depth = edge.side == Side::Left ? spot.x - edge.fromX : edge.fromX - spot.x;
        // The wall strip is stored lying down: its width runs down the wall, which is why lookOf
        // counts it in the vertical period.
        return sampleTrim(theme.wall, look.phaseY * tileSize + spot.y, depth);
    }
    // Floors and ceilings from the columns beside this one start at another x; they count for the
    // outline but bring no trim.
    if (edge.fromX != 0) return {};
    const double along = look.phaseX * tileSize + spot.x;
    const double below = spot.y - std::lerp(edge.fromY, edge.toY, spot.x / tileSize);
    return edge.side == Side::Floor ? sampleTrim(theme.floor, along, below) : sampleTrim(theme.ceiling, along, -below);
}

Texel texelOf(const Theme& theme, const Look& look, bool isSolid, int x, int y) {
    const Spot spot{(x + 0.5) / Theme::density, (y + 0.5) / Theme::density};
    const auto pattern = [&](const Image& image) {
        return image.at((look.phaseX * tileTexels + x) % image.width,
                        image.top + (look.phaseY * tileTexels + y) % image.height);
    };
    const double cover = coverOf(look.shape, spot);

    Texel texel;
    lay(texel, pattern(theme.fill), cover);
    if (look.patch >= 0) lay(texel, pattern(theme.patches[look.patch]), cover);
    double nearestEdge = tileSize;
    for (const Edge& edge : look.edges) {
        // Wall trim is cut to the cell's own shape, while floor and ceiling trim may hang out over
        // the open.
        lay(texel, trimAt(theme, look, edge, spot), edge.isWall() ? cover : 1);
        nearestEdge = std::min(nearestEdge, distanceTo(edge, spot));
    }
    // The ink is scaled by the texel's alpha, so alpha stays as it was: 100 gives 55 + 45.
    if (!isSolid) return blend(texel, 1 - backWallShade, ink, backWallShade * texel.a / 255);
    // Half the outline's width falls on either side of the edge, and may belong to the next cell's
    // tile.
    lay(texel, ink, coverAt(outlineWidth / 2 - nearestEdge));
    return texel;
}

Image paintTile(const Theme& theme, const Look& look, bool isSolid) {
    Image tile(art::Box{0, 0, tileTexels, tileTexels});
    for (int y = 0; y < tileTexels; ++y) {
        for (int x = 0; x < tileTexels; ++x) tile.at(x, y) = texelOf(theme, look, isSolid, x, y);
    }
    return tile;
}

// The same dice for a cell on every bake, and whatever changes elsewhere in the room.
unsigned diceFor(int column, int row) {
    unsigned hash = column * 0x9e3779b1u ^ row * 0x85ebca6bu;
    // The shifts bring high bits down to where the remainders in lookOf use them.
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    return hash ^ hash >> 13;
}

using EdgesByCell = std::map<std::pair<int, int>, std::vector<Edge>>;

EdgesByCell edgesNearCells(const Terrain& own, const Terrain& mass) {
    EdgesByCell near;
    for (int row = 0; row < own.rows(); ++row) {
        for (int column = 0; column < own.columns(); ++column) {
            // Where the joint mass has another shape than this layer, the layer adds no edges.
            if (own.at(column, row) != mass.at(column, row)) continue;
            for (const Edge& edge : edgesOf(mass, column, row)) {
                for (int dy : {-1, 0, 1}) {
                    for (int dx : {-1, 0, 1}) {
                        // The edge is measured anew from the corner of each of the nine cells: for
                        // the cell to the right it moves one tile to the left. Cells off the grid
                        // may get entries too, but dress does not look them up.
                        near[{column + dx, row + dy}].push_back(edge.shifted(-dx * tileSize, -dy * tileSize));
                    }
                }
            }
        }
    }
    // Sorting sets the order in which trim is painted, and lets equal sets of edges compare equal.
    for (auto& [cell, edges] : near) std::sort(edges.begin(), edges.end());
    return near;
}

Look lookOf(const Terrain& terrain, const EdgesByCell& edges, const Theme& theme, int column, int row) {
    const auto cells = [](int texels) { return std::max(1, texels / tileTexels); };
    // The phase has to repeat with all these patterns at once: widths of 4, 6 and 1 cells give 12,
    // so columns 3 and 15 share a phase.
    const int periodX =
        std::lcm(cells(theme.fill.width), std::lcm(cells(theme.floor.width), cells(theme.ceiling.width)));
    const int periodY = std::lcm(cells(theme.fill.height), cells(theme.wall.width));

    Look look{terrain.at(column, row), column % periodX, row % periodY};
    if (const auto near = edges.find({column, row}); near != edges.end()) {
        look.edges = near->second;
    } else if (const unsigned dice = diceFor(column, row); dice % cellsPerPatch == 0 && !theme.patches.empty()) {
        // The dice is a multiple of cellsPerPatch here, so it is divided before it picks: 35 gives
        // 7, and with three patches that is number 1.
        look.patch = static_cast<int>(dice / cellsPerPatch % theme.patches.size());
    }
    return look;
}

}  // namespace

DressedTerrain dress(const TerrainLayer& layer, const Terrain& allSolid, const Theme& theme, Sprite tileSet) {
    const Terrain& terrain = layer.terrain;
    const EdgesByCell edges = edgesNearCells(terrain, layer.isSolid ? allSolid : terrain);
    DressedTerrain dressed{{Image()}, TileMap(tileSet, terrain.columns(), terrain.rows())};

    std::map<Look, TileMap::Tile> tileOfLook;
    const auto addTile = [&](const Look& look) -> TileMap::Tile {
        Image tile = paintTile(theme, look, layer.isSolid);
        // Open cells near an edge may come out blank; they share the empty tile.
        if (coverage(tile, 1).empty()) return TileMap::empty;
        // The new tile's number is the present size, which must still fit a Tile.
        if (dressed.tiles.size() > std::numeric_limits<TileMap::Tile>::max()) {
            throw BakeError(layer.where, "the theme's patterns make too many different tiles");
        }
        dressed.tiles.push_back(std::move(tile));
        return dressed.tiles.size() - 1;
    };
    for (int row = 0; row < terrain.rows(); ++row) {
        for (int column = 0; column < terrain.columns(); ++column) {
            const Look look = lookOf(terrain, edges, theme, column, row);
            // An empty cell with edges near it is still painted, as trim and outline may reach
            // into it.
            if (look.shape.isEmpty() && look.edges.empty()) continue;
            const auto [known, isNew] = tileOfLook.try_emplace(look);
            if (isNew) known->second = addTile(look);
            dressed.map.set(column, row, known->second);
        }
    }
    return dressed;
}

}  // namespace qp::bake
