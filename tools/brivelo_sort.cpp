// SPDX-License-Identifier: GPL-3.0-or-later
// brivelo-sort: prints the lines of a dictionary file in the dictionary order of the
// current locale, one per line (LF), as the program would hold them after loading.
//
//   brivelo-sort FILE
//
// Handy for keeping a dictionary file in order, so that start-up takes its fast path.

#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "dictionary_files.h"
#include "word_list_sort.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    if (argc != 2) {
        std::cerr << "usage: brivelo-sort FILE\n";
        return 2;
    }
    try {
        brivelo::WordList list = brivelo::LoadWordList(argv[1]);
        brivelo::SortWordList(list);
        std::ios::sync_with_stdio(false);
        for (std::int32_t i = 0; i < list.Count(); ++i) std::cout << list.EntryUnchecked(i) << '\n';
    } catch (const std::exception& error) {  // a file that cannot be opened, or memory run out
        std::cerr << error.what() << '\n';
        return 1;
    }
    return std::cout.good() ? 0 : 1;
}
