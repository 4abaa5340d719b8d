// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Upper-casing in the current C library locale, character by character with
// mbrtowc / towupper / wcrtomb. Bytes that do not decode pass unchanged; a character
// that cannot be encoded again becomes "?".

#include <string>
#include <string_view>

namespace brivelo {

std::string UpperCaseLocale(std::string_view text);

struct CaseTables;

// The upper-casing of the locale current at its creation, with its tables looked up
// once: for the many texts of a sort or a look-up. The locale must not change meanwhile.
class UpperCaser {
  public:
    UpperCaser();
    void Append(std::string_view text, std::string& out) const;

  private:
    const CaseTables* tables_;
};

}  // namespace brivelo
