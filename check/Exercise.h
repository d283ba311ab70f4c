#pragma once

#include "core/CalcState.h"
#include "core/Decimal.h"
#include "forms/Tableau.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelmora {

// An exercise as the window holds it: the table's rows as the grid holds their texts, the counts,
// the angle as its field holds it, and the side views' arithmetic rule.
struct Exercise {
    std::vector<std::string> xs, ys; // every row of the table, from row 0
    std::int32_t samples = 5;
    std::int32_t points = 3;
    std::string angle;
    ArithmeticRule rule;
    char mark = '.';
    int decimals = 0; // the decimals the exercise asks its answers to; 0: as each is written
    // The form the exercise asks the estimate in: Lagrange's, as Calculate, or Newton's or
    // Neville's over the same window (which round at other steps under a rule).
    FormKind form = FormKind::Lagrange;
};

// The most decimals an exercise asks.
inline constexpr int MostAskedDecimals = 12;

// How a table's y values are taken: as they stand, to fewer decimals, or as the exact sines of
// their x.
struct TableReading {
    enum class Kind { AsItStands, Decimals, ExactSine };
    Kind kind = Kind::AsItStands;
    int decimals = 0; // for Decimals
    friend bool operator==(const TableReading&, const TableReading&) = default;
};

// One way to work the exercise: a run of `points` rows from `first`, an arithmetic rule and a
// reading of the table.
struct Variant {
    std::int32_t first = 0;
    std::int32_t points = 0;
    ArithmeticRule rule;
    TableReading table;
    FormKind form = FormKind::Lagrange;
    friend bool operator==(const Variant&, const Variant&) = default;
};

// What one way gives: the estimate and each term (exact values: the extended format's doubles
// or the rule's decimals), or the message of the fault that stopped it.
struct Outcome {
    std::optional<Decimal> estimate;
    std::vector<Decimal> terms;     // the terms the loop reached
    std::vector<double> termValues; // the same in the extended format, to the double
    std::string stop;
};

// The exercise read as Calculate reads it: the rows in use and the angle (a text that is not a
// number read as 0, as the window does). A row in use that is not a number throws an Error
// naming it as the grid does: "row 1, y value: 'abc' is not a valid floating point value".
class ReadExercise {
public:
    explicit ReadExercise(const Exercise& exercise);

    const Exercise& exercise() const { return exercise_; }
    double angle() const { return angle_; }
    // Rows read so far: the rows in use, and the ones after them that are numbers.
    std::int32_t rowsRead() const { return rowsRead_; }
    const SampleArray& xs() const { return xs_; }
    const SampleArray& ys() const { return ys_; }
    // The way Calculate works it, and the first row its window takes with `points` over the
    // first `samples` rows.
    Variant Right() const;
    std::int32_t WindowStart(std::int32_t points, std::int32_t samples) const;

    // The estimate and the terms one way gives: by the very calls Calculate (the extended format)
    // and the working under a rule (the rule's decimals) make, over the variant's rows alone.
    Outcome Work(const Variant& variant) const;
    // The window's y values as the variant's reading and rule hold them, one text a row: two
    // variants of the same rows and rule that hold the same values give the same outcome.
    std::vector<std::string> HeldValues(const Variant& variant) const;

private:
    Exercise exercise_;
    std::string angleText_; // as read: "0" for one that is not a number
    double angle_ = 0;
    SampleArray xs_{}, ys_{};
    std::int32_t rowsRead_ = 0;
};

} // namespace kelmora
