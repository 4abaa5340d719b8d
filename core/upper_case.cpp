// SPDX-License-Identifier: GPL-3.0-or-later
#include "upper_case.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <mutex>
#include <string>

namespace brivelo {

namespace {

void AppendUpperCharacter(wchar_t wc, std::mbstate_t& encode, std::string& out) {
    const auto upper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wc)));
    if (upper >= 0 && upper <= 0x7F) {
        out += static_cast<char>(upper);
        return;
    }
    char buffer[MB_LEN_MAX];
    const std::size_t written = std::wcrtomb(buffer, upper, &encode);
    if (written == static_cast<std::size_t>(-1)) {
        out += '?';
    } else {
        out.append(buffer, written);
    }
}

// The character rule for the one character at text[i]: appends its upper case and gives
// the number of bytes it took. A byte that does not decode passes unchanged; an
// incomplete character passes unchanged with the rest of the text.
std::size_t AppendUpperStep(std::string_view text, std::size_t i, std::mbstate_t& decode,
                            std::mbstate_t& encode, std::string& out) {
    const auto byte = static_cast<unsigned char>(text[i]);
    wchar_t wc = static_cast<wchar_t>(byte);
    std::size_t length = 1;
    if (byte >= 0x80) {
        length = std::mbrtowc(&wc, text.data() + i, text.size() - i, &decode);
        if (length == static_cast<std::size_t>(-2)) {
            out.append(text.substr(i));
            return text.size() - i;
        }
        if (length == static_cast<std::size_t>(-1) || length == 0) {
            out += static_cast<char>(byte);
            return 1;
        }
    }
    AppendUpperCharacter(wc, encode, out);
    return length;
}

// The character-by-character walk, used for everything the tables below do not cover.
// Decoding and encoding each carry one conversion state across the whole walk.
void AppendUpperCaseGeneric(std::string_view text, std::size_t from, std::string& out) {
    std::mbstate_t decode{};
    std::mbstate_t encode{};
    for (std::size_t i = from; i < text.size();) i += AppendUpperStep(text, i, decode, encode, out);
}

// The upper-cased bytes of one character, computed once by the rule above.
struct Replacement {
    std::uint8_t length = 0;  // 0: not covered, take the character-by-character rule
    std::array<char, 8> bytes{};
};

Replacement ReplacementFor(std::string_view character) {
    std::string out;
    AppendUpperCaseGeneric(character, 0, out);
    Replacement r;
    if (out.size() <= r.bytes.size()) {
        r.length = static_cast<std::uint8_t>(out.size());
        std::memcpy(r.bytes.data(), out.data(), out.size());
    }
    return r;
}

}  // namespace

// Tables for the current locale: every single byte of a single-byte character set (or
// the ASCII bytes of UTF-8), and the two-byte characters of UTF-8. Both encodings are
// stateless, so a character's upper case does not depend on what came before it.
struct CaseTables {
    std::string localeName;
    bool singleByte = false;
    bool utf8 = false;
    std::array<Replacement, 256> bytes{};
    std::array<Replacement, 30 * 64> twoByte{};  // lead C2..DF, continuation 80..BF
    // Whether every ASCII byte stays one byte (true but in locales like Turkish, where
    // "i" becomes a two-byte capital), and that byte, for the tight loop over plain text.
    bool asciiToAscii = false;
    std::array<char, 128> ascii{};
};

namespace {

void Fill(CaseTables& t) {
    const char* codeset = nl_langinfo(CODESET);
    t.utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    t.singleByte = MB_CUR_MAX == 1;
    if (!t.utf8 && !t.singleByte) return;
    const int byteLimit = t.singleByte ? 256 : 128;
    for (int b = 0; b < byteLimit; ++b) {
        const char c = static_cast<char>(b);
        t.bytes[static_cast<std::size_t>(b)] = ReplacementFor(std::string_view(&c, 1));
    }
    t.asciiToAscii = true;
    for (int b = 0; b < 128; ++b) {
        const Replacement& r = t.bytes[static_cast<std::size_t>(b)];
        t.ascii[static_cast<std::size_t>(b)] = r.bytes[0];
        if (r.length != 1 || static_cast<unsigned char>(r.bytes[0]) >= 0x80) t.asciiToAscii = false;
    }
    if (!t.utf8) return;
    for (int lead = 0xC2; lead <= 0xDF; ++lead) {
        for (int cont = 0x80; cont <= 0xBF; ++cont) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(cont)};
            std::mbstate_t state{};
            wchar_t wc = 0;
            if (std::mbrtowc(&wc, pair, 2, &state) != 2) continue;
            t.twoByte[static_cast<std::size_t>((lead - 0xC2) * 64 + (cont - 0x80))] =
                ReplacementFor(std::string_view(pair, 2));
        }
    }
}

// Rebuilt whenever the character-type locale has changed since the last call.
const CaseTables& CurrentTables() {
    static std::mutex mutex;
    static CaseTables tables;
    static bool filled = false;
    const std::lock_guard<std::mutex> lock(mutex);
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    if (!filled || name == nullptr || tables.localeName != name) {
        tables = CaseTables{};
        tables.localeName = name != nullptr ? name : "";
        Fill(tables);
        filled = true;
    }
    return tables;
}

// Room kept free behind the write position: one character's upper case always fits.
constexpr std::size_t kSlack = MB_LEN_MAX > 16 ? MB_LEN_MAX : 16;

}  // namespace

UpperCaser::UpperCaser() : tables_(&CurrentTables()) {}

void UpperCaser::Append(std::string_view text, std::string& out) const {
    const CaseTables& t = *tables_;
    if (!t.utf8 && !t.singleByte) {
        AppendUpperCaseGeneric(text, 0, out);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + text.size() + kSlack);
    char* w = out.data() + start;
    char* limit = out.data() + out.size() - kSlack;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    std::string one;  // the upper case of a character the tables do not cover
    while (p < end) {
        if (w > limit) {
            const std::size_t at = static_cast<std::size_t>(w - out.data());
            out.resize(out.size() * 2 + kSlack);
            w = out.data() + at;
            limit = out.data() + out.size() - kSlack;
        }
        if (t.asciiToAscii) {
            // Plain ASCII runs, byte for byte, as far as the free room allows.
            const auto* stop = p + std::min<std::ptrdiff_t>(end - p, limit + kSlack - w);
            while (p < stop && *p < 0x80) *w++ = t.ascii[*p++];
            if (p == end) break;
            if (w > limit) continue;
        }
        const unsigned char byte = *p;
        if (byte < 0x80 || t.singleByte) {
            const Replacement& r = t.bytes[byte];
            if (r.length != 0) {
                std::memcpy(w, r.bytes.data(), r.bytes.size());
                w += r.length;
                ++p;
                continue;
            }
        } else if (byte >= 0xC2 && byte <= 0xDF && p + 1 < end && (p[1] & 0xC0) == 0x80) {
            const Replacement& r =
                t.twoByte[static_cast<std::size_t>((byte - 0xC2) * 64 + (p[1] - 0x80))];
            if (r.length != 0) {
                std::memcpy(w, r.bytes.data(), r.bytes.size());
                w += r.length;
                p += 2;
                continue;
            }
        }
        // Anything else is one character by the general rule. UTF-8 and single-byte sets
        // are stateless, so starting afresh here gives what one long walk would give.
        std::mbstate_t decode{};
        std::mbstate_t encode{};
        one.clear();
        p += AppendUpperStep(
            std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)),
            0, decode, encode, one);
        const std::size_t at = static_cast<std::size_t>(w - out.data());
        if (at + one.size() > out.size()) {
            out.resize(at + one.size() + kSlack);
            limit = out.data() + out.size() - kSlack;
        }
        std::memcpy(out.data() + at, one.data(), one.size());
        w = out.data() + at + one.size();
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

std::string UpperCaseLocale(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    UpperCaser().Append(text, out);
    return out;
}

}  // namespace brivelo
