// SPDX-License-Identifier: GPL-3.0-or-later
// A word explained by its parts, from any bytes, with the shipped word lists: the analysis
// never crashes, its forms joined give the text exactly, every Esperanto part names an
// entry, and the Enter line of it, however short its room, keeps every part whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis_line.h"
#include "fuzz_support.h"
#include "lookup.h"

namespace {

brivelo::Lookup& ShippedLookup() {
    static brivelo::Lookup* lookup = [] {
        brivelo::fuzz::UseLocale(1);
        auto* made = new brivelo::Lookup;
        made->Words().Load(BRIVELO_RESOURCES_DIR "/deutsch.txt",
                           BRIVELO_RESOURCES_DIR "/esperanto.txt");
        return made;
    }();
    return *lookup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte is the line's room; the rest is the word.
    const std::size_t room = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<brivelo::WordAnalysis> analysis = ShippedLookup().Analyse(text);
    if (!analysis) return 0;

    std::string joined;
    std::string parts;
    for (const brivelo::AnalysisPart& part : analysis->parts) {
        BRIVELO_FUZZ_CHECK(!part.form.empty());
        if (analysis->list == brivelo::Direction::EspaDeut) BRIVELO_FUZZ_CHECK(part.headword);
        if (!parts.empty()) parts += brivelo::kPartSeparator;
        joined += part.form;
        parts += part.form;
    }
    BRIVELO_FUZZ_CHECK(joined == text);
    BRIVELO_FUZZ_CHECK(analysis->parts.size() >= 2);
    BRIVELO_FUZZ_CHECK(!analysis->landing.empty());
    const std::string line = brivelo::AnalysisLine(*analysis, room);
    BRIVELO_FUZZ_CHECK(line.starts_with(parts + " = "));
    return 0;
}
