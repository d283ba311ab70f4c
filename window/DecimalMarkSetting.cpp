/*
 * Gives a locale's decimal separator as one char, with '.' as fallback.
 */
#include "window/DecimalMarkSetting.h"

#include "numbers/NumberText.h"
#include "widgets/TextBridge.h"

char DecimalMarkFor(const QLocale& locale) {
    return kelmora::UsableDecimalMark(ToCore(locale.decimalPoint())).value_or('.');
}
