// SPDX-License-Identifier: GPL-3.0-or-later
#include "search.h"

#include "dictionary_order.h"
#include "esperanto_spelling.h"

namespace brivelo {

std::string ToXNotation(std::string_view text) {
    // Each letter and its x-notation take two bytes: the text is rewritten in place.
    std::string out(text);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        // Every special letter lies in U+0100..U+017F: lead byte C4 or C5.
        if ((static_cast<unsigned char>(out[i]) & 0xFE) != 0xC4) continue;
        const std::string_view pair(out.data() + i, 2);
        for (const esperanto::SpecialLetter& letter : esperanto::SpecialLetters()) {
            if (pair == letter.letter) {
                out.replace(i, 2, letter.x);
                ++i;  // the inserted letters are never looked at again
                break;
            }
        }
    }
    return out;
}

std::string_view WithoutSurroundingSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string SearchText(std::string_view typed) {
    return ToXNotation(WithoutSurroundingSpace(typed));
}

std::int32_t SearchCursor(const WordList& list, std::string_view xText) {
    // An empty list has no entry to land on; its cursor names none.
    if (list.Empty()) return -1;
    const std::int32_t index = FindEntry(list, xText).index;
    return index >= list.Count() ? list.Count() - 1 : index;
}

}  // namespace brivelo
