// A tube is a passage in the terrain, with a piece at each end and bend. Each piece is a solid cap until she comes the
// right way. The ride's direction is her `cannonDirX` and `cannonDirY`, and only a stop lets her out.
#pragma once

namespace qp {

struct Player;

void PlayerGimmick_Tube(Player& self);

}  // namespace qp
