// SPDX-License-Identifier: GPL-3.0-or-later
#include "corrections.h"

#include "entry_line.h"
#include "esperanto_spelling.h"
#include "german_spelling.h"
#include "spelling_variants.h"

namespace brivelo {

namespace {

// Short words have many neighbours one letter away; two letters would reach nearly any.
constexpr std::size_t kShortWordLetters = 4;

}  // namespace

Corrections::Corrections(const WordList& espa, const WordList& deut)
    : espa_(espa), deut_(deut), espaNear_(espa, true), deutNear_(deut, false) {}

int Corrections::MaxDistance(std::string_view text) {
    return FoldedLetters(text, true).size() <= kShortWordLetters ? 1 : 2;
}

std::optional<Correction> Corrections::Find(std::string_view text,
                                            const CandidateResolver& resolve) const {
    if (text.empty() || resolve(Direction::EspaDeut, text) || resolve(Direction::DeutEspa, text))
        return std::nullopt;
    auto first = [&](Direction list, Correction::Kind kind,
                     const std::vector<std::string>& candidates) -> std::optional<Correction> {
        for (const std::string& candidate : candidates)
            if (std::optional<BaseForm> found = resolve(list, candidate))
                return Correction{list, std::move(found->headword), kind, std::move(found->shown),
                                  found->rule};
        return std::nullopt;
    };
    if (!german::HasGermanLetter(text)) {
        if (auto c = first(Direction::EspaDeut, Correction::Kind::Notation,
                           EsperantoNotationVariants(text)))
            return c;
    }
    if (!esperanto::HasSpecialLetter(text)) {
        if (auto c =
                first(Direction::DeutEspa, Correction::Kind::Umlaut, GermanSpellingVariants(text)))
            return c;
    }
    return Nearest(text);
}

std::optional<Correction> Corrections::Nearest(std::string_view text) const {
    const int most = MaxDistance(text);
    const std::optional<NearMisses::Match> espa = espaNear_.Nearest(text, most);
    const std::optional<NearMisses::Match> deut = deutNear_.Nearest(text, most);
    if (!espa && !deut) return std::nullopt;
    const bool germanFirst = german::HasGermanLetter(text) || german::StartsWithCapital(text);
    const bool takeDeut = !espa || (deut && (deut->distance < espa->distance ||
                                             (deut->distance == espa->distance && germanFirst)));
    Correction c;
    c.kind = Correction::Kind::Distance;
    if (takeDeut) {
        c.list = Direction::DeutEspa;
        c.headword = std::string(Headword(deut_.EntryUnchecked(deut->entry)));
        c.shown = c.headword;
    } else {
        c.list = Direction::EspaDeut;
        c.headword = std::string(Headword(espa_.EntryUnchecked(espa->entry)));
        // Shown in the user's own way of writing the letters: x-notation for whoever typed
        // it, else the letters themselves.
        c.shown = esperanto::HasXNotation(text) ? c.headword : esperanto::FromXNotation(c.headword);
    }
    return c;
}

}  // namespace brivelo
