// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_letters.h"

#include "esperanto_spelling.h"

namespace brivelo {

std::string WithEsperantoLetters(std::string_view xNotation) {
    std::string text;
    text.reserve(xNotation.size());
    for (std::size_t i = 0; i < xNotation.size();) {
        bool replaced = false;
        if (i + 1 < xNotation.size() && xNotation[i + 1] == esperanto::kXMark) {
            for (const esperanto::SpecialLetter& special : esperanto::SpecialLetters()) {
                if (xNotation.substr(i, special.x.size()) == special.x) {
                    text.append(special.letter);
                    i += special.x.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) text.push_back(xNotation[i++]);
    }
    return text;
}

}  // namespace brivelo
