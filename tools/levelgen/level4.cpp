// Level 4.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel4(Canvas& c) {
    c.frame(6, 5, 4, 5);
    c.startMark(5, 6, 130, 39);
}

}  // namespace levelgen
