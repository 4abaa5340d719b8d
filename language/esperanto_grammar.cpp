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

}  // namespace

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
