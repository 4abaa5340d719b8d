// SPDX-License-Identifier: GPL-3.0-or-later
// What a corrected look-up costs: Enter on a text that neither list has, through the whole
// look-up (base forms of the text and of each candidate, the German stemmer loaded, then
// the near-miss index), with the shipped lists and with two generated lists of 500,000
// entries each; and the building of the near-miss index, which the first correction pays.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corrections.h"
#include "dictionary_order.h"
#include "lookup.h"
#include "synthetic_dictionary.h"

namespace {

using brivelo::bench::Language;

// The headwords the texts below are meant as, among the generated ones.
const char* const kEsperantoWords[] = {"cxambro ;Zimmer", "hundo ;Hund", "sxangxigxo ;Änderung",
                                       "auxto ;Auto"};
const char* const kGermanWords[] = {"München ;Munkeno", "Wörterbuch ;vortaro", "Straße ;strato",
                                    "Schlüssel ;sxlosilo"};

// Notations, spellings, slips, and texts that nothing corrects: every step tried in vain.
const char* const kTexts[] = {"chambro",   "cambro",    "sangigo",    "Muenchen",
                              "Strasse",   "Wörterbch", "Schlusel",   "hundp",
                              "Quatschen", "xyzzyq",    "plibonigho", "Haustürschlüsselbund"};

bool UseGermanLocale(benchmark::State& state) {
    if (std::setlocale(LC_CTYPE, "de_DE.UTF-8") != nullptr &&
        std::setlocale(LC_COLLATE, "de_DE.UTF-8") != nullptr)
        return true;
    state.SkipWithError("locale not installed: de_DE.UTF-8");
    return false;
}

// A loaded look-up per size (0: the shipped lists), its corrections already built.
brivelo::Lookup& LookupOf(std::size_t entries) {
    static std::map<std::size_t, std::unique_ptr<brivelo::Lookup>> cache;
    std::unique_ptr<brivelo::Lookup>& lookup = cache[entries];
    if (lookup) return *lookup;
    lookup = std::make_unique<brivelo::Lookup>();
    if (entries == 0) {
        lookup->Words().Load(BRIVELO_RESOURCES_DIR "/deutsch.txt",
                             BRIVELO_RESOURCES_DIR "/esperanto.txt");
    } else {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() /
            ("brivelo-corrections-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        auto write = [&dir, entries](const char* name, Language language, const auto& extra) {
            std::vector<std::string> lines =
                brivelo::bench::SyntheticLines(language, entries / 2, 1);
            lines.insert(lines.end(), std::begin(extra), std::end(extra));
            std::ofstream(dir / name, std::ios::binary) << brivelo::bench::JoinLines(lines);
            return (dir / name).string();
        };
        const std::string deutsch = write("deutsch.txt", Language::Deutsch, kGermanWords);
        const std::string esperanto = write("esperanto.txt", Language::Esperanto, kEsperantoWords);
        lookup->Words().Load(deutsch, esperanto);
        std::filesystem::remove_all(dir);
    }
    lookup->EnterSearch("xyzzyq");  // builds the index and loads the stemmer
    return *lookup;
}

void CorrectedLookUp(benchmark::State& state) {
    if (!UseGermanLocale(state)) return;
    brivelo::Lookup& lookup = LookupOf(static_cast<std::size_t>(state.range(1)));
    const std::string text = kTexts[state.range(0)];
    brivelo::EnterOutcome outcome;
    for (auto _ : state) {
        outcome = lookup.EnterSearch(text);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(text + " -> " + (outcome.note.empty() ? "(headword)" : outcome.note) +
                   (lookup.Forms().GermanAvailable() ? "" : " (without the German stemmer)"));
    const brivelo::Dictionary& words = lookup.Words();
    state.counters["entries"] = static_cast<double>(words.CountEspa() + words.CountDeut());
}
BENCHMARK(CorrectedLookUp)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kTexts) - 1, 1), {0, 1'000'000}})
    ->Unit(benchmark::kMicrosecond);

// The near misses alone, without the candidates' base forms.
void NearMissesOnly(benchmark::State& state) {
    if (!UseGermanLocale(state)) return;
    brivelo::Lookup& lookup = LookupOf(static_cast<std::size_t>(state.range(1)));
    static std::map<std::size_t, std::unique_ptr<brivelo::NearMisses>> indexes;
    auto& index = indexes[static_cast<std::size_t>(state.range(1))];
    if (!index) index = std::make_unique<brivelo::NearMisses>(lookup.Words().ListDeut(), false);
    const std::string text = kTexts[state.range(0)];
    const int most = brivelo::Corrections::MaxDistance(text);
    for (auto _ : state) benchmark::DoNotOptimize(index->Nearest(text, most));
    state.counters["entries"] = static_cast<double>(index->Size());
}
BENCHMARK(NearMissesOnly)
    ->ArgsProduct({{5, 6, 8, 9}, {0, 1'000'000}})
    ->Unit(benchmark::kMicrosecond);

// Building both near-miss indexes: once, on the first correction after a load.
void BuildIndex(benchmark::State& state) {
    if (!UseGermanLocale(state)) return;
    const brivelo::Dictionary& words = LookupOf(static_cast<std::size_t>(state.range(0))).Words();
    for (auto _ : state) {
        const brivelo::Corrections corrections(words.ListEspa(), words.ListDeut());
        benchmark::DoNotOptimize(&corrections);
    }
    state.counters["entries"] = static_cast<double>(words.CountEspa() + words.CountDeut());
}
BENCHMARK(BuildIndex)->Arg(0)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
