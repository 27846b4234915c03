#include "art/fonts.h"
#include "dialogue/textbox.h"

namespace qp {
namespace {

// Place one in a room to try the text box out.
struct obj_example : Instance {
    void keyEvents() override {
        if (keyPressed(Key::Space)) start_dialogue(*this, "Example_Start");
        if (!keyPressed(Key::Right)) return;
        for (obj_textbox& box : each<obj_textbox>()) {
            box.position = box.position == BOX_TOP_RIGHT ? BOX_BOTTOM_LEFT : BoxPosition(box.position + 1);
        }
    }

    void drawScreen() override {
        drawText("SPACE: talk\nCONFIRM: go on\nDASH: type faster\nRIGHT: move the box", 8, 8,
                 {.font = fDebug, .scale = 0.33});
    }
};
REGISTER_KIND(obj_example);

}  // namespace
}  // namespace qp
