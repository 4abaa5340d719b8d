// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the dictionary core, reported per entry count so that growth with size
// shows. Locales that are not installed are reported as skipped.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "dictionary.h"
#include "dictionary_files.h"
#include "search.h"
#include "synthetic_dictionary.h"
#include "upper_case.h"
#include "word_list_sort.h"

namespace {

using brivelo::bench::Language;

constexpr const char* kLocales[] = {"C", "C.UTF-8", "de_DE.UTF-8"};

bool UseLocale(benchmark::State& state, const char* name) {
    // Only what the dictionary order reads: numbers in the report keep their usual form.
    if (std::setlocale(LC_CTYPE, name) != nullptr && std::setlocale(LC_COLLATE, name) != nullptr) {
        return true;
    }
    state.SkipWithError((std::string("locale not installed: ") + name).c_str());
    return false;
}

// Generated lines, made once per size and language.
const std::vector<std::string>& Lines(Language language, std::size_t count) {
    static std::map<std::pair<Language, std::size_t>, std::vector<std::string>> cache;
    auto& lines = cache[{language, count}];
    if (lines.empty()) lines = brivelo::bench::SyntheticLines(language, count, 1);
    return lines;
}

// A pair of dictionary files in a temporary folder, in random or in dictionary order.
class Files {
  public:
    Files(std::size_t count, bool sorted) {
        dir_ = std::filesystem::temp_directory_path() /
               ("brivelo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count) +
                (sorted ? "s" : "r"));
        std::filesystem::create_directories(dir_);
        Write("esperanto.txt", Lines(Language::Esperanto, count), sorted);
        Write("deutsch.txt", Lines(Language::Deutsch, count), sorted);
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

  private:
    void Write(const char* name, const std::vector<std::string>& lines, bool sorted) {
        std::ofstream(dir_ / name, std::ios::binary)
            << brivelo::bench::JoinLines(sorted ? brivelo::bench::InDictionaryOrder(lines) : lines);
    }
    std::filesystem::path dir_;
};

void Load(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const Files files(n, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(brivelo::LoadWordList(files.Path("deutsch.txt")));
    }
    state.counters["entries"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Load)->Arg(50'000)->Arg(500'000)->Unit(benchmark::kMillisecond);

void UpperCase(benchmark::State& state, const char* locale) {
    if (!UseLocale(state, locale)) return;
    const auto& lines = Lines(Language::Deutsch, static_cast<std::size_t>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        const brivelo::UpperCaser caser;
        for (const std::string& line : lines) {
            out.clear();
            caser.Append(line, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["entries"] = static_cast<double>(lines.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Sort(benchmark::State& state, const char* locale, bool sorted) {
    if (!UseLocale(state, locale)) return;
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> lines =
        sorted ? brivelo::bench::InDictionaryOrder(Lines(Language::Deutsch, n))
               : Lines(Language::Deutsch, n);
    for (auto _ : state) {
        state.PauseTiming();
        brivelo::WordList list(lines);
        state.ResumeTiming();
        brivelo::SortWordList(list);
    }
    state.counters["entries"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Start-up's whole work on both files: read, split, sort, count.
void LoadAndSortBoth(benchmark::State& state, bool sorted) {
    if (!UseLocale(state, "de_DE.UTF-8")) return;
    const auto n = static_cast<std::size_t>(state.range(0));
    const Files files(n, sorted);
    // Read once untimed: the files were only just written, and a start-up reads files the
    // system has long settled in its cache.
    benchmark::DoNotOptimize(brivelo::LoadWordList(files.Path("deutsch.txt")));
    benchmark::DoNotOptimize(brivelo::LoadWordList(files.Path("esperanto.txt")));
    for (auto _ : state) {
        // A start-up gets fresh pages from the system at every size. Without giving back
        // what the allocator kept from the last round, the small sizes would reuse warm
        // pages while the large ones (mapped afresh every time) pay for new ones.
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        brivelo::Dictionary dictionary;
        dictionary.Load(files.Path("deutsch.txt"), files.Path("esperanto.txt"));
        benchmark::DoNotOptimize(dictionary.CountEspa());
    }
    state.counters["entries"] = static_cast<double>(2 * n);
    state.counters["ns_per_entry"] = benchmark::Counter(
        static_cast<double>(2 * n),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What one pause in typing costs: x-notation, both look-ups, both result windows.
class Loaded {
  public:
    explicit Loaded(std::size_t n) : files_(n, true) {
        dictionary_.Load(files_.Path("deutsch.txt"), files_.Path("esperanto.txt"));
    }
    brivelo::Dictionary& dictionary() { return dictionary_; }

  private:
    Files files_;
    brivelo::Dictionary dictionary_;
};

void Search(benchmark::State& state) {
    if (!UseLocale(state, "de_DE.UTF-8")) return;
    Loaded loaded(static_cast<std::size_t>(state.range(0)));
    const char* texts[] = {"ŝanĝiĝo", "Größe", "mal~", "zzz", "", "krajono ruĝa"};
    std::size_t i = 0;
    for (auto _ : state) {
        brivelo::Dictionary& d = loaded.dictionary();
        d.Search(texts[i++ % std::size(texts)]);
        benchmark::DoNotOptimize(d.View(brivelo::Direction::EspaDeut));
        benchmark::DoNotOptimize(d.View(brivelo::Direction::DeutEspa));
    }
    state.counters["entries"] = static_cast<double>(2 * state.range(0));
}
BENCHMARK(Search)->Arg(50'000)->Arg(500'000)->Unit(benchmark::kMicrosecond);

void Navigate(benchmark::State& state) {
    if (!UseLocale(state, "de_DE.UTF-8")) return;
    Loaded loaded(static_cast<std::size_t>(state.range(0)));
    brivelo::Dictionary& d = loaded.dictionary();
    d.Search("m");
    std::size_t i = 0;
    for (auto _ : state) {
        d.Apply(i++ % 2 == 0 ? brivelo::KeyCommand::PageDown : brivelo::KeyCommand::PageUp);
        benchmark::DoNotOptimize(d.View(brivelo::Direction::EspaDeut));
        benchmark::DoNotOptimize(d.View(brivelo::Direction::DeutEspa));
    }
    state.counters["entries"] = static_cast<double>(2 * state.range(0));
}
BENCHMARK(Navigate)->Arg(500'000)->Unit(benchmark::kNanosecond);

void Register() {
    for (const char* locale : kLocales) {
        benchmark::RegisterBenchmark((std::string("UpperCase/") + locale).c_str(), UpperCase,
                                     locale)
            ->Arg(500'000)
            ->Unit(benchmark::kMillisecond);
        for (const bool sorted : {false, true}) {
            benchmark::RegisterBenchmark(
                (std::string("Sort/") + locale + (sorted ? "/sorted" : "/random")).c_str(), Sort,
                locale, sorted)
                ->Arg(50'000)
                ->Arg(500'000)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2);
        }
    }
    for (const bool sorted : {false, true}) {
        benchmark::RegisterBenchmark(
            (std::string("LoadAndSortBoth/") + (sorted ? "sorted" : "random")).c_str(),
            LoadAndSortBoth, sorted)
            ->Arg(50'000)
            ->Arg(200'000)
            ->Arg(500'000)
            ->Arg(2'000'000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            // The German list sorts on a second thread: wall time is what start-up takes.
            ->UseRealTime()
            // Other work on the machine only ever adds time: the fastest repetition is the
            // steadiest figure for comparing sizes.
            ->ComputeStatistics("min", [](const std::vector<double>& v) {
                return *std::min_element(v.begin(), v.end());
            });
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
