#include "gimmicks/rails/rail.h"

namespace qp {

REGISTER_KIND(trigGrindRailStopper);

}  // namespace qp
