#include "gimmicks/zones/wind.h"

namespace qp {

REGISTER_KIND(oWind);

}  // namespace qp
