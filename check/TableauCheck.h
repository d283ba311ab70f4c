#pragma once

// A student's table in Newton's or Neville's form checked entry by entry against Kelmora's, over
// the window Calculate takes and in the exercise's arithmetic: each entry compared to the
// decimals it gives (or asks), the first that differs, and the slips that give its digits, each
// with the check's certainty: the wrong pair of x's in its denominator (above all the pair of
// an entry beside it), its sign flipped, an entry beside it copied, or, under a rule, the entry
// worked from the exact values.
#include "check/Check.h"
#include "forms/Tableau.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelmora {

// An entry as a student gives it: its order (1 and up) and the window's row it starts from (0
// for the window's first), and its text.
struct TableauEntry {
    std::int32_t order = 1, from = 0;
    std::string text;
};

struct TableauResult {
    std::vector<PartVerdict> verdicts; // one an entry given, in the order given
    // The first entry that differs, in the table's order (by order, then by row): "f[x1..x3]:
    // differs from the 4th decimal: yours 0.000150, Kelmora's -0.000149 (-0.000149)"; or
    // "Table: every entry given is correct" ; or why Kelmora's table stops.
    std::string line;
    std::optional<TableauEntry> firstDiffering;
    std::vector<Slip> slips;        // what gives that entry's digits, the likely ones first
    std::vector<std::string> notes; // entries outside the window's table: not checked
    bool correct = true;            // every entry given is correct
};

// Each entry to the decimals the exercise asks (0: as each is written), within `tolerance`
// units of its last decimal.
TableauResult CheckTableau(const Exercise& exercise, FormKind kind,
                           const std::vector<TableauEntry>& entries, int tolerance = 0);

} // namespace kelmora
