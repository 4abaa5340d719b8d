// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name, version record and about-box settings, in one place.
// BRIVELO_ABOUT_AUTHOR and BRIVELO_ABOUT_WEB_PAGE come from the CMake cache variables
// AboutAuthor and AboutWebPage.

namespace brivelo::app {

inline constexpr const char* kProductName = "Brivelo";
inline constexpr const char* kProductVersion = "1.1";
inline constexpr const char* kFileVersion = "1.1.0.0";
inline constexpr const char* kComments = "Ein Deutsch-Esperanto-Wörterbuch";
inline constexpr const char* kInternalName = "Brivelo";
inline constexpr const char* kOriginalFilename = "Brivelo";
inline constexpr const char* kAboutAuthor = BRIVELO_ABOUT_AUTHOR;
inline constexpr const char* kAboutWebPage = BRIVELO_ABOUT_WEB_PAGE;
// The version record's company is the author.
inline constexpr const char* kCompanyName = kAboutAuthor;

}  // namespace brivelo::app
