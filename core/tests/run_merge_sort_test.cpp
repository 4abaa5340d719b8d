// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace brivelo {
namespace {

// Items are positions into a table of keys, as the dictionary sort's items are offsets
// of forms; equal keys must keep the order of their positions.
template <typename Item>
struct Sorted {
    std::vector<Item> items;
    std::size_t comparisons = 0;
    std::size_t fetchedOutside = 0;
};

template <typename Item>
Sorted<Item> SortPositions(const std::vector<int>& keys) {
    Sorted<Item> result;
    for (std::size_t i = 0; i < keys.size(); ++i) result.items.push_back(static_cast<Item>(i));
    const auto less = [&](Item a, Item b) {
        ++result.comparisons;
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    };
    const auto fetch = [&](Item a) {
        if (static_cast<std::size_t>(a) >= keys.size()) ++result.fetchedOutside;
    };
    RunMergeSort<Item, decltype(less), decltype(fetch)>(less, fetch).Sort(result.items);
    return result;
}

template <typename Item>
std::vector<Item> StableOrder(const std::vector<int>& keys) {
    std::vector<Item> items;
    for (std::size_t i = 0; i < keys.size(); ++i) items.push_back(static_cast<Item>(i));
    std::stable_sort(items.begin(), items.end(), [&](Item a, Item b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    return items;
}

struct Shape {
    const char* name;
    std::vector<int> keys;
    // A list in order, or in strictly falling order, is one run: n - 1 comparisons.
    bool oneRun;
};

std::vector<int> Rising(int n) {
    std::vector<int> keys;
    for (int i = 0; i < n; ++i) keys.push_back(i / 3);  // ties inside the run
    return keys;
}

std::vector<int> Falling(int n) {
    std::vector<int> keys;
    for (int i = n; i > 0; --i) keys.push_back(i);
    return keys;
}

class RunMergeSortShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(RunMergeSortShapes, GivesTheStableOrder) {
    const Shape& shape = GetParam();
    const auto narrow = SortPositions<std::uint32_t>(shape.keys);
    const auto wide = SortPositions<std::uint64_t>(shape.keys);
    EXPECT_EQ(narrow.items, StableOrder<std::uint32_t>(shape.keys));
    EXPECT_EQ(wide.items, StableOrder<std::uint64_t>(shape.keys));
    EXPECT_EQ(narrow.fetchedOutside, 0u);
    if (shape.oneRun) {
        EXPECT_EQ(narrow.comparisons, shape.keys.size() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunMergeSortShapes,
    ::testing::Values(Shape{"Empty", {}, false}, Shape{"One", {7}, false},
                      Shape{"InOrderWithTies", Rising(100), true},
                      Shape{"StrictlyFalling", Falling(100), true},
                      // A falling stretch holding equal keys must not
                      // be turned round as one piece.
                      Shape{"FallingWithTies", {5, 4, 4, 3, 3, 3, 1, 1, 0}, false},
                      Shape{"RunsOfUnevenLength", {1, 2, 3, 0, 9, 8, 2, 2, 2, 5, 0}, false},
                      Shape{"AllEqual", std::vector<int>(33, 4), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunMergeSortRandom, AgreesWithAStableSortOnManyTies) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 300; ++round) {
        std::vector<int> keys(random() % 400);
        const int spread = 1 + static_cast<int>(random() % 50);
        for (int& key : keys) key = static_cast<int>(random() % static_cast<unsigned>(spread));
        // Some rounds are nearly in order: a few keys moved in a sorted list.
        if (round % 3 == 0) {
            std::sort(keys.begin(), keys.end());
            for (int swaps = 0; swaps < 3 && keys.size() > 1; ++swaps) {
                std::swap(keys[random() % keys.size()], keys[random() % keys.size()]);
            }
        }
        ASSERT_EQ(SortPositions<std::uint32_t>(keys).items, StableOrder<std::uint32_t>(keys))
            << "round " << round;
    }
}

}  // namespace
}  // namespace brivelo
