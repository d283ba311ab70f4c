#pragma once

#include "check/Check.h"
#include "controls/SpinModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// The Check view's form, read alike by every view: the answer's boxes (each term without the
// blanks around it, the empty boxes after the last term given left out), and the tolerance and
// the decimals asked as spin boxes hold them (a number beyond a bound at that bound once the box
// is left, any other text the lower bound: no tolerance, the decimals as written).
class CheckForm {
public:
    CheckForm();

    controls::SpinModel Tolerance; // units of the answer's last decimal
    controls::SpinModel Decimals;  // 0: as each answer gives them

    static Answer TypedAnswer(std::string estimate, std::string error,
                              const std::vector<std::string>& terms);
    // A spin box's text as the check reads it, the box left first.
    static int ValueLeft(controls::SpinModel& box, std::string text);
};

} // namespace kelmora
