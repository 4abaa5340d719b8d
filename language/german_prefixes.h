// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The German verb prefixes, once: which of them split off (anfangen: fängt an, angefangen),
// which never do (verstehen: verstanden), and which do either, with a meaning of each kind
// (übersetzen: setzt über / übersetzt; unterhalten, umfahren, durchschauen).

#include <span>
#include <string_view>

namespace brivelo::german {

struct VerbPrefix {
    std::string_view text;
    bool separable;    // its participle takes -ge- after it: angefangen, übergesetzt
    bool inseparable;  // its participle has no ge-: verstanden, übersetzt
};

// Longest first, so that a prefix is never taken for a shorter one it begins with (hinter
// before hin, zurück before zu).
std::span<const VerbPrefix> VerbPrefixes();

}  // namespace brivelo::german
