// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms of the German irregular (strong and mixed) verbs and of the modal verbs, and
// the infinitive each one belongs to. Regular verbs and every other word class are left to
// the spelling dictionary's stemmer.

#include <optional>
#include <string>
#include <string_view>

namespace brivelo {

// The infinitive of a conjugated form or participle written in small letters: ging ->
// gehen, musste -> müssen, angefangen -> anfangen, verstand -> verstehen. Prefixed verbs
// are found through the verb they are built on. Nothing for a form of no verb of the table.
std::optional<std::string> IrregularVerbInfinitive(std::string_view form);

// How many verbs the table holds.
int IrregularVerbCount();

}  // namespace brivelo
