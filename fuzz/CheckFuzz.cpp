// A class file of random bytes checked as kelmora-calc --check checks it: its header, then each
// line against the start-up table with counts and a rule the first bytes choose. No input may
// crash the check or give a verdict outside its documented forms.
#include "check/Check.h"
#include "cli/ClassCheck.h"
#include "cli/Options.h"
#include "cli/QuotedFields.h"
#include "core/CalcState.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace kelmora;

namespace {

void Expect(bool holds) {
    if (!holds)
        std::abort();
}

bool StartsWith(const std::string& text, std::string_view start) {
    return text.rfind(start, 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    Exercise exercise;
    for (std::int32_t k = 0; k < SampleCapacity; ++k) {
        const DefaultSampleTexts texts = DefaultSampleTextsAt(k, '.');
        exercise.xs.push_back(texts.x);
        exercise.ys.push_back(texts.y);
    }
    exercise.samples = 3 + data[0] % 15;
    exercise.points = 2 + data[1] % (exercise.samples - 2);
    const char* rules[] = {"exact", "round:4", "chop:3", "decimals:6", "decimals-chop:0"};
    exercise.rule = *ParseArithmeticRule(rules[data[2] % 5]);
    // The decimals asked: none now and then, else 1 to 12.
    exercise.decimals = data[2] / 5 % 13;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size() && lines.size() < 8;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Each line also as a bare answer: estimate, error and terms in its fields.
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = cli::SplitQuotedFields(line, 20);
        Answer answer{fields.empty() ? std::string() : fields[0],
                      fields.size() > 1 ? fields[1] : std::string(),
                      fields.size() > 2 ? std::vector(fields.begin() + 2, fields.end())
                                        : std::vector<std::string>{},
                      (data[1] & 0x80) != 0};
        const CheckResult r = CheckAnswer(exercise, answer, data[0] % 3);
        const std::string_view verdict = VerdictName(r.verdict);
        Expect(verdict == "correct" || verdict == "differs" || verdict == "not-a-number" ||
               verdict == "stopped" || verdict == "missing");
        // The whole answer is correct only when every part given is.
        if (r.verdict == CheckResult::Verdict::Correct) {
            Expect(r.estimateVerdict == PartVerdict::Correct);
            Expect(r.errorVerdict == PartVerdict::Correct ||
                   r.errorVerdict == PartVerdict::NotGiven);
            for (const PartVerdict term : r.termVerdicts)
                Expect(term == PartVerdict::Correct || term == PartVerdict::NotGiven);
        }
        // The likely slips before the possible ones, each sentence saying which it is.
        bool possibleSeen = false;
        for (const Slip& slip : r.slips) {
            const bool error = StartsWith(slip.kind, "error-") || slip.kind == "sine-radians";
            if (!error && slip.certainty == Certainty::Possible)
                possibleSeen = true;
            Expect(error || !possibleSeen || slip.certainty == Certainty::Possible);
            Expect(
                StartsWith(slip.text, slip.certainty == Certainty::Likely ? "You " : "Perhaps "));
        }
        Expect(StartsWith(r.line, "Estimate: ") || StartsWith(r.line, "Kelmora"));
        Expect(r.slips.size() < 600);
        Expect(r.markAt == std::string::npos || r.markAt + r.markLength <= r.line.size());
        if (r.estimateVerdict == PartVerdict::Correct)
            for (const Slip& slip : r.slips)
                Expect(StartsWith(slip.kind, "error-") || slip.kind == "sine-radians");
    }
    try {
        const cli::ClassColumns columns =
            cli::ReadClassHeader(cli::SplitQuotedFields(lines.front(), 64));
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const cli::CheckedAnswer a =
                cli::CheckLine(columns, cli::SplitQuotedFields(lines[i], 64), exercise, 0, i + 1);
            Expect(a.result.has_value() != !a.message.empty());
        }
    } catch (const cli::UsageError&) {
        // a header without angle or estimate
    }
    return 0;
}
