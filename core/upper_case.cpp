#include "upper_case.h"

#include <langinfo.h>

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

// The character-by-character rule, used for everything the tables below do not cover.
// Decoding and encoding each carry one conversion state across the whole walk.
void AppendUpperCaseGeneric(std::string_view text, std::size_t from, std::string& out) {
    std::mbstate_t decode{};
    std::mbstate_t encode{};
    std::size_t i = from;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        wchar_t wc = 0;
        std::size_t length = 1;
        if (byte < 0x80) {
            wc = static_cast<wchar_t>(byte);
        } else {
            length = std::mbrtowc(&wc, text.data() + i, text.size() - i, &decode);
            if (length == static_cast<std::size_t>(-1) || length == 0) {
                out += static_cast<char>(byte);
                ++i;
                continue;
            }
            if (length == static_cast<std::size_t>(-2)) {
                out.append(text.substr(i));
                return;
            }
        }
        AppendUpperCharacter(wc, encode, out);
        i += length;
    }
}

// The upper-cased bytes of one character, computed once by the rule above.
struct Replacement {
    std::uint8_t length = 0;  // 0: not covered, take the character-by-character rule
    std::array<char, 7> bytes{};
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

// Tables for the current locale: every single byte of a single-byte character set (or
// the ASCII bytes of UTF-8), and the two-byte characters of UTF-8. Both encodings are
// stateless, so a character's upper case does not depend on what came before it.
struct CaseTables {
    std::string localeName;
    bool singleByte = false;
    bool utf8 = false;
    std::array<Replacement, 256> bytes{};
    std::array<Replacement, 30 * 64> twoByte{};  // lead C2..DF, continuation 80..BF
};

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

void Append(const Replacement& r, std::string& out) { out.append(r.bytes.data(), r.length); }

}  // namespace

void AppendUpperCaseLocale(std::string_view text, std::string& out) {
    const CaseTables& t = CurrentTables();
    if (!t.utf8 && !t.singleByte) {
        AppendUpperCaseGeneric(text, 0, out);
        return;
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 || t.singleByte) {
            const Replacement& r = t.bytes[byte];
            if (r.length == 0) break;
            Append(r, out);
            ++i;
            continue;
        }
        if (byte >= 0xC2 && byte <= 0xDF && i + 1 < n) {
            const auto cont = static_cast<unsigned char>(text[i + 1]);
            if (cont >= 0x80 && cont <= 0xBF) {
                const Replacement& r = t.twoByte[static_cast<std::size_t>((byte - 0xC2) * 64 + (cont - 0x80))];
                if (r.length != 0) {
                    Append(r, out);
                    i += 2;
                    continue;
                }
            }
        }
        // Longer or broken sequences: one character by the general rule. UTF-8 decoding
        // is stateless, so starting afresh here gives what one long walk would give.
        std::mbstate_t state{};
        wchar_t wc = 0;
        const std::size_t length = std::mbrtowc(&wc, text.data() + i, n - i, &state);
        if (length == static_cast<std::size_t>(-2)) {
            out.append(text.substr(i));
            return;
        }
        if (length == static_cast<std::size_t>(-1) || length == 0) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        std::mbstate_t encode{};
        AppendUpperCharacter(wc, encode, out);
        i += length;
    }
    if (i < n) AppendUpperCaseGeneric(text, i, out);
}

std::string UpperCaseLocale(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendUpperCaseLocale(text, out);
    return out;
}

}  // namespace brivelo
