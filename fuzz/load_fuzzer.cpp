// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a dictionary file: marks, UTF-16 and line ends, through the decoding in
// memory and through the real file loading, checked against a plain restatement of the
// rules, with UTF-16 converted by iconv rather than by a copy of the program's encoder.

#include <iconv.h>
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

// UTF-16 converted by the C library's iconv, an encoder apart from the program's own.
std::string IconvToUtf8(std::string_view bytes, bool bigEndian) {
    static const iconv_t kFromLittle = ::iconv_open("UTF-8", "UTF-16LE");
    static const iconv_t kFromBig = ::iconv_open("UTF-8", "UTF-16BE");
    const iconv_t converter = bigEndian ? kFromBig : kFromLittle;
    BRIVELO_FUZZ_CHECK(converter != reinterpret_cast<iconv_t>(-1));
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string in(bytes);
    std::string out(bytes.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    BRIVELO_FUZZ_CHECK(::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) !=
                       static_cast<std::size_t>(-1));
    BRIVELO_FUZZ_CHECK(inLeft == 0);
    out.resize(out.size() - outLeft);
    return out;
}

// UTF-16 to UTF-8: a high surrogate takes the next unit only when that one is a low
// surrogate; anything else unpaired is "?", and the well-formed runs between go through
// iconv. A last odd byte is dropped.
std::string ExpectedFromUtf16(std::string_view bytes, bool bigEndian) {
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t k) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[2 * k]);
        const auto second = static_cast<unsigned char>(bytes[2 * k + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    auto isHigh = [](char32_t u) { return u >= 0xD800 && u < 0xDC00; };
    auto isLow = [](char32_t u) { return u >= 0xDC00 && u < 0xE000; };
    std::string out;
    std::size_t run = 0;  // the first unit not yet written
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (isHigh(u) && k + 1 < units && isLow(unit(k + 1))) {
            ++k;
        } else if (isHigh(u) || isLow(u)) {
            out += IconvToUtf8(bytes.substr(2 * run, 2 * (k - run)), bigEndian);
            out += '?';
            run = k + 1;
        }
    }
    out += IconvToUtf8(bytes.substr(2 * run, 2 * (units - run)), bigEndian);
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
