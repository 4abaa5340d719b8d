// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The linking elements German puts between the members of a compound, once: the letters
// that belong to neither member (Arbeit·s·platz, Tag·es·licht, Sonne·n·schein,
// Held·en·tat, Hund·e·hütte, Kind·er·wagen, Schmerz·ens·geld).

#include <array>
#include <string_view>

namespace brivelo::german {

inline constexpr std::array<std::string_view, 7> kLinkingElements = {"s", "es", "n",  "en",
                                                                     "e", "er", "ens"};

}  // namespace brivelo::german
