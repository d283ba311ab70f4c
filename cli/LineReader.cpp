/*
 * Reads a line straight from the stream buffer, looking at each byte before consuming it, and sets
 * the stream's state bits itself, since the buffer does not.
 */
#include "cli/LineReader.h"

namespace kelmora::cli {

LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit, bool skipRest) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!in.good() || buffer == nullptr) {
        in.setstate(std::ios::failbit);
        return LineRead::End;
    }
    bool any = false;
    bool tooLong = false;
    try {
        for (int c = buffer->sgetc();; c = buffer->snextc()) {
            if (c == std::char_traits<char>::eof()) {
                // A last line without LF sets only eofbit and is still returned; the next call
                // then finds the stream not good and returns End.
                in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
                break;
            }
            any = true;
            if (c == '\n') {
                buffer->sbumpc();
                break;
            }
            if (line.size() < limit) {
                line.push_back(static_cast<char>(c));
            } else {
                // Only a byte past the limit counts: with limit 3, "abc" and its LF is a Line,
                // "abcd" is TooLong.
                tooLong = true;
                if (!skipRest)
                    break;
            }
        }
    } catch (...) {
        in.setstate(std::ios::badbit); // the read failed; errno says why
        return LineRead::End;
    }
    if (!any)
        return LineRead::End;
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

} // namespace kelmora::cli
