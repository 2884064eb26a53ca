// Level 2.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel2(Canvas& c) {
    c.frame(6, 6, 4, 4);
    c.startMark(9, 6, 171, 31);
}

}  // namespace levelgen
