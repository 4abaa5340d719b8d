// SPDX-License-Identifier: GPL-3.0-or-later
// What Enter costs on top of a search: the base form of one text, with two generated lists
// of 500,000 entries each and the German stemmer loaded. Texts of every kind: Esperanto and
// German inflections, irregular verbs, a headword (no base form), and a word of neither
// language, which tries every candidate.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "base_forms.h"
#include "synthetic_dictionary.h"
#include "word_list_sort.h"

namespace {

using brivelo::bench::Language;

// The headwords the texts below lead to, among the generated ones.
const char* const kEsperantoWords[] = {"hundo ;Hund",     "kuri ;laufen", "bela ;schön",
                                       "rapida ;schnell", "cxiu ;jeder",  "homo ;Mensch"};
const char* const kGermanWords[] = {"Haus ;domo",   "gehen ;iri",         "sein ;esti",
                                    "Kind ;infano", "sich freuen ;gxoji", "schön ;bela"};

const char* const kTexts[] = {"hundojn", "kuris",   "belajn", "rapide",  "ĉiujn",  "hom'",
                              "Häuser",  "ging",    "war",    "Kinder",  "freute", "schönen",
                              "hundo",   "Quatsch", "xyzzyq", "kurantaj"};

class Lists {
  public:
    explicit Lists(std::size_t n) {
        esperanto_ = Make(Language::Esperanto, n, kEsperantoWords);
        deutsch_ = Make(Language::Deutsch, n, kGermanWords);
    }
    const brivelo::WordList& esperanto() const { return esperanto_; }
    const brivelo::WordList& deutsch() const { return deutsch_; }

  private:
    template <std::size_t N>
    static brivelo::WordList Make(Language language, std::size_t n, const char* const (&extra)[N]) {
        std::vector<std::string> lines = brivelo::bench::SyntheticLines(language, n, 1);
        lines.insert(lines.end(), std::begin(extra), std::end(extra));
        brivelo::WordList list(lines);
        brivelo::SortWordList(list);
        return list;
    }
    brivelo::WordList esperanto_;
    brivelo::WordList deutsch_;
};

void BaseForm(benchmark::State& state) {
    if (std::setlocale(LC_CTYPE, "de_DE.UTF-8") == nullptr ||
        std::setlocale(LC_COLLATE, "de_DE.UTF-8") == nullptr) {
        state.SkipWithError("locale not installed: de_DE.UTF-8");
        return;
    }
    static const Lists lists(500'000);
    static const brivelo::BaseForms forms;
    const std::string text = kTexts[state.range(0)];
    state.SetLabel(forms.GermanAvailable() ? text : text + " (without the German stemmer)");
    for (auto _ : state) {
        const auto german = forms.German(lists.deutsch(), text);
        benchmark::DoNotOptimize(german);
        benchmark::DoNotOptimize(forms.Esperanto(lists.esperanto(), text, german.has_value()));
    }
    state.counters["entries"] =
        static_cast<double>(lists.esperanto().Count() + lists.deutsch().Count());
}
BENCHMARK(BaseForm)->DenseRange(0, std::size(kTexts) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
