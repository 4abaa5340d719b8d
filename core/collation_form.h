// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form in which the dictionary order compares a text, and the collation of two forms:
// the one rule behind both the sort and the look-up.

#include <clocale>
#include <cstring>
#include <string>
#include <string_view>

#include "upper_case.h"

namespace brivelo {

// The form strcoll sees: upper-cased, NUL read as a space, NUL-terminated by std::string.
void AppendCollationForm(const UpperCaser& caser, std::string_view text, std::string& out);
std::string CollationForm(const UpperCaser& caser, std::string_view text);

// strcoll on two collation forms; the "C" collation is the byte order, which strcmp gives
// faster. (Testing for identical forms with strcmp first costs more than it saves: almost
// every comparison of a sort is between different forms.)
class Collator {
  public:
    Collator() {
        const char* name = std::setlocale(LC_COLLATE, nullptr);
        byteOrder_ =
            name != nullptr && (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0);
    }
    int operator()(const char* a, const char* b) const {
        if (byteOrder_) return std::strcmp(a, b);
        return std::strcoll(a, b);
    }

  private:
    bool byteOrder_ = false;
};

}  // namespace brivelo
