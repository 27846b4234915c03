// Gimmicks of the hyper form. EXGimmick_HyperHit, which her own frame starts, is declared in gimmick.h.
#pragma once

namespace qp {

struct Player;

// A short throw back, for when she dashes into something that will not give. She faces her `forceDir`.
void EXGimmick_HyperRecoil(Player& self);
// She gathers her strength for as long as a jingle lasts, and shoots up. It takes her slot by itself.
void EXGimmick_FinalInvincibleStart(Player& self);
// The same without the wait. The scene that starts it must end it.
void EXGimmick_FinalInvincibleStartMini(Player& self);

}  // namespace qp
