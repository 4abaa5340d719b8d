// SPDX-License-Identifier: GPL-3.0-or-later
#include "search.h"

#include "dictionary_order.h"

namespace brivelo {

namespace {

// The second UTF-8 byte of ĉ Ĉ ĝ Ĝ ĥ Ĥ ĵ Ĵ (after C4) and ŝ Ŝ ŭ Ŭ (after C5), with the
// x-notation letters that replace it. Each letter and its replacement take two bytes.
struct XLetter {
    unsigned char lead;
    unsigned char second;
    char base;
};
constexpr XLetter kXLetters[] = {
    {0xC4, 0x89, 'c'}, {0xC4, 0x88, 'C'}, {0xC4, 0x9D, 'g'}, {0xC4, 0x9C, 'G'},
    {0xC4, 0xA5, 'h'}, {0xC4, 0xA4, 'H'}, {0xC4, 0xB5, 'j'}, {0xC4, 0xB4, 'J'},
    {0xC5, 0x9D, 's'}, {0xC5, 0x9C, 'S'}, {0xC5, 0xAD, 'u'}, {0xC5, 0xAC, 'U'},
};

}  // namespace

std::string ToXNotation(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        const auto lead = static_cast<unsigned char>(out[i]);
        if (lead != 0xC4 && lead != 0xC5) continue;
        const auto second = static_cast<unsigned char>(out[i + 1]);
        for (const XLetter& letter : kXLetters) {
            if (letter.lead == lead && letter.second == second) {
                out[i] = letter.base;
                out[i + 1] = 'x';
                ++i;  // the inserted letters are never looked at again
                break;
            }
        }
    }
    return out;
}

std::int32_t SearchCursor(const WordList& list, std::string_view xText) {
    // An empty list has no entry to land on; its cursor names none.
    if (list.Empty()) return -1;
    const std::int32_t index = FindEntry(list, xText).index;
    return index >= list.Count() ? list.Count() - 1 : index;
}

}  // namespace brivelo
