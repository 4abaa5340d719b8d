// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_list_sort.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "collation_form.h"
#include "dictionary_order.h"
#include "entry_line.h"
#include "run_merge_sort.h"
#include "text_buffer.h"
#include "upper_case.h"

namespace brivelo {

namespace {

// Two entries whose headwords compared equal: their whole lines decide. Rare enough
// in real files to build both forms afresh.
class TieBreaker {
  public:
    TieBreaker(const UpperCaser& caser, const Collator& collate)
        : caser_(caser), collate_(collate) {}
    int operator()(std::string_view a, std::string_view b) {
        a_.clear();
        b_.clear();
        AppendCollationForm(caser_, a, a_);
        AppendCollationForm(caser_, b, b_);
        return collate_(a_.c_str(), b_.c_str());
    }

  private:
    const UpperCaser& caser_;
    const Collator& collate_;
    std::string a_;
    std::string b_;
};

// Whether the list is in order already, as shipped files usually are. Only two headword
// forms are held at a time, so the common case costs no arena of forms.
bool InOrder(const WordList& list, const UpperCaser& caser, const Collator& collate) {
    TieBreaker tie(caser, collate);
    std::string previous;
    std::string current;
    AppendCollationForm(caser, Headword(list.EntryUnchecked(0)), previous);
    for (std::int32_t i = 1; i < list.Count(); ++i) {
        current.clear();
        AppendCollationForm(caser, Headword(list.EntryUnchecked(i)), current);
        const int c = collate(current.c_str(), previous.c_str());
        if (c < 0) return false;
        if (c == 0 && tie(list.EntryUnchecked(i), list.EntryUnchecked(i - 1)) < 0) return false;
        previous.swap(current);
    }
    return true;
}

// Every entry's headword form, computed once and kept NUL-terminated side by side, each
// behind the entry's index, so the sort moves small offsets of ready strings and one
// comparison is one strcoll (two lines only where the headwords tie).
class CollationForms {
  public:
    CollationForms(const WordList& list, const UpperCaser& caser)
        : count_(static_cast<std::size_t>(list.Count())) {
        const std::int32_t n = list.Count();
        std::size_t total = 0;
        for (std::int32_t i = 0; i < n; ++i)
            total += Headword(list.EntryUnchecked(i)).size() + 1 + kIndexBytes;
        forms_.reserve(total + total / 8);
        AdviseHugePages(forms_.data(), forms_.capacity());
        for (std::int32_t i = 0; i < n; ++i) {
            const auto index = static_cast<std::uint32_t>(i);
            forms_.append(reinterpret_cast<const char*>(&index), kIndexBytes);
            AppendCollationForm(caser, Headword(list.EntryUnchecked(i)), forms_);
            forms_ += '\0';
        }
    }
    // Whether every offset fits the given type.
    template <typename Offset>
    bool Fits() const {
        return forms_.size() <= std::numeric_limits<Offset>::max();
    }
    // The offsets of the forms, in entry order; the forms hold no NUL of their own.
    template <typename Offset>
    std::vector<Offset> Offsets() const {
        std::vector<Offset> offsets;
        offsets.reserve(count_);
        for (std::size_t at = 0; at < forms_.size(); at += std::strlen(forms_.data() + at) + 1) {
            at += kIndexBytes;
            offsets.push_back(static_cast<Offset>(at));
        }
        return offsets;
    }
    const char* Form(std::size_t offset) const { return forms_.data() + offset; }
    void FetchIndexAt(std::size_t offset) const {
        __builtin_prefetch(forms_.data() + offset - kIndexBytes);
    }
    std::uint32_t IndexAt(std::size_t offset) const {
        std::uint32_t index = 0;
        std::memcpy(&index, forms_.data() + offset - kIndexBytes, kIndexBytes);
        return index;
    }

  private:
    static constexpr std::size_t kIndexBytes = sizeof(std::uint32_t);
    std::size_t count_;
    std::string forms_;
};

// The entries' indices in dictionary order. Offsets of 32 bits halve what the sort
// moves and holds; Offset is wider only for arenas of 4 GiB and more.
template <typename Offset>
std::vector<std::uint32_t> SortedIndices(const WordList& list, const CollationForms& forms,
                                         const Collator& collate, TieBreaker& tie) {
    std::vector<Offset> sorted = forms.Offsets<Offset>();
    const auto less = [&list, &forms, &collate, &tie](Offset a, Offset b) {
        const int c = collate(forms.Form(a), forms.Form(b));
        if (c != 0) return c < 0;
        return tie(list.EntryUnchecked(static_cast<std::int32_t>(forms.IndexAt(a))),
                   list.EntryUnchecked(static_cast<std::int32_t>(forms.IndexAt(b)))) < 0;
    };
    const auto fetch = [&forms](Offset a) { __builtin_prefetch(forms.Form(a)); };
    RunMergeSort<Offset, decltype(less), decltype(fetch)>(less, fetch).Sort(sorted);
    std::vector<std::uint32_t> order;
    order.reserve(sorted.size());
    // The forms lie in file order, so each index read is a jump in memory: start the
    // reads a few entries early.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i + kAhead < sorted.size()) forms.FetchIndexAt(sorted[i + kAhead]);
        order.push_back(forms.IndexAt(sorted[i]));
    }
    return order;
}

}  // namespace

void SortWordList(WordList& list) {
    if (list.Count() >= 2) {
        const UpperCaser caser;
        const Collator collate;
        if (!InOrder(list, caser, collate)) {
            std::vector<std::uint32_t> order;
            {
                const CollationForms forms(list, caser);
                TieBreaker tie(caser, collate);
                order = forms.Fits<std::uint32_t>()
                            ? SortedIndices<std::uint32_t>(list, forms, collate, tie)
                            : SortedIndices<std::uint64_t>(list, forms, collate, tie);
            }
            list.Reorder(order);
        }
    }
    list.MarkSorted();
}

}  // namespace brivelo
