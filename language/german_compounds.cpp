// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_compounds.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "collation_form.h"
#include "dictionary_order.h"
#include "entry_line.h"
#include "german_endings.h"
#include "german_linking.h"
#include "german_spelling.h"

namespace brivelo {

namespace {

using german::CapitalizedGerman;
using german::FoldedGerman;
using german::LowerGerman;
using german::StartsWithCapital;

// Byte offsets at which the word's letters begin, and its end. Nothing for a text that is
// not one word of letters: spaces, digits, hyphens and broken UTF-8 are no compound.
std::optional<std::vector<std::size_t>> LetterStarts(std::string_view word) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < word.size()) {
        const auto c = static_cast<unsigned char>(word[i]);
        starts.push_back(i);
        std::size_t length = 0;
        if (c < 0x80) {
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return std::nullopt;
            length = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
        } else {
            return std::nullopt;
        }
        if (i + length > word.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(word[i + k]) & 0xC0) != 0x80) return std::nullopt;
        i += length;
    }
    starts.push_back(word.size());
    return starts;
}

// The letters alone, small and without umlauts: the form in which a headword's start is
// compared with a piece of the word (the dictionary order passes over spaces and hyphens
// and, in most locales, over umlauts at first, so Tür... and Turm interleave).
bool Skipped(char c) {
    return c == ' ' || c == '-' || c == ',' || c == '\'';
}

std::string PrefixKey(std::string_view text) {
    std::string key = FoldedGerman(text);
    std::erase_if(key, Skipped);
    return key;
}

// Whether the text's key begins with the given key and goes on beyond it; letter by letter,
// without building the text's key (this runs on every entry a probe looks at).
bool KeyExtends(std::string_view text, std::string_view key) {
    std::size_t matched = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (Skipped(c)) {
            ++i;
            continue;
        }
        if (matched == key.size()) return true;
        std::string_view folded(&text[i], 1);
        std::size_t length = 1;
        char lowered = c;
        if (c >= 'A' && c <= 'Z') {
            lowered = static_cast<char>(c - 'A' + 'a');
            folded = std::string_view(&lowered, 1);
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            for (const german::Umlaut& u : german::Umlauts()) {
                for (const std::string_view form : {u.small, u.capital}) {
                    if (text.substr(i, form.size()) == form) {
                        folded = u.vowel;
                        length = form.size();
                    }
                }
            }
        }
        if (key.substr(matched, folded.size()) != folded) return false;
        matched += folded.size();
        i += length;
    }
    return false;
}

// What the list holds for a piece of the word: the headwords written like it but for case,
// a noun's (capital) and another's (small letters), and whether longer headwords begin
// with it, so that the piece is worth growing. index is where the piece would stand.
struct Probe {
    std::int32_t index = 0;
    std::optional<std::int32_t> capital;
    std::optional<std::int32_t> small;
    bool longer = false;
};

// Equal headwords and those that begin with the piece follow the binary search's landing
// closely; a few entries after it suffice even where the locale's order interleaves them.
constexpr std::int32_t kProbeWindow = 8;

// Probes of the list in its own order (the rule of the dictionary order's look-up), with
// one more way in: a piece that begins with a piece probed before stands at or after it,
// so its search gallops from there instead of halving the whole list again.
class Prober {
  public:
    explicit Prober(const WordList& list) : list_(list) {
        if (!list.Sorted()) throw UnsortedListError();
    }

    // from: where a piece that the given one begins with stands, or -1.
    Probe Of(std::string_view piece, std::int32_t from) {
        Probe probe;
        probe.index = LowerBound(piece, from);
        const std::string lower = LowerGerman(piece);
        const std::string key = PrefixKey(piece);
        const std::int32_t last = std::min(list_.Count(), probe.index + kProbeWindow);
        for (std::int32_t k = probe.index; k < last; ++k) {
            const std::string_view headword = Headword(list_.EntryUnchecked(k));
            // Small letters keep the length of each letter, so only a headword of the
            // piece's length can be written like it.
            if (headword.size() == lower.size() && LowerGerman(headword) == lower) {
                std::optional<std::int32_t>& slot =
                    StartsWithCapital(headword) ? probe.capital : probe.small;
                if (!slot) slot = k;
            } else if (!probe.longer && KeyExtends(headword, key)) {
                probe.longer = true;
            }
        }
        return probe;
    }

  private:
    // Whether the entry's headword sorts before the text whose form is textForm_.
    bool Before(std::int32_t index) {
        headForm_.clear();
        AppendCollationForm(caser_, Headword(list_.EntryUnchecked(index)), headForm_);
        return collate_(headForm_.c_str(), textForm_.c_str()) < 0;
    }

    // The first entry whose headword does not sort before the text.
    std::int32_t LowerBound(std::string_view text, std::int32_t from) {
        textForm_ = CollationForm(caser_, text);
        std::int32_t low = 0;  // the answer is in [low, high]
        std::int32_t high = list_.Count();
        if (from >= 0) {
            if (from >= high || !Before(from)) return std::min(from, high);
            // Entries before from+step sort before the text; double the step until one
            // does not.
            std::int32_t step = 1;
            low = from + 1;
            while (from + step < high && Before(from + step)) {
                low = from + step + 1;
                step *= 2;
            }
            high = std::min(high, from + step);
        }
        while (low < high) {
            const std::int32_t middle = low + (high - low) / 2;
            if (Before(middle))
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    const WordList& list_;
    const UpperCaser caser_;
    const Collator collate_;
    std::string textForm_;
    std::string headForm_;
};

constexpr std::size_t kLongestLink = [] {
    std::size_t longest = 0;
    for (const std::string_view link : german::kLinkingElements)
        longest = std::max(longest, link.size());
    return longest;
}();

// How a member stands for its entry. The order is the preference among members of the
// same letters: the headword itself, a noun that drops its -e (Schul-freundin), a noun in
// its plural's umlaut before -er- or -e- (Kräut-er-tee, Gäns-e-braten), a verb stem
// (Schreib-tisch); the inflected last member is tried only where no headword ends the word.
enum class MemberKind { Headword, ElidedE, Umlauted, VerbStem, BaseForm };

// One member: letters [from, to) of the word, explained by an entry of the list.
struct Member {
    std::size_t from;
    std::size_t to;
    std::int32_t entry;
    MemberKind kind;
    bool noun;  // its headword has a capital, so it takes linking elements
    // A verb's infinitive inside the word (Sonnen- read as sonnen): German puts a verb's
    // stem there, so this reading is the last resort.
    bool infinitive;
};

// A split of the word from some letter to its end: members, each but the last followed by
// the letters of the linking element behind it (0 for none).
struct Split {
    std::vector<std::size_t> members;  // indices into the member list
    std::vector<std::size_t> links;
    std::size_t linkCount = 0;
    std::size_t infinitives = 0;
};

// Whether a member may be followed by the given linking element (empty for none): any
// behind nouns, -e- behind a verb stem (Warte-zimmer, Bade-see), and a noun with its
// plural's umlaut only with the rest of its plural, -er- or -e-.
bool TakesLink(const Member& m, std::string_view link) {
    if (m.kind == MemberKind::Umlauted) return link == "er" || link == "e";
    if (link.empty()) return true;
    return m.noun || (m.kind == MemberKind::VerbStem && link == "e");
}

bool IsLinkingElement(std::string_view text) {
    return std::find(german::kLinkingElements.begin(), german::kLinkingElements.end(), text) !=
           german::kLinkingElements.end();
}

// The preference of a member among those of the same letters, smaller first; a verb stem
// followed by -e- comes before a noun of its letters (Bade-see is baden + See, not Bad).
int Rank(const Member& m, std::string_view linkBehind) {
    if (m.kind == MemberKind::VerbStem && linkBehind == "e") return -1;
    return static_cast<int>(m.kind);
}

}  // namespace

GermanCompounds::GermanCompounds(const WordList& deutsch, BaseFormOf baseForm)
    : deutsch_(deutsch), baseForm_(std::move(baseForm)) {}

std::optional<WordAnalysis> GermanCompounds::Of(std::string_view word) const {
    if (deutsch_.Empty()) return std::nullopt;
    const std::optional<std::vector<std::size_t>> starts = LetterStarts(word);
    if (!starts) return std::nullopt;
    const std::size_t letters = starts->size() - 1;
    if (letters < 2 * kMinimumMemberLetters || letters > kLongestWordLetters) return std::nullopt;
    auto text = [&](std::size_t from, std::size_t to) {
        return word.substr((*starts)[from], (*starts)[to] - (*starts)[from]);
    };
    // The linking element between a member ending at one letter and the next member
    // beginning at another, in small letters; empty where they touch.
    auto linkText = [&](std::size_t to, std::size_t next) { return LowerGerman(text(to, next)); };
    auto linksTo = [&](const Member& m, std::size_t next) {
        const std::string link = linkText(m.to, next);
        return (link.empty() || IsLinkingElement(link)) && TakesLink(m, link);
    };
    // A noun compound ends in a noun (its capital stands at the start of the word); any
    // other word ends in an adjective or a verb, written in small letters.
    const bool capitalWord = StartsWithCapital(word);

    auto addMember = [&](std::size_t from, std::size_t to, std::int32_t entry, MemberKind kind,
                         std::vector<Member>& out) {
        const std::string_view headword = Headword(deutsch_.EntryUnchecked(entry));
        const bool noun = StartsWithCapital(headword);
        const bool infinitive =
            to < letters && kind == MemberKind::Headword && !noun && headword.ends_with('n');
        out.push_back({from, to, entry, kind, noun, infinitive});
    };

    // The members, from the start of the word on: only from the letters where one may
    // begin, the start and behind each member found, with or without a linking element.
    std::vector<Member> members;
    std::vector<bool> memberStart(letters + 1, false);
    memberStart[0] = true;
    std::vector<bool> lastFound(letters + 1, false);
    // How far the pieces from each start stayed the beginnings of headwords.
    std::vector<std::size_t> reach(letters + 1, 0);
    for (std::size_t from = 0; from <= letters; ++from) reach[from] = from;
    // The small-letter headword ending a noun compound, kept as the fallback.
    std::vector<std::optional<std::int32_t>> smallLastFrom(letters + 1);
    Prober prober(deutsch_);
    for (std::size_t from = 0; from < letters; ++from) {
        if (!memberStart[from]) continue;
        std::int32_t shorter = -1;  // where the last piece probed from here stands
        std::string shorterPlain;   // the last piece without its umlaut, and where it stands
        std::int32_t shorterPlainAt = -1;
        for (std::size_t to = from + kMinimumMemberLetters; to <= letters; ++to) {
            const bool last = to == letters;
            // A member inside the word leaves room for the last one; a piece without it
            // is probed only to tell how far the headwords' beginnings reach.
            const bool room = letters - to >= kMinimumMemberLetters;
            const std::string_view piece = text(from, to);
            const Probe probe = prober.Of(piece, shorter);
            shorter = probe.index;
            if (probe.longer || probe.capital || probe.small) reach[from] = to;
            if (last) {
                // The last member has the word's class; in a noun compound a verb or an
                // adjective of its letters is only the fallback (Schneeschaufeln ends in
                // Schaufel, not schaufeln). The whole word is a headword in either case.
                const std::optional<std::int32_t> entry =
                    capitalWord && from > 0 ? probe.capital
                                            : (probe.small ? probe.small : probe.capital);
                if (entry) {
                    addMember(from, to, *entry, MemberKind::Headword, members);
                    lastFound[from] = true;
                } else if (probe.small) {
                    smallLastFrom[from] = probe.small;
                }
                break;
            }
            // A member inside the word is mostly a noun.
            const std::optional<std::int32_t> entry = probe.capital ? probe.capital : probe.small;
            if (entry && room) addMember(from, to, *entry, MemberKind::Headword, members);
            // A noun in the umlaut of its plural: Kräut-er-tee is Kraut + Tee. (Where the
            // locale's order tells umlauts from their vowels, only the piece without the
            // umlaut shows whether a headword begins like it.)
            bool longer = probe.longer;
            if (const std::string plain = german::WithoutLastUmlaut(LowerGerman(piece));
                !plain.empty()) {
                const bool grows = !shorterPlain.empty() && plain.starts_with(shorterPlain);
                const Probe umlauted = prober.Of(plain, grows ? shorterPlainAt : -1);
                shorterPlain = plain;
                shorterPlainAt = umlauted.index;
                if (umlauted.capital && room)
                    addMember(from, to, *umlauted.capital, MemberKind::Umlauted, members);
                longer = longer || umlauted.longer;
                if (umlauted.longer || umlauted.capital) reach[from] = to;
            }
            if (!longer) {
                // No headword begins with this piece (so neither the noun with its -e nor
                // the verb does): no longer piece from here is a member.
                if (!entry) break;
                continue;
            }
            if (!room) continue;
            const std::string lower = LowerGerman(piece);
            // Neither a noun that drops its -e nor a verb's stem ends in -e.
            if (lower.ends_with('e')) continue;
            // A noun that drops its -e inside a compound: Schul-freundin, Kirch-turm.
            const Probe elided = prober.Of(lower + "e", probe.index);
            if (elided.capital) addMember(from, to, *elided.capital, MemberKind::ElidedE, members);
            // A verb's stem leads a compound for its infinitive: Schreib-tisch, Wander-weg.
            if (from > 0) continue;
            std::vector<std::string> infinitives = {lower + "en"};
            if (lower.ends_with("el") || lower.ends_with("er")) infinitives.push_back(lower + "n");
            for (const std::string& infinitive : infinitives) {
                const Probe verb = prober.Of(infinitive, probe.index);
                if (verb.small) {
                    addMember(from, to, *verb.small, MemberKind::VerbStem, members);
                    break;
                }
            }
        }
        for (const Member& m : members) {
            if (m.from != from || m.to >= letters) continue;
            for (std::size_t next = m.to; next < letters && next <= m.to + kLongestLink; ++next)
                if (linksTo(m, next)) memberStart[next] = true;
        }
    }

    // The last member inflected: Manteltaschen ends in Tasche, Obstbäume in Baum.
    for (std::size_t from = kMinimumMemberLetters; from + kMinimumMemberLetters <= letters;
         ++from) {
        if (!memberStart[from] || lastFound[from]) continue;
        // A base form is the inflected word less an ending (and an umlaut), so it begins
        // like the word: where no headword begins like the rest, none is its base form,
        // and the stemmer need not be asked.
        const std::string_view rest = text(from, letters);
        if (reach[from] + german::LongestEndingLetters() < letters) continue;
        std::string last(rest);
        if (capitalWord) last = CapitalizedGerman(last);
        const std::optional<std::string> base = baseForm_(last);
        std::optional<std::int32_t> entry;
        if (base) {
            const FindResult found = FindHeadword(deutsch_, *base);
            if (found.found && Headword(deutsch_.EntryUnchecked(found.index)) == *base)
                entry = found.index;
        }
        if (entry)
            addMember(from, letters, *entry, MemberKind::BaseForm, members);
        else if (smallLastFrom[from])
            addMember(from, letters, *smallLastFrom[from], MemberKind::Headword, members);
    }

    // The best split of each end of the word, from the last letter back. Rules, in order:
    // fewer members (Kindergarten + Platz before Kind + er + Garten + Platz); fewer verb
    // infinitives inside the word (Sonne + n + Creme before sonnen + Creme); fewer linking
    // elements (Kinder + Wagen before Kind + er + Wagen); longer members from the left
    // (Liebe + s + Brief before lieb + es + Brief); then by the members' kinds from the
    // left (see MemberKind and Rank).
    auto rankAt = [&](const Split& s, std::size_t k) {
        const Member& m = members[s.members[k]];
        const std::string link =
            k < s.links.size() ? linkText(m.to, m.to + s.links[k]) : std::string();
        return Rank(m, link);
    };
    auto better = [&](const Split& a, const Split& b) {
        if (a.members.size() != b.members.size()) return a.members.size() < b.members.size();
        if (a.infinitives != b.infinitives) return a.infinitives < b.infinitives;
        if (a.linkCount != b.linkCount) return a.linkCount < b.linkCount;
        for (std::size_t k = 0; k < a.members.size(); ++k) {
            const Member& ma = members[a.members[k]];
            const Member& mb = members[b.members[k]];
            if (ma.to - ma.from != mb.to - mb.from) return ma.to - ma.from > mb.to - mb.from;
        }
        for (std::size_t k = 0; k < a.members.size(); ++k)
            if (rankAt(a, k) != rankAt(b, k)) return rankAt(a, k) < rankAt(b, k);
        return false;
    };
    std::vector<std::optional<Split>> best(letters + 1);
    for (std::size_t from = letters; from-- > 0;) {
        if (!memberStart[from]) continue;
        for (std::size_t index = 0; index < members.size(); ++index) {
            const Member& m = members[index];
            if (m.from != from) continue;
            std::vector<Split> splits;
            if (m.to == letters) splits.push_back({{index}, {}, 0, 0});
            for (std::size_t next = m.to; next < letters && next <= m.to + kLongestLink; ++next) {
                if (!best[next] || !linksTo(m, next)) continue;
                const Split& rest = *best[next];
                Split split{{index}, {next - m.to}, rest.linkCount, rest.infinitives};
                split.members.insert(split.members.end(), rest.members.begin(), rest.members.end());
                split.links.insert(split.links.end(), rest.links.begin(), rest.links.end());
                if (next > m.to) ++split.linkCount;
                if (m.infinitive) ++split.infinitives;
                splits.push_back(std::move(split));
            }
            for (Split& split : splits)
                if (!best[from] || better(split, *best[from])) best[from] = std::move(split);
        }
    }
    if (!best[0] || best[0]->members.size() < 2) return std::nullopt;
    // One member alone, inflected: the word has an entry of its own, not an analysis.
    if (baseForm_(word)) return std::nullopt;

    WordAnalysis analysis;
    analysis.list = Direction::DeutEspa;
    const Split& split = *best[0];
    for (std::size_t k = 0; k < split.members.size(); ++k) {
        const Member& m = members[split.members[k]];
        const std::string_view line = deutsch_.EntryUnchecked(m.entry);
        analysis.parts.push_back({std::string(text(m.from, m.to)), std::string(Headword(line)),
                                  std::string(TranslationText(line))});
        if (k < split.links.size() && split.links[k] > 0)
            analysis.parts.push_back(
                {std::string(text(m.to, m.to + split.links[k])), std::nullopt, ""});
        if (k + 1 == split.members.size()) analysis.landing = std::string(Headword(line));
    }
    return analysis;
}

}  // namespace brivelo
