// Level 6.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

void DrawLevel6(Canvas& c) {
    c.frame(5, 5, 5, 5);
    c.startMark(5, 5, 81, 14);
}

}  // namespace levelgen
