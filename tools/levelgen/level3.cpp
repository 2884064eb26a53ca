// Level 3.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel3(Canvas& c) {
    c.frame(5, 5, 5, 5);
    c.startMark(5, 5, 99, 25);
}

}  // namespace levelgen
