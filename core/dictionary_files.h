// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and reading the dictionary files.
//
// A file that cannot be opened (missing, unreadable, a directory, or held under an
// exclusive lock) throws FileOpenError: "Unable to open file "<path>": <system text>".
// Content is never an error: any bytes load, any line is an entry.

#include <stdexcept>
#include <string>
#include <string_view>

#include "word_list.h"

namespace brivelo {

class FileOpenError : public std::runtime_error {
  public:
    FileOpenError(const std::string& path, const std::string& reason);
};

// "<directory of the running executable>/../Resources/<fileName>", not normalised.
std::string DictionaryFilePath(std::string_view fileName);
// The same rule for a given executable path (the directory part up to the last '/' or '\').
std::string DictionaryFilePathFor(std::string_view executablePath, std::string_view fileName);

// Byte-order marks dropped, UTF-16 converted to UTF-8 ("?" for every unconvertible unit).
std::string DecodeDictionaryBytes(std::string bytes);

WordList LoadWordList(const std::string& path);

}  // namespace brivelo
