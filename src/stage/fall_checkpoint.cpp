#include "stage/fall_checkpoint.h"

namespace qp {

REGISTER_KIND(oFallCheckpoint);

}  // namespace qp
