// Where a player without enough shards is sent. The controller plays a jingle and takes her back.
#include "core/rooms.h"
#include "rooms/notice.h"

namespace qp {
namespace {

void demand(oText& text) {
    constexpr int requiredShards = 1;
    headline(text, fmt::format(">GET {} SHARDS<", requiredShards)).blink = true;
}

const RoomSettings settings{Room::getMoreShards, {{"demand", demand}}};

}  // namespace
}  // namespace qp
