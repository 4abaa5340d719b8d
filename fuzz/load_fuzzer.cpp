// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a dictionary file: marks, UTF-16 and line ends, through the decoding in
// memory and through the real file loading, checked against a plain restatement of the
// rules.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_files.h"
#include "fuzz_support.h"
#include "word_list.h"

namespace {

using brivelo::WordList;

void PutUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 to UTF-8 written out unit by unit: a high surrogate takes the next unit only
// when that one is a low surrogate; anything else unpaired is "?".
std::string ExpectedFromUtf16(std::string_view bytes, bool bigEndian) {
    std::vector<char16_t> units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        units.push_back(static_cast<char16_t>(hi << 8 | lo));
    }
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        const bool high = u >= 0xD800 && u < 0xDC00;
        const bool low = u >= 0xDC00 && u < 0xE000;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            PutUtf8(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00), out);
            ++i;
        } else if (high || low) {
            out += '?';
        } else {
            PutUtf8(u, out);
        }
    }
    return out;
}

std::string ExpectedText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return ExpectedFromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return ExpectedFromUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    return std::string(bytes);
}

// Lines end at CR LF, LF or CR; a break at the very end adds no empty line.
std::vector<std::string_view> ExpectedLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Strict UTF-8: shortest forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            n = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3, cp = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        i += n + 1;
    }
    return true;
}

void CheckEntries(const WordList& list, const std::vector<std::string_view>& expected) {
    BRIVELO_FUZZ_CHECK(list.Count() == static_cast<std::int32_t>(expected.size()));
    BRIVELO_FUZZ_CHECK(!list.Sorted());
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        const std::string_view entry = list.Entry(i);
        BRIVELO_FUZZ_CHECK(entry == expected[static_cast<std::size_t>(i)]);
        BRIVELO_FUZZ_CHECK(entry.find_first_of("\r\n") == std::string_view::npos);
    }
}

// The same bytes as a real file, read through open, flock and read. A memory file
// needs no disk and no clean-up.
WordList LoadThroughFile(std::string_view bytes) {
    static const int fd = ::memfd_create("brivelo-fuzz", MFD_CLOEXEC);
    BRIVELO_FUZZ_CHECK(fd >= 0);
    BRIVELO_FUZZ_CHECK(::ftruncate(fd, 0) == 0);
    BRIVELO_FUZZ_CHECK(::pwrite(fd, bytes.data(), bytes.size(), 0) ==
                       static_cast<ssize_t>(bytes.size()));
    return brivelo::LoadWordList("/proc/self/fd/" + std::to_string(fd));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string expectedText = ExpectedText(bytes);
    const std::string decoded = brivelo::DecodeDictionaryBytes(std::string(bytes));
    BRIVELO_FUZZ_CHECK(decoded == expectedText);
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    // Converted UTF-16 is always well-formed; UTF-8 content is passed on as it stands.
    if (utf16) BRIVELO_FUZZ_CHECK(IsValidUtf8(decoded));

    const std::vector<std::string_view> lines = ExpectedLines(expectedText);
    CheckEntries(WordList::FromText(decoded), lines);
    CheckEntries(LoadThroughFile(bytes), lines);
    return 0;
}
