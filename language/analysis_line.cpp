// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_line.h"

#include <algorithm>
#include <vector>

#include "esperanto_spelling.h"

namespace brivelo {

namespace {

constexpr std::string_view kEllipsis = "…";

std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first characters of a text, whole characters only.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == count) return text.substr(0, i);
    }
    return text;
}

// The first translation of a translation text: up to the first ", " or "; ".
std::string_view FirstTranslation(std::string_view translation) {
    const std::size_t end = std::min(translation.find(", "), translation.find("; "));
    return translation.substr(0, end);
}

std::string Line(const WordAnalysis& analysis, const std::vector<std::string>& headwords,
                 const std::vector<std::string>& translations) {
    std::string line;
    for (std::size_t i = 0; i < analysis.parts.size(); ++i) {
        if (i > 0) line += kPartSeparator;
        line += analysis.parts[i].form;
    }
    line += " =";
    for (std::size_t i = 0; i < analysis.parts.size(); ++i) {
        line += i == 0 ? " " : " + ";
        line += headwords[i];
        if (!translations[i].empty()) {
            if (!headwords[i].empty()) line += ' ';
            line += translations[i];
        }
    }
    return line;
}

}  // namespace

std::string AnalysisLine(const WordAnalysis& analysis, std::size_t maxChars) {
    // Headwords in the letters the user typed: kuraĝa where kuraĝulojn was typed.
    bool letters = false;
    for (const AnalysisPart& part : analysis.parts)
        letters = letters || esperanto::HasSpecialLetter(part.form);
    std::vector<std::string> headwords;
    std::vector<std::string> full;
    for (const AnalysisPart& part : analysis.parts) {
        // A part without an entry (a German linking element) shows its form.
        const std::string headword = part.headword.value_or(part.form);
        headwords.push_back(letters ? esperanto::FromXNotation(headword) : headword);
        full.emplace_back(FirstTranslation(part.translation));
    }
    std::string line = Line(analysis, headwords, full);
    if (Characters(line) <= maxChars) return line;

    // Cut every translation to the same length, as long as the line allows.
    std::size_t longest = 0;
    for (const std::string& t : full) longest = std::max(longest, Characters(t));
    for (std::size_t keep = longest; keep-- > 1;) {
        std::vector<std::string> cut;
        for (const std::string& t : full)
            cut.push_back(Characters(t) <= keep
                              ? t
                              : std::string(FirstCharacters(t, keep - 1)) + std::string(kEllipsis));
        line = Line(analysis, headwords, cut);
        if (Characters(line) <= maxChars) return line;
    }
    // No room for translations: the parts and their entries.
    return Line(analysis, headwords, std::vector<std::string>(analysis.parts.size()));
}

}  // namespace brivelo
