/*
 * Draws a menu's rows in one of several layouts: down the middle, as a list at the left edge, or
 * along the bottom. Drawing also drives the animation, since it advances the opacity, the fly-in,
 * the marker's slide and the scrolling kept in the menu, so a layout should be drawn once a frame.
 * The list layouts share drawRowList and differ in the panels and values around it. Scrolling is
 * worked out after the rows are drawn and shows from the next frame.
 */
#include "ui/menu/layouts.h"

#include "art/fonts.h"
#include "core/core.h"
#include "ui/menu/values.h"

namespace qp {
namespace {

constexpr Real margin = 32, middleX = screenWidth / 2, middleY = screenHeight / 2;
constexpr Real listPitch = 1.5 * margin;

int rowCount(const oMenuPaged& self) { return std::ssize(self.rows()); }

// The column of rows is centred on the screen.
Real rowY(const oMenuPaged& self, int row, Real pitch) { return middleY + pitch * (row - (rowCount(self) - 1) / 2.0); }

// A new menu starts at opacity 0 and takes about ten frames to show fully.
void fadeIn(oMenuPaged& self) {
    constexpr Real alphaCoeff = 0.1;
    self.opacity = min(self.opacity + alphaCoeff, 1);
}

// How far a row still is from its place. It shrinks with every row drawn, so they settle one after another.
Real flyIn(oMenuPaged& self, int row) {
    // With five rows the distance is divided by 1.075 five times a frame, or by about 1.44, so
    // longer pages settle in fewer frames. The factor of row + 1 below makes lower rows start
    // farther out.
    self.textFlyIn /= 1.075;
    return self.textFlyIn * (row + 1);
}

// The marker waits until the fly-in is nearly over, so that its own slide isn't lost in it.
bool isMarked(const oMenuPaged& self, int row) { return row == self.cursor() && self.textFlyIn < 4; }

void darken(Real left, Real top, Real right) {
    drawRectangle(left, top, right, screenHeight, {.color = colors::black, .opacity = 0.5});
}

TextStyle labelStyle(const oMenuPaged& self, Align align, Color color, Real maxWidth) {
    return {.font = fMenu,
            .align = align,
            .scale = self.fontSize,
            .color = color,
            .opacity = self.opacity,
            .maxWidth = maxWidth};
}

// --- Down the middle ---

constexpr Real pagedPitch = 2 * margin, pagedShadow = 6.4;

void drawPagedLabel(oMenuPaged& self, int row) {
    constexpr Real maxWidth = 530, slideSpeed = 8;
    const bool atCursor = row == self.cursor();
    // flyIn changes the menu's state, so it is called once per row and its result reused.
    const Real y = rowY(self, row, pagedPitch), plateRight = middleX - margin - flyIn(self, row);
    std::string label = self.rows()[row].label;
    Real x = plateRight;
    if (isMarked(self, row)) {
        label.insert(0, "> ");
        // The slide takes four frames, 8 at a time up to 32, and starts again from 0 when the
        // cursor moves.
        self.mItemXOff = min(self.mItemXOff + slideSpeed, margin);
        x -= self.mItemXOff;
    }

    TextStyle style = labelStyle(self, Align::right, atCursor ? colors::white : colors::darkGrey, maxWidth);
    if (atCursor) style.shadow = pagedShadow;
    // The width is measured with the marker already in the label, so the plate reaches under it.
    // Its right end stays put while the text slides left.
    drawPlate(atCursor ? Plate::lit : Plate::pale, x - textWidth(style, label), plateRight, y, self.opacity);
    drawText(label, x, y, style);
}

void drawPauseNote() {
    const char* note = isAlternateGameMode() ? ">Level timer will persist when returning to checkpoints in this mode.<"
                                             : "Press Alt or Left Stick to Hide UI for screenshots!";
    drawText(note, middleX, screenHeight - margin,
             {.font = fMenu, .align = Align::center, .scale = 0.5, .shadow = 3.5});
}

// --- Down the left edge ---

// Grey labels need more than a half-dark panel between them and a bright sky.
void shadeList(Real width) {
    constexpr Color ink = Color::hex(0x150f2e);
    drawGradient(0, 0, width, screenHeight, {{ink, 0.9}, {ink, 0.6}, true});
}

// A label of exactly five question marks counts as unearned and gets the duller colour, under the
// cursor or not.
ListLabel plainLabel(const oMenuPaged& self, int row) {
    const std::string& label = self.rows()[row].label;
    const bool unearned = label == "?????";
    if (row == self.cursor()) return {label, unearned ? colors::lightGrey : colors::white};
    return {label, unearned ? colors::darkGrey : colors::grey};
}

// --- Along the bottom ---

constexpr Real bandPitch = 422.4;

void centreCursor(oMenuPaged& self) {
    constexpr Real minSpeed = 2, snapDistance = 4;
    // Negative because the band moves left as the cursor moves right: at row 2 the target is
    // -844.8, which cancels that row's own offset.
    const Real target = -bandPitch * self.cursor();
    // Each frame covers a fifth of what is left, but at least 2. From one row to the next, 422.4
    // away, the first move is 84.48.
    self.scrollOffsetX = Approach(self.scrollOffsetX, target, max(abs(target - self.scrollOffsetX) / 5, minSpeed));
    if (abs(target - self.scrollOffsetX) <= snapDistance) self.scrollOffsetX = target;
}

}  // namespace

void drawMenuPaged(oMenuPaged& self) {
    constexpr ValueColumn values{middleX + margin, 560, colors::darkGrey, pagedShadow, true};
    // Returning before fadeIn also holds the animation still while the UI is hidden.
    if (game().hideUI) return;
    fadeIn(self);
    if (!here().mainMenu) fillView(Color{55, 200, 255}, 0.5);

    for (int row = 0; row < rowCount(self); ++row) drawPagedLabel(self, row);
    drawLine(middleX, rowY(self, 0, pagedPitch) - margin, middleX, rowY(self, rowCount(self) - 1, pagedPitch) + margin,
             {.opacity = self.opacity, .stroke = 2});
    if (self.page == MENU_PAGE_PAUSE) drawPauseNote();
    // A second pass, after the labels' loop has moved the fly-in on for this frame.
    for (int row = 0; row < rowCount(self); ++row) drawRowValue(self, row, rowY(self, row, pagedPitch), values);
}

// In a list of five unscrolled rows, row 0 stands 2 * 48 = 96 above the middle of the screen.
Real listRowY(const oMenuPaged& self, int row) { return rowY(self, row, listPitch) + self.scrollOffsetY; }

// The edge zone is 96 deep and a notch is 128, so a cursor at y = 90 jumps to 218. It moves one
// notch a frame, and goes on in later frames if the cursor is still in the zone.
void followCursor(oMenuPaged& self) {
    constexpr Real edge = 2 * listPitch, notch = margin + edge;
    const Real y = listRowY(self, self.cursor());
    if (y >= screenHeight - edge) self.scrollOffsetY -= notch;
    if (y <= edge) self.scrollOffsetY += notch;
}

void drawRowList(oMenuPaged& self, const ListStyle& list) {
    constexpr Real maxSlide = 16, slideShown = 0.75;
    fadeIn(self);
    for (int row = 0; row < rowCount(self); ++row) {
        auto [label, color] = list.labelOf ? list.labelOf(row) : plainLabel(self, row);
        TextStyle style = labelStyle(self, Align::left, color, list.maxWidth);
        const Real y = listRowY(self, row);
        Real x = margin - flyIn(self, row);
        // Uses the distance to the nearer edge: 24 or less hides the row, 36 shows it at half
        // strength, and 48 or more in full.
        style.opacity *= clamp(min(y - list.top, screenHeight - y) / (listPitch / 2) - 1, 0, 1);
        if (isMarked(self, row)) {
            label.insert(0, "> ");
            // The slide is full after three frames, but the text moves only three quarters of it,
            // 12 in all.
            self.mItemXOff = min(self.mItemXOff + maxSlide / 3, maxSlide);
            x += self.mItemXOff * slideShown;
            drawPlate(Plate::dark, 0, margin + list.maxWidth + 4, y, self.opacity);
        }
        if (row == self.cursor()) style.shadow = list.cursorShadow;
        drawText(label, x, y, style);
    }
}

void drawMenuDevLevel(oMenuPaged& self) {
    constexpr Real panelWidth = 384;
    shadeList(panelWidth);
    darken(0, 0, panelWidth);
    drawRowList(self, {});
    followCursor(self);
}

void drawMenuTraining(oMenuPaged& self) {
    constexpr Real labelsWidth = 448, panelWidth = 736, shadow = 8;
    constexpr ValueColumn values{labelsWidth + margin, 244, colors::grey, shadow, false};
    shadeList(panelWidth);
    // The two panels overlap, so the labels stand on two half-dark layers and the values on one.
    darken(0, 0, labelsWidth);
    darken(0, 0, panelWidth);
    drawRowList(self, {.maxWidth = labelsWidth - 2 * margin, .cursorShadow = values.shadow});
    // The values use the same listRowY as the labels, which keeps the two columns level.
    for (int row = 0; row < rowCount(self); ++row) drawRowValue(self, row, listRowY(self, row), values);
}

void drawMenuHubSelect(oMenuPaged& self, bool cursorRowCleared) {
    constexpr Real bandTop = 592, labelsY = 672, maxWidth = 320;
    fadeIn(self);
    darken(0, bandTop, screenWidth);
    for (int row = 0; row < rowCount(self); ++row) {
        const Real x = middleX + self.scrollOffsetX + bandPitch * row, y = labelsY - flyIn(self, row);
        // The flag speaks for the cursor's row alone, so no other row can show as cleared.
        const bool atCursor = row == self.cursor(), cleared = atCursor && cursorRowCleared;
        const std::string& label = self.rows()[row].label;
        TextStyle style = labelStyle(self, Align::bottom, atCursor ? colors::white : colors::grey, maxWidth);
        if (cleared) style.color = colors::yellow;

        drawText(isMarked(self, row) ? "> " + label + " <" : label, x, y, style);
        // The style is reused once the label is drawn: the note keeps its colour and opacity at
        // three quarters of the size.
        style.scale *= 0.75;
        if (cleared) drawText("CLEAR!", x, y - listPitch, style);
    }
    centreCursor(self);
}

}  // namespace qp
