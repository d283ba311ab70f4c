/*
 * Describes the results of a check as records: for each struct a name, a doc text and a tuple of
 * fields that pair an output name with the way to get its value. Plain members are given as member
 * pointers; captureless lambdas turn enums into their names, or derive a value from the whole
 * result when the field is read. Utf16Offset serves the two mark positions, which are kept as byte
 * offsets and must be converted against the very text they point into.
 */
#pragma once

// The check's records as they cross to the page and to kelmora-calc's json.
#include "check/Check.h"
#include "check/TableauCheck.h"
#include "core/TableFormats.h"
#include "records/Record.h"
#include "session/ViewTexts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kelmora::records {

// Where `at` (a byte offset of UTF-8 text) stands in UTF-16 code units, as the page's strings
// count; null where nothing is marked.
inline std::optional<double> Utf16Offset(const std::string& text, std::size_t at) {
    // npos is the sign for no mark. It has to be caught here, since the loop below would otherwise
    // run to the end of the text and return its full length as a position.
    if (at == std::string::npos)
        return std::nullopt;
    std::size_t count = 0; // 2 for a 4-byte sequence
    // The second condition stops an offset beyond the end at the text's length. For a text that
    // starts with a 3-byte character, the offset 3 gives 1; after a 4-byte character, the offset 4
    // gives 2.
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up are negative, and the comparison with 0xF0
        // below would never hold without this cast.
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes have the form 10xxxxxx and add nothing, so each character is counted
        // once, at its first byte.
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
        // A lead byte from 0xF0 up starts a 4-byte sequence, a character beyond U+FFFF, which
        // UTF-16 writes as a surrogate pair; this adds the pair's second unit.
        count += byte >= 0xF0 ? 1 : 0;
    }
    return static_cast<double>(count);
}

// A specialisation has to be declared before its first implicit instantiation, so it stands ahead
// of CheckResult, whose slips are of this type.
template <> struct Record<Slip> {
    static constexpr std::string_view name = "Slip";
    static constexpr std::string_view doc = "A slip that gives a student's digits.";
    static constexpr auto fields = std::tuple{
        Field{"kind", &Slip::kind, "\"window\", \"arithmetic\", \"points+arithmetic\", ..."},
        Field{"text", &Slip::text},
        Field{"value", &Slip::value},
        Field{"certainty", [](const Slip& slip) { return CertaintyName(slip.certainty); },
              "\"likely\" or \"possible\" (a coincidence as likely)."},
    };
};

// Some output names differ from the members behind them: "text" is line, "errorText" is errorLine
// and "term" is termLine. The mark positions count within line and errorLine, so a field that
// sends another text under those names must bring its own marks.
template <> struct Record<CheckResult> {
    static constexpr std::string_view name = "CheckResult";
    static constexpr std::string_view doc = "A student's answer checked against the exercise.";
    static constexpr auto fields = std::tuple{
        Field{"verdict", [](const CheckResult& r) { return VerdictName(r.verdict); },
              "The whole answer's: \"correct\", \"differs\", \"missing\", \"not-a-number\" or "
              "\"stopped\"."},
        Field{"expected", &CheckResult::expected, "Kelmora's estimate as its view shows it."},
        Field{"decimals", &CheckResult::decimals, "The decimals the answer was compared to."},
        Field{"firstDifferingDecimal", &CheckResult::firstDifferingDecimal},
        Field{"estimateVerdict",
              [](const CheckResult& r) { return PartVerdictName(r.estimateVerdict); },
              "Each part's: \"\", \"correct\", \"differs\", \"not-a-number\", \"missing\", "
              "\"follows\"."},
        Field{"text", &CheckResult::line, "The estimate's verdict as a sentence."},
        Field{"errorVerdict", [](const CheckResult& r) { return PartVerdictName(r.errorVerdict); },
              "", kOmitEmpty},
        Field{"expectedError", &CheckResult::expectedError, "", kOmitEmpty},
        Field{"termVerdicts",
              [](const CheckResult& r) {
                  // Holds views and not copies, so the names that PartVerdictName gives must
                  // outlive this vector. They keep the order of termVerdicts, one name for each
                  // verdict, so a position in the list still identifies its term.
                  std::vector<std::string_view> names;
                  for (const PartVerdict verdict : r.termVerdicts)
                      names.push_back(PartVerdictName(verdict));
                  return names;
              },
              "", kOmitEmpty},
        Field{"errorText", &CheckResult::errorLine, "The error's verdict, if it was given.",
              kOmitEmpty},
        Field{"term", &CheckResult::termLine, "The first term that differs.", kOmitEmpty},
        Field{"nothing", &CheckResult::nothing, "Why no common slip gives the answer.", kOmitEmpty},
        Field{"notes", &CheckResult::notes, "What was given but not checked.", kOmitEmpty},
        Field{"slips", &CheckResult::slips, "The likely ones first."},
        PageOnly(Field{"markAt", [](const CheckResult& r) { return Utf16Offset(r.line, r.markAt); },
                       "Where the differing digit stands in the text (UTF-16 units), or null."}),
        PageOnly(Field{"markLength", &CheckResult::markLength}),
        PageOnly(
            Field{"errorMarkAt",
                  [](const CheckResult& r) { return Utf16Offset(r.errorLine, r.errorMarkAt); }}),
        PageOnly(Field{"errorMarkLength", &CheckResult::errorMarkLength}),
        PageOnly(Field{"possibleCaption",
                       [](const CheckResult& r) {
                           // Only the possible slips are counted, not the whole list: one likely
                           // and two possible slips give 2. count_if returns a signed difference,
                           // hence the cast to the size the caption takes.
                           return CheckPossibleCaption(static_cast<std::size_t>(
                               std::count_if(r.slips.begin(), r.slips.end(), [](const Slip& slip) {
                                   return slip.certainty == Certainty::Possible;
                               })));
                       },
                       "The fold of the possible slips: \"Could also be (2)\"."}),
        PageOnly(Field{"copyText", [](const CheckResult& r) { return CheckCopyText(r); }}),
        PageOnly(Field{"latex", [](const CheckResult& r) { return LatexTable(CheckTable(r)); }}),
        PageOnly(
            Field{"markdown", [](const CheckResult& r) { return MarkdownTable(CheckTable(r)); }}),
    };
};

template <> struct Record<CheckRow> {
    static constexpr std::string_view name = "CheckRow";
    static constexpr std::string_view doc = "A row of the exercise's window, for the terms a "
                                            "student gives.";
    static constexpr auto fields =
        std::tuple{Field{"row", &CheckRow::row}, Field{"x", &CheckRow::x}};
};

template <> struct Record<TableauResult> {
    static constexpr std::string_view name = "TableauResult";
    static constexpr std::string_view doc =
        "A student's Newton's table or Neville's tableau checked entry by entry.";
    // Only the notes carry kOmitEmpty here; the line, the verdict and the slips are listed without
    // it.
    static constexpr auto fields = std::tuple{
        Field{"line", &TableauResult::line, "The first entry that differs, or that all are right."},
        Field{"correct", &TableauResult::correct},
        Field{"slips", &TableauResult::slips, "What gives that entry's digits."},
        Field{"notes", &TableauResult::notes, "", kOmitEmpty},
    };
};

} // namespace kelmora::records
