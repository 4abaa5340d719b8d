// SPDX-License-Identifier: GPL-3.0-or-later
// The search and the result window on a small list, then a run of key commands: the
// cursor stays on an entry, the look-up lands where the order says (white space around
// the typed text taking no part), and the six rows,
// the translation and the F1/F2 line always match the list.
//
// Input: the first byte picks the locale; then LF-separated texts: the typed search
// text, the keys (one command per byte), and the lines of the list.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "dictionary_order.h"
#include "fuzz_support.h"
#include "result_window.h"
#include "search.h"
#include "word_list.h"
#include "word_list_sort.h"

namespace {

using brivelo::KeyCommand;
using brivelo::WordList;

constexpr KeyCommand kKeys[] = {
    KeyCommand::Down, KeyCommand::Up,  KeyCommand::PageDown, KeyCommand::PageUp,
    KeyCommand::Home, KeyCommand::End, KeyCommand::Escape,   KeyCommand::CopyEspa,
};

void CheckWindow(const WordList& list, std::int32_t cursor) {
    const std::int32_t count = list.Count();
    if (count > 0) BRIVELO_FUZZ_CHECK(cursor >= 0 && cursor < count);
    const brivelo::ResultWindow window = brivelo::ComputeResultWindow(list, cursor);
    const bool onEntry = cursor >= 0 && cursor < count;
    for (int row = 0; row < brivelo::kResultRows; ++row) {
        const std::int64_t k = std::int64_t{cursor} - brivelo::kCurrentRow + row;
        const std::string_view expected =
            onEntry && k >= 0 && k < count
                ? brivelo::CellText(list.Entry(static_cast<std::int32_t>(k)))
                : std::string_view{};
        BRIVELO_FUZZ_CHECK(window.rows[static_cast<std::size_t>(row)] == expected);
    }
    if (!onEntry) {
        BRIVELO_FUZZ_CHECK(window.translation.empty());
        return;
    }
    const std::string_view line = list.Entry(cursor);
    BRIVELO_FUZZ_CHECK(window.translation == brivelo::TranslationText(line));
    // The shown cell, "= " and the translation give back the line, less the ";".
    const std::string copied =
        brivelo::ClipboardLine(window.rows[brivelo::kCurrentRow], window.translation);
    const std::size_t separator = line.find(" ;");
    if (separator == std::string_view::npos) {
        BRIVELO_FUZZ_CHECK(copied == std::string(line) + "= ");
    } else {
        BRIVELO_FUZZ_CHECK(copied == std::string(line.substr(0, separator + 1)) + "= " +
                                         std::string(line.substr(separator + 2)));
    }
}

// Entries before the cursor have headwords that sort before the text, the cursor's and
// those after it do not; found means the cursor's headword equals the text; a text past
// the end lands on the last entry.
void CheckLanding(const WordList& list, std::string_view xText, std::int32_t cursor) {
    const std::int32_t count = list.Count();
    if (count == 0) {
        BRIVELO_FUZZ_CHECK(cursor == -1);
        return;
    }
    const brivelo::FindResult found = brivelo::FindEntry(list, xText);
    BRIVELO_FUZZ_CHECK(found.index >= 0 && found.index <= count);
    BRIVELO_FUZZ_CHECK(cursor == (found.index == count ? count - 1 : found.index));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string_view line = list.Entry(i);
        const std::size_t separator = line.find(" ;");
        const std::string_view headword =
            separator == std::string_view::npos ? line : line.substr(0, separator);
        const int c = brivelo::CompareDictionaryText(headword, xText);
        if (i < found.index) BRIVELO_FUZZ_CHECK(c == -1);
        if (i >= found.index) BRIVELO_FUZZ_CHECK(c >= 0);
        if (i == found.index) BRIVELO_FUZZ_CHECK(found.found == (c == 0));
    }
    if (found.index == count) BRIVELO_FUZZ_CHECK(!found.found);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    brivelo::fuzz::UseLocale(data[0]);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string_view> texts = brivelo::fuzz::SplitTexts(rest, 66);
    const std::string_view typed = texts[0];
    const std::string_view keys = texts.size() > 1 ? texts[1] : std::string_view{};
    const std::vector<std::string> lines =
        texts.size() > 2 ? std::vector<std::string>(texts.begin() + 2, texts.end())
                         : std::vector<std::string>{};

    WordList list(lines);
    brivelo::SortWordList(list);
    // The search leaves out the white space around the typed text: a text with a space or
    // a line end added lands where the text alone does.
    const std::string xText = brivelo::SearchText(typed);
    std::int32_t cursor = brivelo::SearchCursor(list, xText);
    CheckLanding(list, xText, cursor);
    BRIVELO_FUZZ_CHECK(
        brivelo::SearchCursor(list, brivelo::SearchText(std::string(typed) + " \r\n")) == cursor);
    CheckWindow(list, cursor);

    for (const char key : keys) {
        const KeyCommand command = kKeys[static_cast<unsigned char>(key) % std::size(kKeys)];
        const std::int32_t before = cursor;
        cursor = brivelo::Navigate(command, cursor, list.Count());
        if (command == KeyCommand::Escape || command == KeyCommand::Home) {
            BRIVELO_FUZZ_CHECK(cursor == 0);
        } else if (command == KeyCommand::CopyEspa) {
            BRIVELO_FUZZ_CHECK(cursor == before);
        }
        CheckWindow(list, cursor);
    }
    return 0;
}
