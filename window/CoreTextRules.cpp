#include "window/CoreTextRules.h"

#include "core/NumberText.h"
#include "widgets/TextBridge.h"

SpinTextRules CoreSpinTextRules() {
    return {
        .read = [](const QString& text) { return kelmora::ParseWholeNumber(ToCore(text)); },
        .write = [](std::int32_t value) { return FromCore(kelmora::FormatNumber("%d", value)); },
        .decimalMark = CoreDecimalMark,
    };
}

QChar CoreDecimalMark() {
    return QChar::fromLatin1(kelmora::DecimalMark);
}
