// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The upper-casing rule written out plainly, one character at a time with one decoding and
// one encoding state, free of the lookup tables the library keeps for speed. The core's
// tests and the order fuzzer hold the library against it.

#include <climits>
#include <cwchar>
#include <cwctype>
#include <string>
#include <string_view>

namespace brivelo::test {

inline std::string ReferenceUpperCase(std::string_view text) {
    std::mbstate_t decode{};
    std::mbstate_t encode{};
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        wchar_t wc = byte;
        std::size_t length = 1;
        if (byte >= 0x80) {
            length = std::mbrtowc(&wc, text.data() + i, text.size() - i, &decode);
            if (length == static_cast<std::size_t>(-1) || length == 0) {
                out += text[i++];
                continue;
            }
            if (length == static_cast<std::size_t>(-2)) {
                out.append(text.substr(i));
                break;
            }
        }
        const wint_t upper = std::towupper(static_cast<wint_t>(wc));
        if (upper <= 0x7F) {
            out += static_cast<char>(upper);
        } else {
            char buffer[MB_LEN_MAX];
            const std::size_t n = std::wcrtomb(buffer, static_cast<wchar_t>(upper), &encode);
            if (n == static_cast<std::size_t>(-1)) {
                out += '?';
            } else {
                out.append(buffer, n);
            }
        }
        i += length;
    }
    return out;
}

}  // namespace brivelo::test
