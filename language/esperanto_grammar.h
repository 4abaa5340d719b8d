// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Esperanto grammar's endings, once: the word-class endings, the verb endings, the
// plural and the accusative, and the participle suffixes. Base forms, the word analysis
// and the Enter line's names for them all read these tables.

#include <span>
#include <string_view>

namespace brivelo::esperanto {

inline constexpr std::string_view kNounEnding = "o";
inline constexpr std::string_view kAdjectiveEnding = "a";
inline constexpr std::string_view kAdverbEnding = "e";
inline constexpr std::string_view kInfinitiveEnding = "i";
inline constexpr std::string_view kPluralEnding = "j";
inline constexpr std::string_view kAccusativeEnding = "n";
// The article's elided form: l' is la.
inline constexpr std::string_view kArticle = "la";

// What the Enter line calls each undone form, in German and Esperanto.
inline constexpr std::string_view kAccusativeName = "Akkusativ / akuzativo";
inline constexpr std::string_view kPluralName = "Plural / pluralo";
inline constexpr std::string_view kPluralAccusativeName = "Plural, Akkusativ / pluralo, akuzativo";
inline constexpr std::string_view kElisionName = "Elision / elizio";
inline constexpr std::string_view kParticipleName = "Partizip / participo";
inline constexpr std::string_view kOtherClassName = "andere Wortart / alia vortspeco";

// The tense and mood endings of a finite verb, each with what it names in German and
// Esperanto ("Präsens / prezenco").
struct VerbEnding {
    std::string_view text;
    std::string_view name;
};
std::span<const VerbEnding> VerbEndings();

// ant int ont (active), at it ot (passive).
std::span<const std::string_view> ParticipleSuffixes();

// The word-class endings o a e i.
std::span<const std::string_view> WordClassEndings();

// How words are built: the word classes a suffix goes after, and the class it makes
// (none: it keeps the class before it, as -eg- and -et- do). The participles go after verbs
// and make adjectives; -ul- goes after adjectives and verbs, -in- after nouns.
enum WordClass : unsigned { kNoun = 1, kAdjective = 2, kVerb = 4, kAnyClass = 7 };
struct SuffixClasses {
    std::string_view suffix;
    unsigned after;
    unsigned makes;  // 0: the class before it
    // Used freely to build words; the others (-id-, -er-, -um-, -on-, ...) build few, so a
    // word that merely ends in their letters is rather a root of its own (rapido, salono).
    bool productive = true;
};
std::span<const SuffixClasses> SuffixWordClasses();
// The vowels that may join two roots: dom-o-posedanto, unu-a-ranga.
std::span<const std::string_view> LinkingVowels();
// The words that stand as prefixes before a root: prepositions, ne, sin, mem, for, the
// numerals (el-iri, ne-bona, du-lingva); the correlatives (ĉiu-taga) count too.
bool IsPrefixWord(std::string_view lowerWord);
// The personal pronouns (mi, vi, ili, oni, ...); with the correlatives they are whole words
// that take -j and -n themselves (kiujn, min) and are never split (neniu is no ne-ni-u).
bool IsPronoun(std::string_view lowerWord);
// ki-, ti-, i-, ĉi-, neni- with -a, -al, -am, -e, -el, -es, -o, -om, -u (x-notation).
bool IsCorrelative(std::string_view lowerWord);

}  // namespace brivelo::esperanto
