// Writes kelmora-calc's manual page: the template's text, its options from the option table.
#include "cli/OptionTable.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: kelmora-calc-manpage TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string page = text.str();
    const std::string mark = "@OPTIONS@\n";
    const std::size_t at = page.find(mark);
    // Refuses a template that could not be opened as well as one without the mark, for which
    // replace would throw on npos.
    if (!in || at == std::string::npos) {
        std::cerr << "kelmora-calc-manpage: " << argv[1] << " has no " << mark;
        return 1;
    }
    // The mark's own newline goes too, since the inserted text ends in one.
    page.replace(at, mark.size(), kelmora::cli::OptionsManual());
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    // Flushing first lets a failed open or write reach the exit status.
    return out.flush() ? 0 : 1;
}
