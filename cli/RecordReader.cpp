#include "cli/RecordReader.h"

namespace kelmora::cli {

RecordReader::Read RecordReader::Next(std::string& record, bool skipRest) {
    record.clear();
    first_ = line_;
    std::streambuf* buffer = in_.rdbuf();
    if (!in_.good() || buffer == nullptr) {
        in_.setstate(std::ios::failbit);
        return Read::End;
    }
    constexpr int eof = std::char_traits<char>::eof();
    bool any = false, tooLong = false, quoted = false;
    try {
        for (;;) {
            const int c = buffer->sbumpc();
            if (c == eof) {
                in_.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
                break;
            }
            any = true;
            if (c == 0) {
                in_.setstate(std::ios::failbit);
                return Read::NotText;
            }
            if (c == '"')
                quoted = !quoted; // a doubled quote toggles twice: the state is the same
            bool crlf = false;
            if (c == '\r' && buffer->sgetc() == '\n') {
                buffer->sbumpc();
                crlf = true;
            }
            if (c == '\r' || c == '\n') {
                if (ending_ == Ending::Unknown && !quoted)
                    ending_ = crlf ? Ending::CrLf : c == '\r' ? Ending::Cr : Ending::Lf;
                // LF and CRLF end a line, and a record anywhere outside quotes; a CR alone only
                // in a file whose line end it is (elsewhere it is a character of its field).
                const bool lineEnd = c == '\n' || crlf || ending_ == Ending::Cr;
                line_ += lineEnd;
                if (!quoted && lineEnd)
                    return tooLong ? Read::TooLong : Read::Record;
            }
            if (record.size() + (crlf ? 2 : 1) > limit_) {
                tooLong = true;
                if (!skipRest)
                    return Read::TooLong;
                continue;
            }
            record.push_back(static_cast<char>(c));
            if (crlf)
                record.push_back('\n');
        }
    } catch (...) {
        in_.setstate(std::ios::badbit); // the read failed; errno says why
        return Read::End;
    }
    if (!any)
        return Read::End;
    return tooLong ? Read::TooLong : Read::Record;
}

} // namespace kelmora::cli
