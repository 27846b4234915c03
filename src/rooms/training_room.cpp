// A closed hall for sparring with whatever the training menu offers.
#include "stage/training/training_room.h"

#include "rooms/common.h"
#include "stage/training/sandbag.h"

namespace qp {
namespace {

void sandbagFirst(controller_training& training) {
    training.enemyToSpawn = kind<oSandbag>;
    training.autoSpawn = true;
}

const RoomSettings settings{Room::training_room,
                            {
                                {"view", zoomIn},
                                {"backdrop", [](oBGController& hall) { setLayerAsBackground(hall, "staticBG", {}); }},
                                {"sandbagFirst", sandbagFirst},
                            }};

}  // namespace
}  // namespace qp
