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

constexpr std::string_view kVerbMakingSuffixes[] = {"ig", "igx"};
constexpr std::string_view kSuffixesAfterVerbs[] = {"ebl", "end", "ind"};
constexpr std::string_view kClassKeepingSuffixes[] = {"eg", "et", "acx", "ad", "um"};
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

std::span<const std::string_view> VerbMakingSuffixes() {
    return kVerbMakingSuffixes;
}

std::span<const std::string_view> SuffixesAfterVerbs() {
    return kSuffixesAfterVerbs;
}

std::span<const std::string_view> ClassKeepingSuffixes() {
    return kClassKeepingSuffixes;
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
