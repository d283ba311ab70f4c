#include "controls/TextFit.h"

#include <algorithm>

namespace controls {

TextFit FitText(double textWidth, double room) {
    if (!(textWidth > room) || !(room > 0))
        return {};
    const double scale = room / textWidth;
    if (scale >= SmallestTextScale)
        return {scale, false};
    return {SmallestTextScale, true};
}

} // namespace controls
