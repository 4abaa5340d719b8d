// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_prefixes.h"

namespace brivelo::german {

namespace {

constexpr VerbPrefix kPrefixes[] = {
    {"zusammen", true, false}, {"heraus", true, false}, {"herein", true, false},
    {"hinaus", true, false},   {"hinter", true, true},  {"vorbei", true, false},
    {"wieder", true, true},    {"zurück", true, false}, {"durch", true, true},
    {"unter", true, true},     {"wider", true, true},   {"fest", true, false},
    {"fort", true, false},     {"miss", false, true},   {"nach", true, false},
    {"über", true, true},      {"auf", true, false},    {"aus", true, false},
    {"bei", true, false},      {"dar", true, false},    {"ein", true, false},
    {"emp", false, true},      {"ent", false, true},    {"her", true, false},
    {"hin", true, false},      {"los", true, false},    {"mit", true, false},
    {"ver", false, true},      {"vor", true, false},    {"weg", true, false},
    {"zer", false, true},      {"ab", true, false},     {"an", true, false},
    {"be", false, true},       {"er", false, true},     {"ge", false, true},
    {"um", true, true},        {"zu", true, false},
};

}  // namespace

std::span<const VerbPrefix> VerbPrefixes() {
    return kPrefixes;
}

}  // namespace brivelo::german
