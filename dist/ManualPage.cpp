// Writes the manual page: its text with the version filled in, and the game's keys where the
// line "@KEYS@" stands. Run by the build, so the page lists the keys the game has.
#include <fstream>
#include <iostream>
#include <string>

#include "access/KeyTable.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tavlo_manual_page CONFIGURED-PAGE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ofstream out(argv[2], std::ios::trunc);
    bool keysWritten = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "@KEYS@") {
            out << keyManual();
            keysWritten = true;
        } else {
            out << line << '\n';
        }
    }
    out.close();
    if (!in.eof() || !out || !keysWritten) {
        std::cerr << "tavlo_manual_page: cannot make " << argv[2] << " from " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
