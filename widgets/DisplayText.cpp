#include "widgets/DisplayText.h"

#include "controls/ShownAsPlaceholder.h"

#include <QTextBoundaryFinder>

using kelmora::IsShownAsPlaceholder;

namespace {

constexpr QChar kEllipsis = u'\u2026';

} // namespace

QString ShortenedAtClusters(const QString& text, qsizetype head, qsizetype tail) {
    // A text with no more UTF-16 units than the budget has no more clusters either.
    if (text.size() <= head + tail)
        return text;
    // Only the clusters kept are visited, so a megabyte costs no more than a line.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype headEnd = 0;
    for (qsizetype n = 0; n < head && headEnd >= 0; ++n)
        headEnd = finder.toNextBoundary();
    finder.setPosition(text.size());
    qsizetype tailStart = text.size();
    for (qsizetype n = 0; n < tail && tailStart >= 0; ++n)
        tailStart = finder.toPreviousBoundary();
    if (headEnd < 0 || tailStart < 0 || tailStart <= headEnd)
        return text; // no more clusters than the budget
    return text.left(headEnd) + kEllipsis + text.mid(tailStart);
}

QString WithShortRuns(const QString& text, qsizetype longest) {
    QString shown;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end >= 0; end = lines.toNextBoundary()) {
        // The spaces a run ends with are where the line may break: they do not count.
        qsizetype wordEnd = end;
        while (wordEnd > start && text[wordEnd - 1].isSpace())
            --wordEnd;
        const QString word = text.mid(start, wordEnd - start);
        const bool tooLong = ShortenedAtClusters(word, longest, 0) != word;
        shown += tooLong ? ShortenedAtClusters(word, (longest - 1) / 2, longest / 2) : word;
        shown += text.mid(wordEnd, end - wordEnd);
        start = end;
    }
    return shown + text.mid(start);
}

QString OnOneLine(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i]; // no control lies outside the basic plane
        } else if (IsShownAsPlaceholder(c.unicode())) {
            shown += QChar(kControlPlaceholder);
        } else {
            shown += c;
        }
    }
    return shown;
}
