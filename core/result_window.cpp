// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_window.h"

namespace brivelo {

std::string_view ShownText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t cut = limit;
    // Back over continuation bytes (10xxxxxx) to the start of the character at the cut.
    for (int back = 0;
         back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back) {
        --cut;
    }
    return text.substr(0, cut);
}

ResultWindow ComputeResultWindow(const WordList& list, std::int32_t cursor) {
    ResultWindow window{};
    if (cursor < 0 || cursor >= list.Count()) return window;
    window.translation = TranslationText(list.EntryUnchecked(cursor));
    for (int row = 0; row < kResultRows; ++row) {
        const std::int64_t k = std::int64_t{cursor} + row - kCurrentRow;
        if (k >= 0 && k < list.Count()) {
            window.rows[static_cast<std::size_t>(row)] =
                CellText(list.EntryUnchecked(static_cast<std::int32_t>(k)));
        }
    }
    return window;
}

}  // namespace brivelo
