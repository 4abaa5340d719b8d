// SPDX-License-Identifier: GPL-3.0-or-later
#include "synthetic_dictionary.h"

#include <array>
#include <random>
#include <string_view>

#include "word_list.h"
#include "word_list_sort.h"

namespace brivelo::bench {

namespace {

constexpr std::array<std::string_view, 30> kEoOnsets = {
    "",  "b", "c", "cx", "d",  "f", "g", "gx", "h",  "hx", "j",  "jx", "k",  "l",  "m",
    "n", "p", "r", "s",  "sx", "t", "v", "z",  "kr", "pl", "st", "tr", "sp", "gl", "ux"};
constexpr std::array<std::string_view, 9> kEoVowels = {"a",   "e",  "i",  "o", "u",
                                                       "aux", "ej", "oj", "aj"};
constexpr std::array<std::string_view, 25> kEoEndings = {
    "o",    "a",   "i",   "e",   "oj",  "aj",  "on",   "as",   "is",  "os",  "us",  "u",  "ejo",
    "isto", "ino", "eto", "ego", "ulo", "igi", "igxi", "ebla", "ema", "ano", "aro", "ilo"};
constexpr std::array<std::string_view, 13> kEoPrefixes = {
    "", "", "", "", "mal", "re", "ek", "dis", "ge", "bo", "pra", "fi", "eks"};
constexpr std::array<std::string_view, 20> kEoAffixes = {
    "mal~",  "~eg~", "~et~", "~ul~", "~in~", "~ej~", "~ist~", "~ig~", "~igx~", "~ebl~",
    "~ind~", "~em~", "~an~", "~ar~", "~o",   "~a",   "~e",    "~i",   "~as",   "~j"};
constexpr std::array<std::string_view, 29> kDeOnsets = {
    "",  "b",   "d",  "f",  "g",  "h",  "k",  "l",  "m",  "n",  "p",  "r",   "s",  "t", "w",
    "z", "sch", "st", "sp", "br", "kr", "pf", "tr", "gr", "fl", "ch", "str", "kn", "qu"};
constexpr std::array<std::string_view, 14> kDeVowels = {"a", "e",  "i",  "o",  "u",  "ä",  "ö",
                                                        "ü", "ei", "au", "eu", "ie", "äu", "aa"};
constexpr std::array<std::string_view, 15> kDeCodas = {
    "", "n", "r", "l", "s", "ß", "ch", "ck", "nd", "ng", "st", "tz", "rt", "ft", "mm"};
constexpr std::array<std::string_view, 16> kDeSuffixes = {
    "",   "",     "ung",  "heit", "keit",   "chen", "lein", "er",
    "en", "isch", "lich", "bar",  "schaft", "tum",  "nis",  "e"};

class Words {
  public:
    explicit Words(std::uint32_t seed) : random_(seed) {}

    template <std::size_t N>
    std::string_view Pick(const std::array<std::string_view, N>& choices) {
        return choices[Below(N)];
    }
    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

    std::string Esperanto() {
        std::string word(Pick(kEoPrefixes));
        for (std::size_t i = 0, n = 1 + Below(3); i < n; ++i) {
            word += Pick(kEoOnsets);
            word += Pick(kEoVowels);
        }
        word += kEoOnsets[1 + Below(kEoOnsets.size() - 1)];
        word += Pick(kEoEndings);
        if (Chance(0.05)) word[0] = static_cast<char>(word[0] - 'a' + 'A');
        return word;
    }

    std::string German(bool noun) {
        std::string word;
        for (std::size_t i = 0, n = 1 + Below(3); i < n; ++i) {
            word += Pick(kDeOnsets);
            word += Pick(kDeVowels);
            word += Pick(kDeCodas);
        }
        word += Pick(kDeSuffixes);
        if (noun && word[0] >= 'a' && word[0] <= 'z')
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        return word;
    }

    template <typename Make>
    std::string Phrase(Make make) {
        std::string phrase = make();
        for (std::size_t i = 0, n = 1 + Below(2); i < n; ++i) phrase += " " + make();
        return phrase;
    }

    template <typename Make>
    std::string Translations(Make make) {
        constexpr std::array<std::size_t, 6> kCounts = {1, 1, 2, 2, 3, 4};
        std::string list = make();
        for (std::size_t i = 1, n = kCounts[Below(kCounts.size())]; i < n; ++i)
            list += ", " + make();
        return list;
    }

    std::string Line(Language language) {
        const double r = std::uniform_real_distribution<double>(0, 1)(random_);
        if (language == Language::Esperanto) {
            std::string head = r < 0.002  ? std::string(Pick(kEoAffixes))
                               : r < 0.08 ? Phrase([this] { return Esperanto(); })
                                          : Esperanto();
            return head + " ;" + Translations([this] { return German(Chance(0.6)); });
        }
        std::string head =
            r < 0.08 ? Phrase([this] { return German(Chance(0.5)); }) : German(Chance(0.6));
        if (Chance(0.03)) {
            for (char& c : head) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return head + " ;" + Translations([this] { return Esperanto(); });
    }

  private:
    std::mt19937 random_;
};

}  // namespace

std::vector<std::string> SyntheticLines(Language language, std::size_t count, std::uint32_t seed) {
    Words words(seed + (language == Language::Deutsch ? 7919 : 0));
    std::vector<std::string> lines;
    lines.reserve(count);
    while (lines.size() < count) {
        // About one line in two hundred repeats an earlier one.
        if (!lines.empty() && words.Chance(0.005)) {
            lines.push_back(lines[words.Below(lines.size())]);
        } else {
            lines.push_back(words.Line(language));
        }
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) (text += line) += '\n';
    return text;
}

std::vector<std::string> InDictionaryOrder(const std::vector<std::string>& lines) {
    WordList list(lines);
    SortWordList(list);
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (std::int32_t i = 0; i < list.Count(); ++i) sorted.emplace_back(list.EntryUnchecked(i));
    return sorted;
}

}  // namespace brivelo::bench
