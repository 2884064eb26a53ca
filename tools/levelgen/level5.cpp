// Level 5.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel5(Canvas& c) {
    c.frame(5, 5, 5, 5);
    c.startMark(10, 5, 70, 12);
}

}  // namespace levelgen
