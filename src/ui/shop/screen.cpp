// What the shop looks like: the list at the left, the ware on show, the keeper, and her words along the bottom.
#include "art/backgrounds/backdrops.h"
#include "art/fonts.h"
#include "art/gimmicks/nodes.h"
#include "art/pyxa/poses.h"
#include "art/ui/shop.h"
#include "core/core.h"
#include "core/effects/ribbon.h"
#include "progress/unlocks.h"
#include "ui/menu/layouts.h"
#include "ui/shop/shop.h"

namespace qp {
namespace {

constexpr Real listWidth = 368, boxTop = 512, counterHeight = 64;
constexpr Real showX = 830, showY = 182, tagY = 404;

void drawBackdrop(const oMenuShop& self) {
    drawSprite(sShopBG, 0, listWidth, 0);
    if (self.page == MENU_PAGE_SHOP) return drawSprite(sShopBG_counter, 0, listWidth, 0);
    drawSprite(sShopBG_bars, 0, listWidth, 0);
    // Relies on the ware pages following MENU_PAGE_SHOP_UPGRADES in the enum: that page gives
    // frame 0, the next 1, and whatever comes later shares 2.
    drawSprite(sShopBG_frame, min(self.page - MENU_PAGE_SHOP_UPGRADES, 2), showX, showY);
}

void drawFigure(Real figure, Real x, bool alarming) {
    drawText(toText(figure), x, tagY,
             {.font = fMenu, .align = Align::center, .color = alarming ? colors::red : colors::white, .maxWidth = 130});
}

void drawStatus(const oMenuShop& self, const Ware& ware) {
    if (ware.isForSale()) {
        drawSprite(sShopBG_node, self.fps12AnimFrame, showX, tagY);
        // Red only when the price is above the bank: with 500 nodes, a price of 500 is white and
        // 501 is red.
        drawFigure(ware.cost, showX + 30, ware.cost > game().nodeBank);
    } else if (ware.type == MENU_ITEM_OWNED) {
        drawSprite(sShopBG_purchased, 0, showX, tagY);
    } else if (ware.type == MENU_ITEM_PERK_TOGGLE) {
        drawSprite(sShopBG_perksActive, checkPerkStatus(ware.key), showX, tagY);
        drawFigure(perks().perkSlotsUsed, showX + 122, perks().perkSlotsUsed == game_perk::perkMaxSlots);
    }
}

void drawTrailPreview(const oMenuShop& self, int trail) {
    constexpr Real length = 256, runnerX = showX + 100;
    // Numbers below 1 or past the end of the table get an empty sprite, so the index stays inside
    // trailSprites().
    const Sprite ribbon = trail > 0 && trail < std::ssize(trailSprites()) ? trailSprites()[trail] : Sprite{};
    drawSprite(ribbon, self.fps12AnimFrame, runnerX - length, showY, {.scaleX = length, .scaleY = 2.25});
    drawSprite(player_anim_run_fast, self.fps12AnimFrame, runnerX, showY, {.scale = 2});
}

void drawPreview(const oMenuShop& self, const Ware& ware) {
    const bool locked = ware.type == MENU_ITEM_LOCKED;
    const bool isColor = ware.id && self.page == MENU_PAGE_SHOP_COLORS;
    // The scope lasts to the end of the function and so covers both draws below. Being locked is
    // tested first, which keeps the palette of an unearned color unseen.
    const ShaderScope look(locked    ? Shader::graded(grades::silhouette)
                           : isColor ? Shader::paletteSwap(sPyxaColors, ware.preview)
                                     : Shader{});
    // This tests that an id is present, not its value: the DEFAULT and DISABLE rows carry id 0 and
    // still count as cosmetics.
    if (ware.id && !isColor) return drawTrailPreview(self, ware.preview);
    drawSprite(isColor ? sShopModel : ware.picture, self.fps12AnimFrame, showX, showY);
}

// A black sheet from `left`, whose right edge is a moving saw.
void drawToothedSheet(const oMenuShop& self, Real left, Real right, Real opacity) {
    drawRectangle(left, 0, right, screenHeight, {.color = colors::black, .opacity = opacity});
    drawSprite(sZagBG, 0, right, screenHeight + self.zigOff,
               {.rotation = 90, .tint = colors::black, .opacity = opacity});
}

// Painted back to front: first the half-clear band, which is 192 wide when zagFlyIn is 1, then the
// solid sheet behind the list, then the box for the words, which covers the lower part of the
// band.
void drawPanels(const oMenuShop& self) {
    constexpr Real bandWidth = 192;
    if (self.zagFlyIn > 0) drawToothedSheet(self, listWidth, listWidth + bandWidth * self.zagFlyIn, 0.5);
    drawToothedSheet(self, 0, listWidth, 1);
    drawRectangle(listWidth, boxTop, screenWidth, screenHeight, {.color = colors::black});
    drawSprite(sZagBG, 0, self.zigOff, boxTop, {.scaleY = -1, .tint = colors::black});
}

// The greeting wins over everything, then comes the question about a chosen ware, and the ware's
// own text is last.
void drawDescription(const oMenuShop& self, const Ware& ware) {
    const std::string words = self.greeting ? "What can I do for ya?"
                              : self.mSelected
                                  ? fmt::format("Are you sure? It'll cost you {} Nodes.", toText(ware.cost))
                                  : ware.description;
    drawText(words, listWidth + 16, boxTop + 16,
             {.font = fSign, .wrapWidth = 880, .lineSpacing = lineHeight(fSign) + 5});
}

// Gives the text and color of one row. Lime or teal marks a thing in use, white or grey one that
// is merely listed, and orange, or a red away from the cursor, one that is owned but switched off.
ListLabel labelOf(const oMenuShop& self, int row) {
    constexpr Color teal = Color::hex(0x008080), darkRed = Color::hex(0x800000);
    const Ware& ware = self.shelves.at(self.page)[row];
    const bool atCursor = row == self.cursor();
    const Color plain = atCursor ? colors::white : colors::grey, inUse = atCursor ? colors::lime : teal;
    const auto unused = [&](Color away) { return atCursor ? colors::orange : away; };
    const std::string& name = ware.row.label;

    switch (ware.type) {
        // The price leaves the label while the purchase is being confirmed, since the question in
        // drawDescription names it then.
        case MENU_ITEM_BUY: return {atCursor && self.mSelected ? name : name + " (" + toText(ware.cost) + ")", plain};
        case MENU_ITEM_OWNED: return {name, globals().disableUpgrades ? unused(colors::red) : inUse};
        case MENU_ITEM_PERK_TOGGLE:
            return checkPerkStatus(ware.key) ? ListLabel{name + " (ON)", inUse}
                                             : ListLabel{name + " (OFF)", unused(darkRed)};
        case MENU_ITEM_COLOR_SELECT: return {name, ware.id == unlocks().colorID ? inUse : plain};
        case MENU_ITEM_TRAIL_SELECT: return {name, ware.id == unlocks().trailID ? inUse : plain};
        // MENU_ITEM_BUY_UPGRADE lands here too, so its label carries no price.
        default: return {name, plain};
    }
}

void drawNodeCounter(const oMenuShop& self) {
    constexpr Real mostShown = 99'999'999, y = counterHeight / 2;
    drawLine(16, counterHeight, listWidth - 16, counterHeight, {.color = Color::hex(0x5dffb0), .stroke = 2});
    drawSprite(sNode_spin, self.fps12AnimFrame, 44, y, {.scale = 2});
    // Only the figure shown is capped: a bank of 120,000,000 reads 99,999,999 and keeps its value.
    drawText(toText(min(game().nodeBank, mostShown)), listWidth - 16, y, {.font = fMenu, .align = Align::right});
}

// Beside their row, but never down among the keeper's words.
void drawChoices(const oMenuShop& self) {
    constexpr Real noX = 400, gap = 64;
    const Real y = min(listRowY(self, self.cursor()), boxTop - 48);
    TextStyle style{.font = fMenu, .align = Align::left, .scale = self.fontSize, .shadow = 8};
    // The index is compared with choice, so the order matters: 0 is NO and 1 is YES.
    for (int i = 0; const std::string answer : {"NO", "YES"}) {
        const bool chosen = i == self.choice;
        style.color = chosen ? colors::lime : colors::white;
        // The spacing is measured from the bare NO, so YES does not move when a chosen NO gains
        // its arrow.
        drawText(chosen ? ">" + answer : answer, noX + i++ * (textWidth(fMenu, "NO") + gap) * self.fontSize, y, style);
    }
}

}  // namespace

// Paints the whole shop from back to front around the ware under the cursor. The keeper comes
// before the panels, so the black box hides whatever of her lies below boxTop. drawPanels has to
// precede the words, the list, the counter and the choices, which it would otherwise cover.
void oMenuShop::drawScreen() {
    if (const TransMode curtain = the<oTrans>().mode; curtain != TRANS_MODE_IDLE && curtain != TRANS_MODE_REVEAL)
        return;
    const Ware& ware = cursorWare();
    drawBackdrop(*this);
    drawStatus(*this, ware);
    drawPreview(*this, ware);
    drawSprite(sShopkeeper, portrait, screenWidth - 136, boxTop + 8, {.scale = 0.8});
    drawPanels(*this);
    drawDescription(*this, ware);
    drawRowList(*this, {.maxWidth = 304, .top = counterHeight - 12, .labelOf = [this](int row) {
                            return labelOf(*this, row);
                        }});
    followCursor(*this);
    drawNodeCounter(*this);
    if (mSelected) drawChoices(*this);
}

}  // namespace qp
