/*
 * Draws what stands beside a row's label: a choice, a switch, a slider or the inputs of a binding.
 * drawRowValue gathers the menu, the column, the height and the cursor's state into a
 * ValuePainter, and std::visit picks the overload for the row's control. Each overload draws its
 * plate, if it has one, before the text, so that the text lies on top. Nothing here changes the
 * menu; highlights come from its cursor and selection flags.
 */
#include "ui/menu/values.h"

#include "art/fonts.h"
#include "art/ui/buttons.h"
#include "art/ui/menus.h"
#include "ui/input_names.h"

namespace qp {
namespace {

// It also sets the gap between pad icons, so they are spaced like the written names.
constexpr std::string_view slotSeparator = " || ";

struct ValuePainter {
    const oMenuPaged& self;
    const ValueColumn& column;
    Real y;
    bool atCursor;

    // Catches the controls that have no value to show. The overloads below are exact matches and
    // not templates, so they win for their own types.
    void operator()(const auto&) const {}

    void operator()(const row::Cycle& cycle) const {
        // An arrow shows where there is more to browse: of three options the first has only the
        // right one, the middle both, the last only the left. A single option has none. The index
        // must lie within the list.
        const bool isFirst = cycle.index == 0, isLast = cycle.index + 1 == std::ssize(cycle.options);
        writeOnPlate((isFirst ? "" : "< ") + cycle.options[cycle.index] + (isLast ? "" : " >"));
    }

    void operator()(const row::Toggle& toggle) const {
        constexpr Real offX = 128;
        const Color current = atCursor ? colors::lime : colors::grey,
                    other = atCursor ? colors::grey : colors::darkGrey;
        for (const bool on : {true, false}) {
            const std::string_view word = on ? "ON" : "OFF";
            const Real x = column.x + (on ? 0 : offX);
            // Asking isOn instead of the setting makes an inverted switch light the right word.
            const bool isCurrent = on == toggle.isOn();
            plate(isCurrent ? Plate::dark : Plate::dim, x, textWidth(style(other), word));
            drawText(word, x, y, style(isCurrent ? current : other));
        }
    }

    void operator()(const row::Slider& slider) const {
        constexpr Real length = 128, thickness = 4, knobRadius = 8, figureX = length * 1.2;
        // On a range of 0 to 1, a value of 0.25 puts the knob 32 along the track of 128. The two
        // limits must differ.
        const Real knobX = column.x + length * (*slider.value - slider.minimum) / (slider.maximum - slider.minimum);
        const auto drawTrack = [&](Real atY, Color bar, Color knob) {
            drawLine(column.x, atY, column.x + length, atY, {bar, self.opacity, thickness});
            drawCircle(knobX, atY, knobRadius, {knob, self.opacity});
        };
        const Color knobColor = isSelected() ? colors::lime : color();

        // Measured for the widest figure, so the plate keeps its width while the value changes.
        plate(backing(), column.x, figureX + textWidth(style(knobColor), "100%"));
        // The shadow is the same track in black, drawn first so that the real one covers it.
        if (atCursor) drawTrack(y + column.shadow, colors::black, colors::black);
        drawTrack(y, color(), knobColor);
        drawText(toText(floor(*slider.value * 100)) + "%", column.x + figureX, y, style(knobColor));
    }

    void operator()(const row::Binding& binding) const {
        // The first slot decides for all, so a binding needs at least one slot and must not mix
        // pad buttons with keys or mouse buttons.
        std::holds_alternative<PadButton*>(binding.slots.front()) ? drawIcons(binding) : writeNames(binding);
    }

    void writeNames(const row::Binding& binding) const {
        std::string names;
        for (int i = 0; const row::Binding::Slot& slot : binding.slots) {
            Key* const* key = std::get_if<Key*>(&slot);
            // What is not a key must be the variant's third alternative, the mouse button; a pad
            // button here would throw.
            std::string name = key ? keyToString(**key) : mouseButtonToString(*std::get<2>(slot));
            if (pointsAt(i)) name = ">" + (isSelected() ? "???" : name) + "<";
            if (i++ > 0) names += slotSeparator;
            names += name;
        }
        writeOnPlate(names);
    }

    void drawIcons(const row::Binding& binding) const {
        const Real width = info(sButtonIconsGP).width, pitch = width + textWidth(fMenu, slotSeparator);
        const SpriteStyle look{.scale = self.fontSize, .opacity = self.opacity};
        for (int i = 0; const row::Binding::Slot& slot : binding.slots) {
            const Real x = column.x + width / 2 + i * pitch;
            const bool pointed = pointsAt(i++), waiting = pointed && isSelected();
            drawSprite(sButtonIconsGP, waiting ? unknownPadIcon : padInputToIcon(*std::get<PadButton*>(slot)), x, y,
                       look);
            // A waiting slot already stands out by its unknown icon, so it gets no marker.
            if (pointed && !waiting) drawSprite(sMarker, 0, x, y - width * self.fontSize, look);
        }
    }

    // mSelected belongs to the whole menu, so it counts only for the row under the cursor.
    bool isSelected() const { return atCursor && self.mSelected; }
    bool pointsAt(int slot) const { return atCursor && slot == self.mInputCursor; }
    Color color() const { return atCursor ? colors::white : column.idleColor; }
    Plate backing() const { return atCursor ? Plate::dark : Plate::pale; }

    TextStyle style(Color ink) const {
        return {.font = fMenu,
                .align = Align::left,
                .scale = self.fontSize,
                .color = ink,
                .opacity = self.opacity,
                .shadow = atCursor ? column.shadow : 0,
                .maxWidth = column.maxWidth};
    }

    void plate(Plate kind, Real x, Real width) const {
        if (column.plated) drawPlate(kind, x, x + width, y, self.opacity);
    }

    void writeOnPlate(const std::string& text) const {
        plate(backing(), column.x, textWidth(style(color()), text));
        drawText(text, column.x, y, style(color()));
    }
};

}  // namespace

// The row must be a valid index into the current page.
void drawRowValue(const oMenuPaged& self, int row, Real y, const ValueColumn& column) {
    std::visit(ValuePainter{self, column, y, row == self.cursor()}, self.rows()[row].control);
}

void drawPlate(Plate plate, Real left, Real right, Real y, Real opacity) {
    constexpr Real padding = 26, drop = 2;  // capitals sit a little below the middle of their line
    // The sprite keeps its own height and is stretched only sideways. Text from 100 to 200 gets a
    // plate from 74 to 226. The enum's value is used as the frame number, so its order must follow
    // the sprite's.
    const Real height = info(sMenuPlate).height;
    drawSpriteStretched(sMenuPlate, static_cast<int>(plate), left - padding, y + drop - height / 2,
                        right - left + 2 * padding, height, {.opacity = opacity});
}

}  // namespace qp
