// SPDX-License-Identifier: GPL-3.0-or-later
#include "near_misses.h"

#include <algorithm>
#include <cstdlib>

#include "entry_line.h"
#include "esperanto_spelling.h"

namespace brivelo {

namespace {

// A byte that starts no valid sequence stands for itself, apart from every code point.
constexpr char32_t kBrokenByte = 0x110000;

// The next code point of valid UTF-8 and its length, or the byte alone.
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                         : lead >= 0xE0                 ? 3
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                                                        : 0;
    if (lead >= 0xF5) length = 0;
    if (length == 0 || text.size() < length) return {kBrokenByte + lead, 1};
    char32_t cp = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {kBrokenByte + lead, 1};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kBrokenByte + lead, 1};
    return {cp, length};
}

// Small letters of ASCII, Latin-1 and Latin Extended-A, where Esperanto's letters and most
// European ones lie; other scripts compare as written.
char32_t Small(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x130) return c;  // capital I with dot: its small letter is plain i, not 0x131
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c + (c & 1);
    if (c == 0x178) return 0xFF;
    return c;
}

}  // namespace

namespace {

// Appends the folded letters of the text; false, with nothing appended, where there are
// more than the limit.
bool AppendFolded(std::string_view text, bool readXNotation, std::size_t limit,
                  std::u32string& out) {
    const std::size_t before = out.size();
    for (std::string_view rest = text; !rest.empty();) {
        if (out.size() - before == limit) {
            out.resize(before);
            return false;
        }
        const esperanto::SpecialLetter* letter =
            readXNotation && rest.size() > 1 && (rest[1] == esperanto::kXMark || rest[1] == 'X')
                ? esperanto::WithDiacritic(rest[0])
                : nullptr;
        if (letter != nullptr) {
            out += Small(NextCodePoint(letter->letter).first);
            rest.remove_prefix(2);
            continue;
        }
        const auto [cp, length] = NextCodePoint(rest);
        out += Small(cp);
        rest.remove_prefix(length);
    }
    return true;
}

// The first six letters of a word (or the last six, read backwards) as two numbers that
// sort as the words do; equal numbers leave the order to the whole words.
struct SortKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::uint32_t word = 0;

    SortKey(std::u32string_view letters, bool backwards, std::uint32_t index) : word(index) {
        for (std::size_t k = 0; k < 6; ++k) {
            const char32_t c = k < letters.size()
                                   ? (backwards ? letters[letters.size() - 1 - k] : letters[k])
                                   : char32_t{0};
            std::uint64_t& key = k < 3 ? high : low;
            key = (key << 21) | c;
        }
    }
    SortKey() = default;
};

}  // namespace

std::u32string FoldedLetters(std::string_view text, bool readXNotation) {
    std::u32string out;
    AppendFolded(text, readXNotation, text.size() + 1, out);
    return out;
}

NearMisses::NearMisses(const WordList& list, bool readXNotation) : readXNotation_(readXNotation) {
    // Every headword folded into one buffer, then sorted by a key of its first letters and,
    // where the keys are equal, by the whole word and the entry.
    std::u32string folded;
    std::vector<std::uint32_t> from;
    std::vector<std::int32_t> entry;
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        const std::size_t start = folded.size();
        if (!AppendFolded(Headword(list.EntryUnchecked(i)), readXNotation, kMaxNearMissLetters,
                          folded) ||
            folded.size() == start)
            continue;
        from.push_back(static_cast<std::uint32_t>(start));
        entry.push_back(i);
    }
    from.push_back(static_cast<std::uint32_t>(folded.size()));
    const auto word = [&](std::uint32_t k) {
        return std::u32string_view(folded).substr(from[k], from[k + 1] - from[k]);
    };
    std::vector<SortKey> order(entry.size());
    for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = SortKey(word(k), false, k);
    std::sort(order.begin(), order.end(), [&](const SortKey& a, const SortKey& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        const int c = word(a.word).compare(word(b.word));
        return c != 0 ? c < 0 : entry[a.word] < entry[b.word];
    });
    letters_.reserve(folded.size());
    starts_.push_back(0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::u32string_view w = word(order[i].word);
        if (i > 0 && w == word(order[i - 1].word)) continue;
        letters_ += w;
        starts_.push_back(static_cast<std::uint32_t>(letters_.size()));
        entries_.push_back(entry[order[i].word]);
    }

    order.resize(entries_.size());
    for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = SortKey(Word(k), true, k);
    std::sort(order.begin(), order.end(), [this](const SortKey& a, const SortKey& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        const std::u32string_view x = Word(a.word), y = Word(b.word);
        return std::lexicographical_compare(x.rbegin(), x.rend(), y.rbegin(), y.rend());
    });
    for (const SortKey& key : order) byEnding_.push_back(key.word);
}

std::optional<NearMisses::Match> NearMisses::Nearest(std::string_view text, int maxDistance) const {
    const std::u32string folded = FoldedLetters(text, readXNotation_);
    if (folded.empty() || folded.size() > kMaxNearMissLetters || maxDistance < 0)
        return std::nullopt;
    // A slip of one letter is the common case, and its walk prunes early.
    std::optional<Match> best = Walk(folded, std::min(maxDistance, 1), kNoSplit);
    if (best || maxDistance < 2) return best;
    if (maxDistance > 2) return Walk(folded, maxDistance, kNoSplit);
    // Two edits: at most one of them falls on the first half of the text, or both do and
    // the second half stands unchanged at the end of the headword. The first case is a
    // walk that allows one edit only until the half, the second a range of the headwords
    // sorted by their endings.
    const std::size_t half = folded.size() / 2;
    best = Walk(folded, 2, static_cast<int>(half));
    Endings(folded, half, best);
    return best;
}

namespace {

// The distance between two short texts, in full.
int Distance(std::u32string_view a, std::u32string_view b) {
    std::vector<int> d((a.size() + 1) * (b.size() + 1));
    const std::size_t w = b.size() + 1;
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i * w + j] = static_cast<int>(i + j);
                continue;
            }
            int v = std::min({d[(i - 1) * w + j] + 1, d[i * w + j - 1] + 1,
                              d[(i - 1) * w + j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, d[(i - 2) * w + j - 2] + 1);
            d[i * w + j] = v;
        }
    }
    return d.back();
}

// Compares the word's last letters with the ending, read backwards: 0 where the word ends
// so; the order of the headwords sorted by their endings.
int CompareEnding(std::u32string_view word, std::u32string_view ending) {
    for (std::size_t k = 0; k < ending.size(); ++k) {
        if (k == word.size()) return -1;
        const char32_t a = word[word.size() - 1 - k];
        const char32_t b = ending[ending.size() - 1 - k];
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

}  // namespace

void NearMisses::Keep(std::optional<Match>& best, std::size_t word, int distance) const {
    if (!best || distance < best->distance ||
        (distance == best->distance && entries_[word] < best->entry))
        best = Match{entries_[word], distance};
}

void NearMisses::Endings(const std::u32string& text, std::size_t half,
                         std::optional<Match>& best) const {
    const std::u32string_view whole = text;
    const std::u32string_view ending = whole.substr(half);
    const std::u32string_view start = whole.substr(0, half);
    const auto first =
        std::partition_point(byEnding_.begin(), byEnding_.end(),
                             [&](std::uint32_t w) { return CompareEnding(Word(w), ending) < 0; });
    const auto last = std::partition_point(first, byEnding_.end(), [&](std::uint32_t w) {
        return CompareEnding(Word(w), ending) == 0;
    });
    for (auto it = first; it != last; ++it) {
        const std::u32string_view word = Word(*it);
        if (word.size() + 2 < text.size() || word.size() > text.size() + 2) continue;
        const int distance = Distance(word.substr(0, word.size() - ending.size()), start);
        if (distance <= 2) Keep(best, *it, distance);
    }
}

std::optional<NearMisses::Match> NearMisses::Walk(const std::u32string& text, int maxDistance,
                                                  int oneEditUntil) const {
    const int m = static_cast<int>(text.size());
    const int far = maxDistance + 1;  // any distance beyond the bound
    const int width = m + 1;
    // rows[i * width + j]: the distance from the first i letters of the current headword
    // to the first j letters of the text. Only cells within maxDistance of the diagonal can
    // stay within the bound; the others keep "far".
    std::vector<int> rows(static_cast<std::size_t>(kMaxNearMissLetters + 1) * width, far);
    for (int j = 0; j <= std::min(m, maxDistance); ++j) rows[j] = j;
    for (int j = 0; j <= std::min(m, oneEditUntil); ++j)
        if (rows[j] > 1) rows[j] = far;

    std::optional<Match> best;
    int bound = maxDistance;  // narrows to the best distance found
    std::size_t rowsOf = 0;   // the headword whose prefix the valid rows belong to
    int validRows = 0;        // rows 1 .. validRows hold that prefix's distances
    const std::size_t n = entries_.size();
    for (std::size_t w = 0; w < n;) {
        const std::u32string_view word = Word(w);
        const std::u32string_view previous = Word(rowsOf);
        int depth = 0;
        while (depth < validRows && depth < static_cast<int>(word.size()) &&
               word[depth] == previous[depth])
            ++depth;
        rowsOf = w;
        validRows = depth;
        bool pruned = false;
        for (int i = depth + 1; i <= static_cast<int>(word.size()); ++i) {
            int* row = &rows[static_cast<std::size_t>(i) * width];
            const int* up = row - width;
            const int* upUp = i >= 2 ? up - width : nullptr;
            int rowMin = far;
            // The least a swap of this row's letter with the next one could give the row
            // after: the letter must be the text's next but one.
            int swapMin = far;
            const int from = std::max(0, i - maxDistance);
            const int to = std::min(m, i + maxDistance);
            for (int j = from; j <= to; ++j) {
                int d;
                if (j == 0) {
                    d = i;
                } else {
                    const char32_t letter = word[i - 1];
                    d = std::min(
                        {up[j] + 1, row[j - 1] + 1, up[j - 1] + (letter == text[j - 1] ? 0 : 1)});
                    if (upUp != nullptr && j >= 2 && letter == text[j - 2] &&
                        word[i - 2] == text[j - 1])
                        d = std::min(d, upUp[j - 2] + 1);
                }
                // Until the given column of the text, one edit at most.
                if (j <= oneEditUntil && d > 1) d = far;
                row[j] = std::min(d, far);
                rowMin = std::min(rowMin, row[j]);
                if (j >= 1 && j < m && word[i - 1] == text[j])
                    swapMin = std::min(swapMin, up[j - 1] + 1);
            }
            validRows = i;
            // No headword starting with these i letters can come within the bound where
            // this row is beyond it and no swap from the row before can bring the next row
            // back (without the one-edit limit the second follows from the first).
            if (rowMin > bound && swapMin > bound) {
                // Gallop, then halve, to the first headword that starts otherwise.
                const std::u32string_view prefix = word.substr(0, i);
                auto sharesPrefix = [&](std::size_t k) { return Word(k).starts_with(prefix); };
                std::size_t step = 1, low = w + 1, high = w + 1;
                while (high < n && sharesPrefix(high)) {
                    low = high + 1;
                    high = w + 1 + (step *= 2);
                }
                high = std::min(high, n);
                while (low < high) {
                    const std::size_t mid = low + (high - low) / 2;
                    if (sharesPrefix(mid))
                        low = mid + 1;
                    else
                        high = mid;
                }
                w = low;
                pruned = true;
                break;
            }
        }
        if (pruned) continue;
        const int length = static_cast<int>(word.size());
        if (std::abs(length - m) <= maxDistance) {
            const int distance = rows[static_cast<std::size_t>(length) * width + m];
            if (distance <= bound) {
                Keep(best, w, distance);
                bound = best->distance;
            }
        }
        ++w;
    }
    return best;
}

}  // namespace brivelo
