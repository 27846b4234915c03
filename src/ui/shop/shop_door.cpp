#include "art/ui/shop.h"
#include "stage/hub/door.h"

namespace qp {
namespace {

// The kiosk in a hub through which the shop is entered. Its screen lights up for a customer.
struct oDoorShop : oDoor {
    oDoorShop() {
        sprite = sDoorShop;
        destination = Room::shop;
        levelChar = "S";
        lvlTitle = "-SHOP-";
        levelText.clear();
        locked = levelDoor = false;
        constantImageSpeed = true;
    }

    void draw() override {
        drawSelf(*this);
        if (active) drawSprite(sDoorShop_text, animFrame, x, y, styleOf(*this));
    }
    void drawScreen() override {}
};
REGISTER_KIND(oDoorShop);

}  // namespace
}  // namespace qp
