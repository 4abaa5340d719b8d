#include "dictionary_order.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "upper_case.h"

namespace brivelo {

namespace {

// The form strcoll sees: upper-cased, NUL read as a space, NUL-terminated by std::string.
void AppendCollationForm(const UpperCaser& caser, std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    caser.Append(text, out);
    if (std::memchr(out.data() + start, '\0', out.size() - start) != nullptr) {
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\0', ' ');
    }
}

std::string CollationForm(const UpperCaser& caser, std::string_view text) {
    std::string form;
    form.reserve(text.size());
    AppendCollationForm(caser, text, form);
    return form;
}

int Sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// strcoll on two collation forms; the "C" collation is the byte order, which strcmp gives
// faster. (Testing for identical forms with strcmp first costs more than it saves: almost
// every comparison of a sort is between different forms.)
class Collator {
  public:
    Collator() {
        const char* name = std::setlocale(LC_COLLATE, nullptr);
        byteOrder_ =
            name != nullptr && (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0);
    }
    int operator()(const char* a, const char* b) const {
        if (byteOrder_) return std::strcmp(a, b);
        return std::strcoll(a, b);
    }

  private:
    bool byteOrder_ = false;
};

// Whether the list is in order already, as shipped files usually are. Only two forms
// are held at a time, so the common case costs no arena of forms.
bool InOrder(const WordList& list, const UpperCaser& caser, const Collator& collate) {
    std::string previous;
    std::string current;
    AppendCollationForm(caser, list.EntryUnchecked(0), previous);
    for (std::int32_t i = 1; i < list.Count(); ++i) {
        current.clear();
        AppendCollationForm(caser, list.EntryUnchecked(i), current);
        if (collate(current.c_str(), previous.c_str()) < 0) return false;
        previous.swap(current);
    }
    return true;
}

// Every entry's collation form, computed once and kept NUL-terminated side by side, each
// behind the entry's index, so the sort moves pointers straight to ready strings and one
// comparison is one strcoll.
class CollationForms {
  public:
    CollationForms(const WordList& list, const UpperCaser& caser) {
        const std::int32_t n = list.Count();
        std::size_t total = 0;
        for (std::int32_t i = 0; i < n; ++i)
            total += list.EntryUnchecked(i).size() + 1 + kIndexBytes;
        forms_.reserve(total + total / 8);
        AdviseHugePages(forms_.data(), forms_.capacity());
        for (std::int32_t i = 0; i < n; ++i) {
            const auto index = static_cast<std::uint32_t>(i);
            forms_.append(reinterpret_cast<const char*>(&index), kIndexBytes);
            AppendCollationForm(caser, list.EntryUnchecked(i), forms_);
            forms_ += '\0';
        }
    }
    // The forms in entry order; they hold no NUL of their own.
    std::vector<const char*> Forms() const {
        std::vector<const char*> forms;
        for (const char* p = forms_.data(); p < forms_.data() + forms_.size();
             p += std::strlen(p) + 1) {
            p += kIndexBytes;
            forms.push_back(p);
        }
        return forms;
    }
    static std::uint32_t IndexOf(const char* form) {
        std::uint32_t index = 0;
        std::memcpy(&index, form - kIndexBytes, kIndexBytes);
        return index;
    }

  private:
    static constexpr std::size_t kIndexBytes = sizeof(std::uint32_t);
    std::string forms_;
};

// A natural merge sort: it finds the runs that are already in order and merges them, so
// a list in order costs n - 1 comparisons and a nearly ordered one little more.
class RunMergeSort {
  public:
    explicit RunMergeSort(const Collator& collate) : collate_(collate) {}

    // Sorts the forms in place, keeping equal ones in their order.
    void Sort(std::vector<const char*>& order) {
        const std::size_t n = order.size();
        std::vector<std::size_t> runs = FindRuns(order);
        std::vector<const char*> buffer(n);
        while (runs.size() > 2) {
            std::vector<std::size_t> merged;
            merged.reserve(runs.size() / 2 + 2);
            std::size_t r = 0;
            for (; r + 2 < runs.size(); r += 2) {
                merged.push_back(runs[r]);
                Merge(order, buffer, runs[r], runs[r + 1], runs[r + 2]);
            }
            if (r + 1 < runs.size()) {
                merged.push_back(runs[r]);
                std::copy(order.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                          order.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                          buffer.begin() + static_cast<std::ptrdiff_t>(runs[r]));
            }
            merged.push_back(n);
            runs = std::move(merged);
            order.swap(buffer);
        }
    }

  private:
    bool Less(const char* a, const char* b) const { return collate_(a, b) < 0; }

    // Run boundaries: runs[k] .. runs[k+1] is in order; strictly falling runs are turned
    // round, which keeps equal entries in their order.
    std::vector<std::size_t> FindRuns(std::vector<const char*>& order) const {
        std::vector<std::size_t> runs{0};
        const std::size_t n = order.size();
        std::size_t start = 0;
        while (start < n) {
            std::size_t end = start + 1;
            if (end < n && Less(order[end], order[end - 1])) {
                while (end < n && Less(order[end], order[end - 1])) ++end;
                std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                             order.begin() + static_cast<std::ptrdiff_t>(end));
            } else {
                while (end < n && !Less(order[end], order[end - 1])) ++end;
            }
            runs.push_back(end);
            start = end;
        }
        return runs;
    }

    // A stable merge of from[begin, middle) and from[middle, end) into to[begin, end). The
    // forms a few places ahead in both runs are fetched early: in the late passes they lie
    // far apart in memory, and waiting for them would cost more than the comparisons.
    void Merge(const std::vector<const char*>& from, std::vector<const char*>& to,
               std::size_t begin, std::size_t middle, std::size_t end) const {
        constexpr std::size_t kAhead = 4;
        std::size_t a = begin;
        std::size_t b = middle;
        std::size_t out = begin;
        while (a < middle && b < end) {
            if (a + kAhead < middle) __builtin_prefetch(from[a + kAhead]);
            if (b + kAhead < end) __builtin_prefetch(from[b + kAhead]);
            to[out++] = Less(from[b], from[a]) ? from[b++] : from[a++];
        }
        while (a < middle) to[out++] = from[a++];
        while (b < end) to[out++] = from[b++];
    }

    const Collator& collate_;
};

}  // namespace

int CompareDictionaryText(std::string_view a, std::string_view b) {
    const UpperCaser caser;
    return Sign(Collator()(CollationForm(caser, a).c_str(), CollationForm(caser, b).c_str()));
}

void SortWordList(WordList& list) {
    if (list.Count() >= 2) {
        const UpperCaser caser;
        const Collator collate;
        if (!InOrder(list, caser, collate)) {
            std::vector<std::uint32_t> order;
            {
                const CollationForms forms(list, caser);
                std::vector<const char*> sorted = forms.Forms();
                RunMergeSort(collate).Sort(sorted);
                order.reserve(sorted.size());
                // The forms lie in file order, so each index read is a jump in memory:
                // start the reads a few entries early.
                constexpr std::size_t kAhead = 8;
                for (std::size_t i = 0; i < sorted.size(); ++i) {
                    if (i + kAhead < sorted.size())
                        __builtin_prefetch(sorted[i + kAhead] - sizeof(std::uint32_t));
                    order.push_back(CollationForms::IndexOf(sorted[i]));
                }
            }
            list.Reorder(order);
        }
    }
    list.MarkSorted();
}

FindResult FindEntry(const WordList& list, std::string_view text) {
    if (!list.Sorted()) throw UnsortedListError();
    // The text's form is made once; each probed entry's form reuses one buffer.
    const UpperCaser caser;
    const Collator collate;
    const std::string textForm = CollationForm(caser, text);
    std::string entryForm;
    std::int32_t left = 0;
    std::int32_t right = list.Count() - 1;
    bool found = false;
    while (left <= right) {
        const std::int32_t middle = left + (right - left) / 2;
        entryForm.clear();
        AppendCollationForm(caser, list.EntryUnchecked(middle), entryForm);
        const int c = Sign(collate(textForm.c_str(), entryForm.c_str()));
        if (c == 1) {
            left = middle + 1;
        } else {
            right = middle - 1;
            if (c == 0) {
                found = true;
                left = middle;
            }
        }
    }
    return {found, left};
}

}  // namespace brivelo
