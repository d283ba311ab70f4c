// Untrusted text as it is shown: cut only between whole clusters, long runs shortened in the
// middle, everything on one line with the bidirectional controls neutralised.
#include "widgets/DisplayText.h"

#include "tests/GuiTest.h"

#include <QTextBoundaryFinder>

namespace {

const QString kEllipsis = QString(QChar(u'\u2026'));
const QString kPlaceholder = QString(QChar(kControlPlaceholder));

// Every grapheme cluster of `shown` that is not the ellipsis is a whole cluster of `text`.
bool SplitsNoCluster(const QString& text, const QString& shown) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
    qsizetype start = 0;
    // toNextBoundary returns -1 once the end is passed, which ends the loop.
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString cluster = shown.mid(start, end - start);
        start = end;
        if (cluster == kEllipsis)
            continue;
        // Only the first occurrence is examined. A test text must therefore not hold a cluster
        // inside a larger one ahead of its whole occurrence, such as an accented e before a plain
        // e, or a correct cut is reported as a split.
        const qsizetype at = text.indexOf(cluster);
        if (at < 0)
            return false;
        QTextBoundaryFinder original(QTextBoundaryFinder::Grapheme, text);
        original.setPosition(at);
        if (!original.isAtBoundary())
            return false;
        // The start alone is not enough: an e cut off its combining accent is found at a boundary,
        // but its end falls between the letter and the accent.
        original.setPosition(at + cluster.size());
        if (!original.isAtBoundary())
            return false;
    }
    return true;
}

} // namespace

class DisplayTextTest : public QObject {
    Q_OBJECT

private slots:
    void shortening_cuts_between_whole_clusters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("tail");
        QTest::addColumn<QString>("shown");
        const QString emoji = QString::fromUtf8("\U0001F600");          // a surrogate pair
        const QString accented = QString::fromUtf8("e\u0301");          // e + combining acute
        // Three emoji of two UTF-16 units each and two joiners: eight units that count as one
        // cluster.
        const QString family = QString::fromUtf8("👩‍👩‍👧"); // joined by U+200D
        // Three clusters fit the budget of 2 + 1 exactly, so nothing is cut and no ellipsis is
        // added.
        QTest::newRow("short enough") << "abc" << 2 << 1 << "abc";
        QTest::newRow("plain") << "abcdefgh" << 2 << 2 << "ab" + kEllipsis + "gh";
        // The head of two clusters takes three units; cutting after two units would leave half of
        // the surrogate pair.
        QTest::newRow("a surrogate pair at the head's end")
            << "a" + emoji + "bcdefg" + emoji << 2 << 1 << "a" + emoji + kEllipsis + emoji;
        QTest::newRow("a combining sequence at both cuts")
            << accented + accented + "xyz" + accented << 1 << 1 << accented + kEllipsis + accented;
        QTest::newRow("a joined emoji is one cluster")
            << family + "0123456789" + family << 1 << 1 << family + kEllipsis + family;
        // The budget counts clusters, not units: six units here, but only three clusters, so the
        // text stays whole.
        QTest::newRow("no more clusters than the budget, more units")
            << emoji + emoji + emoji << 2 << 1 << emoji + emoji + emoji;
        QTest::newRow("no tail") << "abcdef" << 3 << 0 << "abc" + kEllipsis;
    }
    void shortening_cuts_between_whole_clusters() {
        QFETCH(QString, text);
        QFETCH(int, head);
        QFETCH(int, tail);
        QFETCH(QString, shown);
        QCOMPARE(ShortenedAtClusters(text, head, tail), shown);
        // Checks the result against the source text as well, independently of the expected string
        // in the row.
        QVERIFY(SplitsNoCluster(text, ShortenedAtClusters(text, head, tail)));
    }

    void long_runs_are_shortened_in_the_middle_and_others_kept() {
        const QString word =
            QString(998, u'a') + QString::fromUtf8("\U0001F600") + QString(1500, u'b');
        // The limit of 40 includes the ellipsis: 19 clusters before it and 20 after. The quotes
        // touch the word and belong to its run, which leaves 18 of the a's and 19 of the b's.
        const QString shown =
            WithShortRuns("'" + word + "' is not a valid floating point value.", 40);
        QVERIFY(shown.endsWith("' is not a valid floating point value."));
        QVERIFY(shown.startsWith("'" + QString(18, u'a') + kEllipsis)); // the quote is one
        QVERIFY(shown.contains(kEllipsis + QString(19, u'b') + "' is"));
        QVERIFY(SplitsNoCluster("'" + word + "' is not a valid floating point value.", shown));
        // The limit applies to each run between spaces and not to the whole text, so 17 characters
        // pass with a limit of 5. The next case shows that a double space is kept as it is.
        QCOMPARE(WithShortRuns("a few short words", 5), "a few short words");
        QCOMPARE(WithShortRuns("abcdefgh  ij", 5), "ab" + kEllipsis + "gh  ij");
    }

    void controls_and_bidi_overrides_show_as_one_placeholder_each_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString p = kPlaceholder;
        QTest::newRow("line separator") << QString::fromUtf8("12\u2028ab") << "12" + p + "ab";
        QTest::newRow("paragraph separator") << QString::fromUtf8("1\u20292") << "1" + p + "2";
        // The literal is split because a hex escape takes every hex digit that follows, so the 2
        // would otherwise become part of the first escape.
        QTest::newRow("vertical tab and form feed") << QString("1\x0b"
                                                               "2\x0c")
                                                    << "1" + p + "2" + p;
        QTest::newRow("next line") << QString::fromUtf8("1\u00852") << "1" + p + "2";
        // CR LF gives two placeholders although the pair forms one grapheme cluster: replacement
        // goes by character.
        QTest::newRow("CR LF and tab") << "1\r\n2\t3"
                                       << "1" + p + p + "2" + p + "3";
        QTest::newRow("right-to-left override") << QString::fromUtf8("\u202E12") << p + "12";
        QTest::newRow("isolates and marks")
            << QString::fromUtf8("\u2067a\u2069\u200Fb\u061C") << p + "a" + p + p + "b" + p;
        QTest::newRow("only controls") << QString("\x01\x02\x7f") << p + p + p;
        // The zero-width joiner is invisible too, but it has to stay or the family would fall
        // apart into separate emoji.
        QTest::newRow("letters, digits, emoji and joiners stay")
            << QString::fromUtf8("ñ٣٠👩‍👧") << QString::fromUtf8("ñ٣٠👩‍👧");
    }
    void controls_and_bidi_overrides_show_as_one_placeholder_each() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(OnOneLine(text), shown);
    }

    void a_megabyte_is_shortened_by_its_ends_alone() {
        // 1,048,576 sevens and an x. The result needs only the first three and the last two
        // clusters, however long the middle is.
        const QString huge = QString(1 << 20, u'7') + "x";
        QCOMPARE(ShortenedAtClusters(huge, 3, 2), "777" + kEllipsis + "7x");
    }
};

KELMORA_GUI_TEST_MAIN(DisplayTextTest)
#include "DisplayTextTest.moc"
