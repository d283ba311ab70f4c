#pragma once

// The slip catalogue: every kind of slip the check names, by its stable name (in the views, the
// command line's tsv and json, a class's summary), what it is, and which part of an answer it
// explains. Two slips at once are named "window+arithmetic", and weighed as one family, "pairs".
#include <string_view>

namespace kelmora::slips {

inline constexpr char FinalChopped[] = "final-chopped";
inline constexpr char SineItself[] = "sine-itself";
inline constexpr char TableValue[] = "table-value";
inline constexpr char Angle[] = "angle";
inline constexpr char Window[] = "window";
inline constexpr char Points[] = "points";
inline constexpr char Samples[] = "samples";
inline constexpr char Arithmetic[] = "arithmetic";
inline constexpr char TableDecimals[] = "table-decimals";
inline constexpr char ExactSine[] = "exact-sine";
inline constexpr char TermSign[] = "term-sign";
inline constexpr char TermMissing[] = "term-missing";
inline constexpr char Form[] = "form";
inline constexpr char Denominator[] = "denominator";
inline constexpr char EntrySign[] = "entry-sign";
inline constexpr char EntryCopied[] = "entry-copied";
inline constexpr char ExactValues[] = "exact-values";
inline constexpr char ErrorSign[] = "error-sign";
inline constexpr char ErrorRelative[] = "error-relative";
inline constexpr char ErrorNotScaled[] = "error-not-scaled";
inline constexpr char SineRadians[] = "sine-radians";
// The family of every two slips at once.
inline constexpr char Pairs[] = "pairs";

enum class Part { Estimate, Error, Table };

struct SlipKind {
    std::string_view name;
    Part part;
    std::string_view what; // for the manual: "the right estimate chopped, not rounded, ..."
};

inline constexpr SlipKind Catalogue[] = {
    {FinalChopped, Part::Estimate,
     "the right estimate chopped, not rounded, to the answer's decimals"},
    {SineItself, Part::Estimate, "the sine of x itself"},
    {TableValue, Part::Estimate, "a y of the table"},
    {Angle, Part::Estimate,
     "the right working at another angle: its digits swapped, or in radians"},
    {Window, Part::Estimate, "another run of the same number of rows"},
    {Points, Part::Estimate, "another points count"},
    {Samples, Part::Estimate, "another samples count"},
    {Arithmetic, Part::Estimate, "another rule"},
    {TableDecimals, Part::Estimate, "the table's y values taken to 5, 4 or 3 decimals"},
    {ExactSine, Part::Estimate, "the exact sines in place of the table's"},
    {TermSign, Part::Estimate, "one term's sign flipped"},
    {TermMissing, Part::Estimate, "one term left out"},
    {Form, Part::Estimate,
     "Newton's or Neville's form of the polynomial, which rounds at other steps under a rule"},
    {Denominator, Part::Table,
     "a table's entry divided by the wrong pair of x's, above all an entry's beside it"},
    {EntrySign, Part::Table, "a table's entry with its sign flipped"},
    {EntryCopied, Part::Table, "a table's entry copied from one beside it"},
    {ExactValues, Part::Table,
     "a table's entry worked from the exact values where the rule rounds"},
    {ErrorSign, Part::Error, "sine - estimate"},
    {ErrorRelative, Part::Error, "divided by the sine"},
    {ErrorNotScaled, Part::Error, "not times 100"},
    {SineRadians, Part::Error, "the sine of x in radians"},
};

} // namespace kelmora::slips
