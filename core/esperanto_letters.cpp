// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_letters.h"

#include "esperanto_spelling.h"

namespace brivelo {

std::string WithEsperantoLetters(std::string_view xNotation) {
    // The notation is read where its table stands.
    return esperanto::FromXNotation(xNotation);
}

}  // namespace brivelo
