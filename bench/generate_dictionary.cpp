// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a pair of large, realistic dictionary files for measuring.
//
//   generate-dictionary --entries N [--order random|sorted] [--seed S] OUTDIR
//
// OUTDIR/esperanto.txt and OUTDIR/deutsch.txt get N lines each; "sorted" puts them in
// the dictionary order of the current locale (set it with LC_ALL).

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "synthetic_dictionary.h"

namespace {

int Usage() {
    std::cerr
        << "usage: generate-dictionary --entries N [--order random|sorted] [--seed S] OUTDIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::size_t entries = 0;
    bool sorted = false;
    std::uint32_t seed = 1;
    std::string outdir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--entries" && hasValue) {
            entries = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--order" && hasValue) {
            const std::string_view order = argv[++i];
            if (order != "random" && order != "sorted") return Usage();
            sorted = order == "sorted";
        } else if (arg == "--seed" && hasValue) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (outdir.empty() && !arg.starts_with("-")) {
            outdir = arg;
        } else {
            return Usage();
        }
    }
    if (entries == 0 || outdir.empty()) return Usage();

    std::filesystem::create_directories(outdir);
    using brivelo::bench::Language;
    for (const auto& [name, language] : {std::pair{"esperanto.txt", Language::Esperanto},
                                         std::pair{"deutsch.txt", Language::Deutsch}}) {
        auto lines = brivelo::bench::SyntheticLines(language, entries, seed);
        if (sorted) lines = brivelo::bench::InDictionaryOrder(lines);
        std::ofstream out(std::filesystem::path(outdir) / name, std::ios::binary);
        out << brivelo::bench::JoinLines(lines);
        if (!out) {
            std::cerr << "generate-dictionary: cannot write " << outdir << "/" << name << "\n";
            return 1;
        }
    }
    return 0;
}
