// SPDX-License-Identifier: GPL-3.0-or-later
#include "collation_form.h"

#include <algorithm>

namespace brivelo {

void AppendCollationForm(const UpperCaser& caser, std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    caser.Append(text, out);
    if (std::memchr(out.data() + start, '\0', out.size() - start) != nullptr) {
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\0', ' ');
    }
}

std::string CollationForm(const UpperCaser& caser, std::string_view text) {
    std::string form;
    form.reserve(text.size());
    AppendCollationForm(caser, text, form);
    return form;
}

}  // namespace brivelo
