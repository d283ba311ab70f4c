#pragma once

#include "widgets/SpinEdit.h"

#include <QChar>

// The core's number rules handed to the controls, which have none of their own: the spin
// boxes read and write whole numbers as the core does, and every control follows the current
// decimal mark.
SpinTextRules CoreSpinTextRules();
QChar CoreDecimalMark();
