// Level 8.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel8(Canvas& c) {
    c.frame(5, 5, 5, 5);
    c.startMark(5, 5, 110, 19);
}

}  // namespace levelgen
