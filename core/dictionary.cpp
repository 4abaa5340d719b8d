// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary.h"

#include <exception>
#include <thread>

#include "dictionary_files.h"
#include "dictionary_order.h"
#include "esperanto_letters.h"
#include "result_window.h"
#include "search.h"
#include "word_list_sort.h"

namespace brivelo {

void Dictionary::Load(const std::string& deutschPath, const std::string& esperantoPath) {
    Release();
    // German first; a failure leaves the failed list empty and skips everything after it.
    listDeut_ = LoadWordList(deutschPath);
    // The German list sorts on a second core while the Esperanto file is read and sorted:
    // the two lists share nothing, and start-up with large files takes half the time.
    std::exception_ptr sortFailure;
    std::thread sorter([this, &sortFailure] {
        try {
            SortWordList(listDeut_);
        } catch (...) {
            sortFailure = std::current_exception();
        }
    });
    std::exception_ptr espaFailure;
    WordList espa;
    try {
        espa = LoadWordList(esperantoPath);
        SortWordList(espa);
    } catch (...) {
        espaFailure = std::current_exception();
    }
    sorter.join();
    if (sortFailure) std::rethrow_exception(sortFailure);
    if (espaFailure) std::rethrow_exception(espaFailure);
    listEspa_ = std::move(espa);
}

void Dictionary::LoadInstalled() {
    Load(DictionaryFilePath("deutsch.txt"), DictionaryFilePath("esperanto.txt"));
}

void Dictionary::Release() {
    ++generation_;
    listDeut_ = WordList();
    listEspa_ = WordList();
}

void Dictionary::Search(std::string_view typedText) {
    const std::string text = SearchText(typedText);
    indexEspa_ = SearchCursor(listEspa_, text);
    indexDeut_ = SearchCursor(listDeut_, text);
}

void Dictionary::Land(std::string_view espaHeadword, std::string_view deutHeadword) {
    auto cursor = [](const WordList& list, std::string_view headword) -> std::int32_t {
        if (list.Empty()) return -1;
        const std::int32_t index = FindHeadword(list, ToXNotation(headword)).index;
        return index >= list.Count() ? list.Count() - 1 : index;
    };
    indexEspa_ = cursor(listEspa_, espaHeadword);
    indexDeut_ = cursor(listDeut_, deutHeadword);
}

void Dictionary::Apply(KeyCommand command) {
    if (!IsNavigation(command) && command != KeyCommand::Escape) return;
    indexEspa_ = Navigate(command, indexEspa_, CountEspa());
    indexDeut_ = Navigate(command, indexDeut_, CountDeut());
}

ResultWindow Dictionary::View(Direction direction) const {
    return direction == Direction::EspaDeut ? ComputeResultWindow(listEspa_, indexEspa_)
                                            : ComputeResultWindow(listDeut_, indexDeut_);
}

std::optional<std::string> Dictionary::ClipboardLineFor(Direction direction, bool letters) const {
    const bool espa = direction == Direction::EspaDeut;
    const WordList& list = espa ? listEspa_ : listDeut_;
    const std::int32_t cursor = espa ? indexEspa_ : indexDeut_;
    // An empty list has no current entry: the clipboard keeps what it holds.
    if (cursor < 0 || cursor >= list.Count()) return std::nullopt;
    const std::string_view line = list.EntryUnchecked(cursor);
    if (!letters) return ClipboardLine(CellText(line), TranslationText(line));
    return espa ? ClipboardLine(WithEsperantoLetters(CellText(line)), TranslationText(line))
                : ClipboardLine(CellText(line), WithEsperantoLetters(TranslationText(line)));
}

}  // namespace brivelo
