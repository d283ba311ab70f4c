/*
 * Builds a sans-serif font from families tried in list order, with the style hint guiding any
 * fallback.
 */
#include "window/WindowFont.h"

QFont WindowFont(int pointSize, bool bold) {
    QFont font;
    font.setFamilies(
        {"Liberation Sans", "Arimo", "Arial", "Helvetica", "DejaVu Sans", "Sans Serif"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
