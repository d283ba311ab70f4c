#pragma once

#include "check/Check.h"

#include <string>
#include <utility>
#include <vector>

namespace kelmora {

// The slips that give an answer's digits, each worked again by the very calls Calculate and the
// working make, with its certainty: the likely ones first, each group likeliest first; readings
// weaker than possible left out. Every single slip is tried, then pairs from two families when
// no single slip gives the answer. `expected`: Kelmora's estimate as its view shows it.
std::vector<Slip> FindSlips(const ReadExercise& read, const WrittenNumber& yours,
                            const Outcome& kelmoras, const std::string& expected, int tolerance,
                            int threads);

// What each single slip gives for the exercise, worked forward by the same recomputations: its
// kind and its value, in the search's order. `form`: an answer's written form (its decimals),
// as the slips that depend on it (the final chopping) take it.
std::vector<std::pair<std::string, Decimal>> SlipValues(const ReadExercise& read,
                                                        const WrittenNumber& form,
                                                        const Outcome& kelmoras,
                                                        const std::string& expected);

} // namespace kelmora
