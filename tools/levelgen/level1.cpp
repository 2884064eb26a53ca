// Level 1.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel1(Canvas& c) {
    c.frame(5, 5, 5, 5);
    c.startMark(5, 5, 128, 38);
}

}  // namespace levelgen
