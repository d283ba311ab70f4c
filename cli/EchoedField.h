#pragma once

#include <string>
#include <string_view>

namespace kelmora::cli {

// A text from the input (an angle, a table cell in a message) as the text and TSV formats write
// it, so that it stays one field on one line and a spreadsheet never takes it for a formula:
// - tab, CR, LF, every other control character, DEL, NEL, the line and paragraph separators
//   and the bidirectional controls become U+FFFD ("�"), as the window's cells show them
//   (IsShownAsPlaceholder);
// - a text that begins with "=", "+", "-" or "@" and is not a number gets an apostrophe before
//   it, which spreadsheets read as "this is text" ("-30" stays as it is);
// - in TSV, a text that begins with a quote is written in quotes, its quotes doubled, so that a
//   spreadsheet reads it back as it was instead of joining it with the lines after it.
std::string EchoedField(std::string_view text, char mark, bool tsv);

// Whether the window reads the text as a number with this mark, without an error.
bool IsNumber(std::string_view text, char mark);

} // namespace kelmora::cli
