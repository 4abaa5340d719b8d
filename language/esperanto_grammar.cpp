// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_grammar.h"

namespace brivelo::esperanto {

namespace {

constexpr VerbEnding kVerbEndings[] = {
    {"as", "Präsens / prezenco"},  {"is", "Vergangenheit / pasinteco"},
    {"os", "Zukunft / futuro"},    {"us", "Konditional / kondicionalo"},
    {"u", "Imperativ / volitivo"},
};

constexpr std::string_view kParticipleSuffixes[] = {"ant", "int", "ont", "at", "it", "ot"};

constexpr std::string_view kWordClassEndings[] = {kNounEnding, kAdjectiveEnding, kAdverbEnding,
                                                  kInfinitiveEnding};

constexpr unsigned kAny = kAnyClass;
constexpr unsigned kNounOrVerb = kNoun | kVerb;
constexpr unsigned kNounOrAdjective = kNoun | kAdjective;
constexpr SuffixClasses kSuffixClasses[] = {
    {"acx", kAny, 0},
    {"ad", kNounOrVerb, kNounOrVerb},
    {"ajx", kAny, kNoun},
    {"an", kNoun, kNoun},
    {"ar", kNoun, kNoun},
    {"cxj", kNoun, kNoun, false},
    {"ebl", kVerb, kAdjective},
    {"ec", kNounOrAdjective, kNoun},
    {"eg", kAny, 0},
    {"ej", kNounOrVerb, kNoun},
    {"em", kAny, kAdjective},
    {"end", kVerb, kAdjective},
    {"er", kNoun, kNoun, false},
    {"estr", kNoun, kNoun},
    {"et", kAny, 0},
    {"id", kNoun, kNoun, false},
    {"ig", kAny, kVerb},
    {"igx", kAny, kVerb},
    {"il", kVerb, kNoun},
    {"in", kNoun, kNoun},
    {"ind", kVerb, kAdjective},
    {"ing", kNoun, kNoun, false},
    {"ism", kAny, kNoun},
    {"ist", kNounOrVerb, kNoun},
    {"nj", kNoun, kNoun, false},
    {"obl", kAny, kNounOrAdjective, false},
    {"on", kAny, kNoun, false},
    {"op", kAny, kNounOrAdjective, false},
    {"uj", kNoun, kNoun},
    {"ul", kAdjective | kVerb, kNoun},
    {"um", kAny, kAny, false},
    {"ant", kVerb, kNounOrAdjective},
    {"int", kVerb, kNounOrAdjective},
    {"ont", kVerb, kNounOrAdjective},
    {"at", kVerb, kNounOrAdjective},
    {"it", kVerb, kNounOrAdjective},
    {"ot", kVerb, kNounOrAdjective},
};
constexpr std::string_view kLinkingVowels[] = {"o", "a", "e"};

constexpr std::string_view kPrefixWords[] = {
    // prepositions
    "al", "anstataux", "antaux", "apud", "cxe", "cxirkaux", "da", "de", "dum", "ekster", "el", "en",
    "gxis", "inter", "je", "kontraux", "krom", "kun", "laux", "malgraux", "per", "po", "por",
    "post", "preter", "pri", "pro", "sen", "sub", "super", "sur", "tra", "trans",
    // adverbs that build words
    "ne", "sin", "mem", "for", "plu", "ambaux",
    // numerals
    "unu", "du", "tri", "kvar", "kvin", "ses", "sep", "ok", "naux", "dek", "cent", "mil"};

constexpr std::string_view kPronouns[] = {"mi", "vi",  "li", "sxi", "gxi",
                                          "ni", "ili", "si", "oni", "ci"};

constexpr std::string_view kCorrelativeBeginnings[] = {"ki", "ti", "i", "cxi", "neni"};
constexpr std::string_view kCorrelativeEnds[] = {"a", "al", "am", "e", "el", "es", "o", "om", "u"};

template <std::size_t N>
bool OneOf(const std::string_view (&table)[N], std::string_view word) {
    for (const std::string_view entry : table)
        if (entry == word) return true;
    return false;
}

}  // namespace

std::span<const SuffixClasses> SuffixWordClasses() {
    return kSuffixClasses;
}

std::span<const std::string_view> LinkingVowels() {
    return kLinkingVowels;
}

bool IsPrefixWord(std::string_view lowerWord) {
    return OneOf(kPrefixWords, lowerWord) || IsCorrelative(lowerWord);
}

bool IsPronoun(std::string_view lowerWord) {
    return OneOf(kPronouns, lowerWord);
}

bool IsCorrelative(std::string_view lowerWord) {
    for (const std::string_view begin : kCorrelativeBeginnings)
        if (lowerWord.starts_with(begin) && OneOf(kCorrelativeEnds, lowerWord.substr(begin.size())))
            return true;
    return false;
}

std::span<const VerbEnding> VerbEndings() {
    return kVerbEndings;
}

std::span<const std::string_view> ParticipleSuffixes() {
    return kParticipleSuffixes;
}

std::span<const std::string_view> WordClassEndings() {
    return kWordClassEndings;
}

}  // namespace brivelo::esperanto
