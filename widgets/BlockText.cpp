#include "widgets/BlockText.h"

QString BlockToText(const CellBlock& block) {
    QStringList lines;
    lines.reserve(block.size());
    for (const QStringList& line : block)
        lines.append(line.join(u'\t'));
    return lines.join(u'\n');
}

namespace {

QChar SeparatorOf(QStringView line, QChar decimalMark) {
    if (line.contains(u'\t'))
        return u'\t';
    if (line.contains(u';'))
        return u';';
    if (decimalMark == u'.' && line.contains(u','))
        return u',';
    return {}; // the whole line is one cell
}

QStringList CellsOf(QStringView line, int maxColumns, QChar decimalMark) {
    const QChar separator = SeparatorOf(line, decimalMark);
    QStringList cells;
    qsizetype start = 0;
    while (cells.size() < maxColumns) {
        const qsizetype end = separator.isNull() ? -1 : line.indexOf(separator, start);
        cells.append(line.mid(start, end < 0 ? line.size() - start : end - start).toString());
        if (end < 0)
            break;
        start = end + 1;
    }
    return cells;
}

} // namespace

CellBlock BlockFromText(QStringView text, int maxRows, int maxColumns, QChar decimalMark) {
    CellBlock block;
    if (maxColumns < 1)
        return block;
    qsizetype start = 0;
    while (block.size() < maxRows && start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        else if (end > start && text[end - 1] == u'\r')
            --end; // CR LF
        block.append(CellsOf(text.mid(start, end - start), maxColumns, decimalMark));
        start = next;
    }
    return block;
}
