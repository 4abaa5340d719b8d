// SPDX-License-Identifier: GPL-3.0-or-later
// What explaining a German compound costs: one analysis, with the shipped German list and
// with 500,000 generated German entries besides it (the Esperanto list plays no part), the
// German stemmer giving the last member's base form. Texts of every kind: compounds of two
// and three members, with linking elements, a verb stem and an inflected last member, an
// adjective, a very long word, a headword (one member) and words that split into nothing.

#include <benchmark/benchmark.h>

#include <clocale>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_forms.h"
#include "dictionary_order.h"
#include "german_compounds.h"
#include "synthetic_dictionary.h"
#include "word_list_sort.h"

namespace {

const char* const kTexts[] = {
    "Manteltaschen", "Haustürschlüssel",      "Kindergartenplatz",
    "Schreibtisch",  "Geburtstagsbrief",      "Frühlingszwiebeln",
    "himmelblau",    "Gespenstergeschichten", "Donaudampfschifffahrtsgesellschaftskapitän",
    "Bahnhof",       "Quatschwortxyz",        "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};

std::vector<std::string> ShippedLines() {
    std::ifstream file(BRIVELO_RESOURCES_DIR "/deutsch.txt", std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " BRIVELO_RESOURCES_DIR "/deutsch.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

brivelo::WordList Sorted(const std::vector<std::string>& lines) {
    brivelo::WordList list(lines);
    brivelo::SortWordList(list);
    return list;
}

const brivelo::WordList& List(bool synthetic) {
    static const brivelo::WordList shipped = Sorted(ShippedLines());
    if (!synthetic) return shipped;
    static const brivelo::WordList large = [] {
        std::vector<std::string> lines =
            brivelo::bench::SyntheticLines(brivelo::bench::Language::Deutsch, 500'000, 1);
        const std::vector<std::string> real = ShippedLines();
        lines.insert(lines.end(), real.begin(), real.end());
        return Sorted(lines);
    }();
    return large;
}

void GermanCompound(benchmark::State& state) {
    if (std::setlocale(LC_CTYPE, "de_DE.UTF-8") == nullptr ||
        std::setlocale(LC_COLLATE, "de_DE.UTF-8") == nullptr) {
        state.SkipWithError("locale not installed: de_DE.UTF-8");
        return;
    }
    const brivelo::WordList& list = List(state.range(1) != 0);
    static const brivelo::BaseForms forms;
    const brivelo::GermanCompounds compounds(list, [&list](std::string_view text) {
        const std::optional<brivelo::BaseForm> form = forms.German(list, text);
        return form ? std::optional<std::string>(form->headword) : std::nullopt;
    });
    const std::string text = kTexts[state.range(0)];
    const std::optional<brivelo::WordAnalysis> once = compounds.Of(text);
    std::string label = text + (once ? " -> " + once->landing : " (none)");
    if (!forms.GermanAvailable()) label += " (without the German stemmer)";
    state.SetLabel(label);
    for (auto _ : state) benchmark::DoNotOptimize(compounds.Of(text));
    state.counters["entries"] = static_cast<double>(list.Count());
}
BENCHMARK(GermanCompound)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kTexts) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
