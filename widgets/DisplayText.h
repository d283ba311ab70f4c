#pragma once

#include <QString>

// Untrusted text as it is shown: whole clusters, one line where one line is meant, and lines
// that fit. What is stored is never changed; these only make what a person reads.

// At most `head` + `tail` user-perceived characters (grapheme clusters): the first `head`,
// "…", the last `tail`. A surrogate pair or a letter with its marks is never split.
QString ShortenedAtClusters(const QString& text, qsizetype head, qsizetype tail);

// Each unbroken run (no line-break opportunity inside) of more than `longest` clusters
// shortened in its middle to `longest` clusters with "…", both of its ends kept readable.
QString WithShortRuns(const QString& text, qsizetype longest);

// One line: line and paragraph separators and other control characters (U+000A, U+000D,
// U+000B, U+000C, U+0085, U+2028, U+2029, tabs, …) shown as one visible placeholder each,
// and the bidirectional controls (U+202A–U+202E, U+2066–U+2069, U+200E, U+200F, U+061C),
// which could make "12" read as "21", shown the same way.
QString OnOneLine(const QString& text);

// The placeholder shown for such a character: the replacement character, which every font has.
inline constexpr char16_t kControlPlaceholder = u'\uFFFD';
