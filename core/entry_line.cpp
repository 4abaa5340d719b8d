// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_line.h"

namespace brivelo {

std::string_view Headword(std::string_view line) {
    return line.substr(0, line.find(kEntrySeparator));
}

std::string_view CellText(std::string_view line) {
    const std::size_t p = line.find(kEntrySeparator);
    return p == std::string_view::npos ? line : line.substr(0, p + 1);
}

std::string_view TranslationText(std::string_view line) {
    const std::size_t p = line.find(kEntrySeparator);
    return p == std::string_view::npos ? std::string_view{}
                                       : line.substr(p + kEntrySeparator.size());
}

}  // namespace brivelo
