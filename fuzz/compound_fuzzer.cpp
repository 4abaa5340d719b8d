// SPDX-License-Identifier: GPL-3.0-or-later
// The German compound analysis on any bytes, with the shipped German list and the German
// stemmer (where its files are installed): it never crashes, and an analysis it gives is
// well formed: its parts joined are the input byte for byte, it has at least two members,
// each member names an entry of the list, a linking element stands only between two
// members and is one of the table, and the rows land on the last member.
//
// Input: the text to analyse, whole.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "base_forms.h"
#include "dictionary_order.h"
#include "fuzz_support.h"
#include "german_compounds.h"
#include "german_linking.h"
#include "word_list_sort.h"

namespace {

using brivelo::AnalysisPart;

// The shipped list, sorted once in the German locale (the order the analysis probes in).
const brivelo::WordList& Deutsch() {
    static const brivelo::WordList list = [] {
        brivelo::fuzz::UseLocale(1);
        std::ifstream file(BRIVELO_RESOURCES_DIR "/deutsch.txt", std::ios::binary);
        BRIVELO_FUZZ_CHECK(file.good());
        std::stringstream text;
        text << file.rdbuf();
        brivelo::WordList sorted = brivelo::WordList::FromText(text.str());
        brivelo::SortWordList(sorted);
        return sorted;
    }();
    return list;
}

bool IsLink(const AnalysisPart& part) {
    return !part.headword.has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const brivelo::WordList& deutsch = Deutsch();
    static const brivelo::BaseForms forms;
    static const brivelo::GermanCompounds compounds(deutsch, [](std::string_view text) {
        const std::optional<brivelo::BaseForm> form = forms.German(Deutsch(), text);
        return form ? std::optional<std::string>(form->headword) : std::nullopt;
    });
    const std::string_view word(reinterpret_cast<const char*>(data), size);
    const std::optional<brivelo::WordAnalysis> analysis = compounds.Of(word);
    if (!analysis) return 0;

    const auto& parts = analysis->parts;
    BRIVELO_FUZZ_CHECK(analysis->list == brivelo::Direction::DeutEspa);
    BRIVELO_FUZZ_CHECK(std::count_if(parts.begin(), parts.end(),
                                     [](const AnalysisPart& p) { return !IsLink(p); }) >= 2);
    BRIVELO_FUZZ_CHECK(!IsLink(parts.front()) && !IsLink(parts.back()));
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const AnalysisPart& part = parts[i];
        BRIVELO_FUZZ_CHECK(!part.form.empty());
        joined += part.form;
        if (IsLink(part)) {
            BRIVELO_FUZZ_CHECK(!IsLink(parts[i - 1]) && !IsLink(parts[i + 1]));
            BRIVELO_FUZZ_CHECK(part.translation.empty());
            std::string lower = part.form;
            for (char& c : lower)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            const auto& links = brivelo::german::kLinkingElements;
            BRIVELO_FUZZ_CHECK(std::find(links.begin(), links.end(), lower) != links.end());
            continue;
        }
        const brivelo::FindResult found = brivelo::FindHeadword(deutsch, *part.headword);
        BRIVELO_FUZZ_CHECK(found.found);
    }
    BRIVELO_FUZZ_CHECK(joined == word);
    BRIVELO_FUZZ_CHECK(analysis->landing == *parts.back().headword);
    return 0;
}
