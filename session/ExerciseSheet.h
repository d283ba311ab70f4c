#pragma once

#include "forms/FormTexts.h"

#include "check/Exercise.h"
#include "core/Decimal.h"
#include "core/WorkingTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

// The numbers of an exercise sheet, the same from a seed on every platform: SplitMix64 (the
// state advanced by 0x9E3779B97F4A7C15, then mixed by two multiplications and three shifts), a
// whole number below n taken as the output modulo n. Each variant takes, in this order, its
// samples count, its points count and its angle.
class SheetNumbers {
public:
    explicit SheetNumbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number from `least` to `most`, both included.
    std::int64_t Between(std::int64_t least, std::int64_t most);

private:
    std::uint64_t state_;
};

struct CountRange {
    std::int32_t least = 0, most = 0;
};

// What a teacher chooses for a sheet.
struct SheetChoices {
    std::uint64_t seed = 1;
    std::int32_t count = 30;
    CountRange samples{5, 5};
    CountRange points{3, 3};
    // The angles, in degrees; none: within each variant's rows in use (0 to 20 x (samples - 1)).
    std::optional<CountRange> angles;
    std::int32_t angleDecimals = 0;
    ArithmeticRule rule;
    std::string ruleText = "exact"; // as the command line spells it
    bool askError = false;
    FormKind form = FormKind::Lagrange; // the form the estimate is asked in
};

// One variant of the sheet: its id ("1" to the count), its angle as a text with the decimals
// chosen, its counts and its rule as spelled.
struct SheetVariant {
    std::string id, angle;
    std::int32_t samples = 0, points = 0;
    std::string arithmetic;
    FormKind form = FormKind::Lagrange;
};

std::vector<SheetVariant> MakeSheet(const SheetChoices& choices);

// Kelmora's answers to a variant, by the window's own Calculate over the start-up table: the
// estimate as its field shows it (under a rule, the rule's estimate), the error as the check
// compares it, and the working with its bound (or ledger) when asked; `stop` when a fault ended
// the calculation.
struct SheetAnswer {
    std::string estimate, error, stop;
    std::string sine; // as its field shows it
    std::optional<WorkingTexts> working;
    std::optional<FormTexts> form; // the working in the sheet's form, when it asks one
};

SheetAnswer AnswerVariant(const SheetVariant& variant, bool withWorking, char mark = '.');

// What a variant asks be worked: "Estimate sin 54.4° by Lagrange interpolation with 2 points
// from the first 7 rows of the table", `table` after it (the rows' values, where they are
// given there), then the arithmetic where the variant has a rule.
std::string VariantTask(const SheetVariant& variant, std::string_view table = {});

// What a variant asks, in a sentence: "Estimate sin 54.4° by Lagrange interpolation with 2
// points from the first 7 rows of the table; give 4 decimals and the error x 100 in %."
// `decimals` 0: as the window shows them.
std::string VariantInstruction(const SheetVariant& variant, int decimals, bool askError);

// The variant as an exercise to check answers against (with "." for its decimal mark), asking
// `decimals` (0: as each answer gives them).
Exercise VariantExercise(const SheetVariant& variant, int decimals);

} // namespace kelmora
