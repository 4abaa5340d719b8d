// SPDX-License-Identifier: GPL-3.0-or-later
// What explaining a word by its parts costs: one analysis, and building the index it runs
// on, with the shipped Esperanto list and with 500,000 generated entries beside it (the
// German list of the same size plays no part in an Esperanto analysis). Words of every
// kind: derivations, a compound with a linking vowel, a listed word, one without analysis.

#include <benchmark/benchmark.h>

#include <clocale>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "esperanto_analysis.h"
#include "synthetic_dictionary.h"

namespace {

const char* const kWords[] = {"kuraĝulojn",        "ekprovas",      "malsanulejon",
                              "domoposedanto",     "ŝtelegiston",   "lernejo",
                              "malbonkvalitajn",   "dulingvulinoj", "Kontraŭmilitistaro",
                              "xyzzyqwertzuiopas", "hundo"};

std::vector<std::string> ShippedLines() {
    std::ifstream file(BRIVELO_RESOURCES_DIR "/esperanto.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The shipped list, or the shipped list and 500,000 generated entries.
const brivelo::WordList& List(bool large) {
    static const brivelo::WordList shipped(ShippedLines());
    static const brivelo::WordList big = [] {
        std::vector<std::string> lines =
            brivelo::bench::SyntheticLines(brivelo::bench::Language::Esperanto, 500'000, 1);
        const std::vector<std::string> own = ShippedLines();
        lines.insert(lines.end(), own.begin(), own.end());
        return brivelo::WordList(lines);
    }();
    return large ? big : shipped;
}

void Analysis(benchmark::State& state) {
    const brivelo::WordList& list = List(state.range(0) != 0);
    static const brivelo::EsperantoAnalysis shipped(List(false));
    static const brivelo::EsperantoAnalysis big(List(true));
    const brivelo::EsperantoAnalysis& analysis = state.range(0) != 0 ? big : shipped;
    const std::string word = kWords[state.range(1)];
    state.SetLabel(word);
    for (auto _ : state) benchmark::DoNotOptimize(analysis.Of(word));
    state.counters["entries"] = static_cast<double>(list.Count());
}
BENCHMARK(Analysis)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, std::size(kWords) - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

// Once, on the first Enter after the lists are loaded.
void BuildIndex(benchmark::State& state) {
    const brivelo::WordList& list = List(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(brivelo::EsperantoAnalysis(list));
    state.counters["entries"] = static_cast<double>(list.Count());
}
BENCHMARK(BuildIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
