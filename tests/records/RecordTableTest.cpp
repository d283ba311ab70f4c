// A record described by its field table reaches the page's tape, kelmora-calc's json and the
// page's declarations from that table alone: one line adds a field to all three.
#include "cli/JsonRecord.h"
#include "pagecore/Tape.h"
#include "records/CheckRecords.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Tests fill this by position, so the order of the members matters to them. It is separate from
// the output order, which the field table sets.
struct Mark {
    std::string student;
    int score = 0;
    std::vector<std::string> notes;
    std::string hint; // for the page's view only
};

} // namespace

// A specialisation cannot be placed in the unnamed namespace, which is why that is closed before
// it and reopened after. The order of the entries is the order of output. An entry reads a member
// through its pointer or computes a value from the record, as passed does; kOmitEmpty and PageOnly
// affect the json, while the tape still carries both fields.
template <> struct kelmora::records::Record<Mark> {
    static constexpr std::string_view name = "Mark";
    static constexpr std::string_view doc = "A student's mark.";
    static constexpr auto fields = std::tuple{
        Field{"student", &Mark::student},
        Field{"score", &Mark::score, "Out of ten."},
        Field{"notes", &Mark::notes, "", kOmitEmpty},
        PageOnly(Field{"hint", &Mark::hint}),
        // The one line that adds a field everywhere:
        Field{"passed", [](const Mark& mark) { return mark.score >= 5; }},
    };
};

namespace {

using namespace kelmora;

// Copies the written range into a vector so that two tapes can be compared by content.
std::vector<std::uint8_t> Bytes(const web::TapeWriter& tape) {
    return {tape.Data(), tape.Data() + tape.Size()};
}

TEST(RecordTable, one_line_adds_a_field_to_the_tape_the_json_and_the_declarations) {
    const Mark mark{"Ada", 7, {}, "well done"};

    // The expected tape is written by hand, field by field, with the same writer, so this checks
    // names, order and values rather than the byte encoding. The empty notes are still present.
    web::TapeWriter tape, expected;
    tape.Value(mark);
    expected.BeginRecord();
    expected.Field("student", std::string("Ada"));
    expected.Field("score", 7);
    expected.Field("notes", std::vector<std::string>{});
    expected.Field("hint", std::string("well done"));
    expected.Field("passed", true);
    expected.End();
    EXPECT_EQ(Bytes(tape), Bytes(expected));

    std::ostringstream json;
    cli::WriteJsonValue(json, mark);
    // hint and the empty notes are missing here; 7 is at least 5, so passed is true.
    EXPECT_EQ(json.str(), R"({"student": "Ada", "score": 7, "passed": true})");
    // Empties the stream, or the second record would be appended to the first.
    json.str("");
    cli::WriteJsonValue(json, Mark{"Bo", 3, {"late", "no working"}, ""});
    EXPECT_EQ(json.str(),
              R"({"student": "Bo", "score": 3, "notes": ["late", "no working"], "passed": false})");

    // A field without a doc text gets no comment line of its own.
    EXPECT_EQ(records::TypeScriptInterface<Mark>(), "/** A student's mark. */\n"
                                                    "export interface Mark {\n"
                                                    "  student: string;\n"
                                                    "  /** Out of ten. */\n"
                                                    "  score: number;\n"
                                                    "  notes: string[];\n"
                                                    "  hint: string;\n"
                                                    "  passed: boolean;\n"
                                                    "}\n");
}

TEST(RecordTable, a_check_crosses_under_the_same_names_to_the_page_and_the_command_line) {
    CheckResult result;
    result.verdict = CheckResult::Verdict::Differs;
    result.estimateVerdict = PartVerdict::Differs;
    result.line = "Estimate: differs from the 3rd decimal: yours 0.503, Kelmora's 0.502095";
    // Set on purpose, so that its absence from the json below is not merely an empty value being
    // left out.
    result.markAt = 48;
    result.slips.push_back({"window", "You took rows 1 to 3", "0.503", Certainty::Possible});
    const std::string declared = records::TypeScriptInterface<CheckResult>();
    std::ostringstream json;
    cli::WriteJsonFields(json, result);
    // The two leading spaces, or the opening quote in json, tie the match to the start of a name.
    for (const std::string name : {"verdict", "estimateVerdict", "text", "slips"}) {
        EXPECT_NE(declared.find("  " + name + ": "), std::string::npos) << name;
        EXPECT_NE(json.str().find("\"" + name + "\": "), std::string::npos) << name;
    }
    // What only a view draws stays out of the command line's json; empty parts too.
    EXPECT_NE(declared.find("  markAt: number | null;"), std::string::npos);
    // markAt has a value and is still left out, whereas errorText was not filled in by this test.
    EXPECT_EQ(json.str().find("markAt"), std::string::npos);
    EXPECT_EQ(json.str().find("errorText"), std::string::npos);
    EXPECT_NE(json.str().find(R"("certainty": "possible")"), std::string::npos);
}

} // namespace
