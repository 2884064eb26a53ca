// Level 7.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel7(Canvas& c) {
    c.frame(5, 5, 5, 5);
    c.startMark(5, 5, 67, 14);
}

}  // namespace levelgen
