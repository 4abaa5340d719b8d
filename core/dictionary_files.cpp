// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace brivelo {

namespace {

std::string OpenErrorMessage(const std::string& path, const std::string& reason) {
    return "Unable to open file \"" + path + "\": " + reason;
}

// Closes the descriptor (and so drops the advisory lock) on every way out.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string ExecutablePath() {
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0) break;
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
    // The system cannot tell: fall back to the name the program was started by.
    std::string name = program_invocation_name != nullptr ? program_invocation_name : "";
    if (name.size() > 255) name.resize(255);
    return name;
}

// Reads until one read returns fewer bytes than were asked for; a read error ends it.
TextBuffer ReadAll(int fd, std::size_t expectedSize) {
    // One byte more than the file holds, so that a regular file is read by one call.
    TextBuffer data(expectedSize + 1 > 65536 ? expectedSize + 1 : 65536);
    std::size_t have = 0;
    for (;;) {
        const std::size_t asked = data.capacity() - have;
        const ssize_t n = ::read(fd, data.data() + have, asked);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        have += static_cast<std::size_t>(n);
        data.SetSize(have);
        if (static_cast<std::size_t>(n) < asked) break;
        data.Grow(data.capacity() * 2);
    }
    return data;
}

void AppendUtf8(char32_t cp, std::string& out) {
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

// Every unit that is no character (an unpaired surrogate) becomes "?"; an odd last byte
// is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t i) -> char16_t {
        const auto b0 = static_cast<unsigned char>(bytes[2 * i]);
        const auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < units) {
                const char16_t low = unit(i + 1);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    AppendUtf8(0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00), out);
                    ++i;
                    continue;
                }
            }
            out += '?';
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            out += '?';
        } else {
            AppendUtf8(u, out);
        }
    }
    return out;
}

}  // namespace

FileOpenError::FileOpenError(const std::string& path, const std::string& reason)
    : std::runtime_error(OpenErrorMessage(path, reason)) {}

std::string DictionaryFilePathFor(std::string_view executablePath, std::string_view fileName) {
    const std::size_t cut = executablePath.find_last_of("/\\");
    std::string path(cut == std::string_view::npos ? std::string_view{}
                                                   : executablePath.substr(0, cut + 1));
    path += "../Resources/";
    path += fileName;
    return path;
}

std::string DictionaryFilePath(std::string_view fileName) {
    return DictionaryFilePathFor(ExecutablePath(), fileName);
}

namespace {

// The byte-order mark decides: UTF-16 in either order is converted to UTF-8; UTF-8,
// marked or not, stays where it is and only its mark is passed over.
struct Decoded {
    std::size_t utf8Begin = 0;
    std::optional<std::string> converted;
};

Decoded Decode(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return {0, Utf16ToUtf8(bytes.substr(2), false)};
    if (bytes.starts_with("\xFE\xFF")) return {0, Utf16ToUtf8(bytes.substr(2), true)};
    if (bytes.starts_with("\xEF\xBB\xBF")) return {3, std::nullopt};
    return {0, std::nullopt};
}

}  // namespace

std::string DecodeDictionaryBytes(std::string bytes) {
    Decoded decoded = Decode(bytes);
    if (decoded.converted) return std::move(*decoded.converted);
    bytes.erase(0, decoded.utf8Begin);
    return bytes;
}

WordList LoadWordList(const std::string& path) {
    // Opened without waiting, so that a named pipe with no writer cannot hold the start-up
    // for ever (it reads as empty); the reads themselves wait as usual.
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) throw FileOpenError(path, std::strerror(errno));
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);

    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && S_ISDIR(info.st_mode)) {
        throw FileOpenError(path, std::strerror(EISDIR));
    }
    // Only another process's exclusive lock keeps us out; a file system without locks
    // is read all the same.
    if (::flock(file.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileOpenError(path, std::strerror(EWOULDBLOCK));
    }
    const std::size_t expected = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
    TextBuffer bytes = ReadAll(file.get(), expected);
    // UTF-8 is split in place; only UTF-16 needs a converted copy.
    Decoded decoded = Decode(bytes.view());
    if (decoded.converted) return WordList::FromText(*decoded.converted);
    return WordList::FromBuffer(std::move(bytes), decoded.utf8Begin);
}

}  // namespace brivelo
