#pragma once

// A class's checked answers written in the format asked for, as they come: each answer's line
// (text, tsv, json) or the document's row, the class in brief after the text's rows, or with
// --summary the class's counts alone.
#include "cli/ClassCheck.h"
#include "cli/ClassSummary.h"
#include "cli/Options.h"
#include "core/TableFormats.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace kelmora::cli {

class ClassWriter {
public:
    ClassWriter(std::ostream& out, const Options& options, char mark, const ClassColumns& columns);

    void Begin();
    // Counted in the summary; written unless the summary alone is asked.
    void Write(const CheckedAnswer& answer);
    void End();

    const ClassSummary& Summary() const { return summary_; }
    std::size_t Correct() const { return correct_; }
    std::size_t Checked() const { return checked_; }

    // The documents' table: the file's other columns, then angle, estimate, expected, verdict
    // and what explains the verdict best.
    static std::vector<std::string> TableColumns(const ClassColumns& columns);
    static std::vector<std::string> TableRow(const CheckedAnswer& answer,
                                             const ClassColumns& columns, char mark);

private:
    void WriteLine(const CheckedAnswer& answer);
    void WriteSummary();
    void WriteBrief();
    void WriteFields(const std::vector<std::string>& fields, const char* between);

    std::ostream& out_;
    Format format_;
    bool summaryAlone_;
    char mark_;
    const ClassColumns& columns_;
    ClassSummary summary_;
    bool first_ = true;
    std::size_t correct_ = 0, checked_ = 0;
    TextTable table_; // the documents: the whole class, at the end
};

} // namespace kelmora::cli
