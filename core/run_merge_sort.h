// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stable natural merge sort: it finds the runs that are already in order and merges
// them, so a list in order costs n - 1 comparisons and a nearly ordered one little more.
//
// The items are small handles (offsets or pointers) to data that lies elsewhere in
// memory; `fetch` is told about an item a few places before it is compared, so that the
// late merge passes, whose items lie far apart, do not wait on memory.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brivelo {

// Run boundaries take 32 bits: a word list counts its entries in 32 bits, and random input
// has a run every two items, so the boundaries weigh as much as the items themselves.
template <typename Item, typename Less, typename Fetch>
class RunMergeSort {
  public:
    using RunBound = std::uint32_t;

    RunMergeSort(const Less& less, const Fetch& fetch) : less_(less), fetch_(fetch) {}

    void Sort(std::vector<Item>& items) const {
        const std::size_t n = items.size();
        std::vector<RunBound> runs = FindRuns(items);
        std::vector<Item> buffer(n);
        while (runs.size() > 2) {
            std::vector<RunBound> merged;
            merged.reserve(runs.size() / 2 + 2);
            std::size_t r = 0;
            for (; r + 2 < runs.size(); r += 2) {
                merged.push_back(runs[r]);
                Merge(items, buffer, runs[r], runs[r + 1], runs[r + 2]);
            }
            if (r + 1 < runs.size()) {
                merged.push_back(runs[r]);
                std::copy(items.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                          items.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                          buffer.begin() + static_cast<std::ptrdiff_t>(runs[r]));
            }
            merged.push_back(static_cast<RunBound>(n));
            runs = std::move(merged);
            items.swap(buffer);
        }
    }

  private:
    // Run boundaries: runs[k] .. runs[k+1] is in order; strictly falling runs are turned
    // round, which keeps equal items in their order.
    std::vector<RunBound> FindRuns(std::vector<Item>& items) const {
        std::vector<RunBound> runs{0};
        const std::size_t n = items.size();
        std::size_t start = 0;
        while (start < n) {
            std::size_t end = start + 1;
            if (end < n && less_(items[end], items[start])) {
                for (++end; end < n && less_(items[end], items[end - 1]);) ++end;
                std::reverse(items.begin() + static_cast<std::ptrdiff_t>(start),
                             items.begin() + static_cast<std::ptrdiff_t>(end));
            } else if (end < n) {
                for (++end; end < n && !less_(items[end], items[end - 1]);) ++end;
            }
            runs.push_back(static_cast<RunBound>(end));
            start = end;
        }
        return runs;
    }

    // A stable merge of from[begin, middle) and from[middle, end) into to[begin, end).
    void Merge(const std::vector<Item>& from, std::vector<Item>& to, std::size_t begin,
               std::size_t middle, std::size_t end) const {
        constexpr std::size_t kAhead = 4;
        std::size_t a = begin;
        std::size_t b = middle;
        std::size_t out = begin;
        while (a < middle && b < end) {
            if (a + kAhead < middle) fetch_(from[a + kAhead]);
            if (b + kAhead < end) fetch_(from[b + kAhead]);
            to[out++] = less_(from[b], from[a]) ? from[b++] : from[a++];
        }
        while (a < middle) to[out++] = from[a++];
        while (b < end) to[out++] = from[b++];
    }

    Less less_;
    Fetch fetch_;
};

}  // namespace brivelo
