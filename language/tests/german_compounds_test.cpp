// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_compounds.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <map>
#include <string>
#include <vector>

#include "base_forms.h"
#include "dictionary_order.h"
#include "test_support.h"
#include "word_list_sort.h"

namespace brivelo {
namespace {

using test::operator<<;

// A small German list in the shipped file's style, with the members of the compounds
// below, words that begin like them, and case pairs (the noun Schreiben beside the verb).
const std::vector<std::string> kDeutsch = {
    "Arbeit ;laboro",
    "arbeiten ;labori",
    "Bahnhof ;stacidomo",
    "Hof ;korto",
    "Baum ;arbo",
    "blau ;blua",
    "Brief ;letero",
    "dicht ;densa",
    "Ei ;ovo",
    "fahren ;veturi",
    "Fahrrad ;biciklo",
    "Garten ;gxardeno",
    "Geld ;mono",
    "Gestalt ;figuro",
    "Haus ;domo",
    "Held ;heroo",
    "Hausarbeit ;hejmtasko",
    "Himmel ;cxielo",
    "Hund ;hundo",
    "Hütte ;kabano",
    "Kind ;infano",
    "Kindergarten ;infangxardeno",
    "lieb ;kara",
    "Liebe ;amo",
    "Limit ;limo",
    "Licht ;lumo",
    "Lust ;emo",
    "Mantel ;mantelo",
    "Obst ;frukto",
    "Platz ;loko",
    "Rad ;rado",
    "Schein ;sxajno",
    "Schloss ;seruro",
    "Schlüssel ;sxlosilo",
    "Schmerz ;doloro",
    "Schreiben ;skribajxo",
    "schreiben ;skribi",
    "Sonne ;suno",
    "Tag ;tago",
    "Tasche ;posxo",
    "Tat ;faro",
    "Tempo ;rapideco",
    "Tier ;besto",
    "Tisch ;tablo",
    "Tür ;pordo",
    "Verlust ;perdo",
    "Wagen ;cxaro",
    "warten ;atendi",
    "Wasser ;akvo",
    "Zimmer ;cxambro",
    "Kraut ;herbo",
    "Tee ;teo",
    "Gans ;ansero",
    "Braten ;rostajxo",
    "Bad ;bano",
    "baden ;bani",
    "Creme ;kremo",
    "Freundin ;amikino",
    "Schaufel ;sxovelilo",
    "schaufeln ;sxoveli",
    "Schnee ;negxo",
    "Schule ;lernejo",
    "schulen ;trejni",
    "See ;lago",
    "sonnen ;sunumi",
};

// The base forms the fixture's inflected words need, as the real base forms give them.
std::optional<std::string> FixtureBaseForm(std::string_view text) {
    static const std::map<std::string, std::string, std::less<>> kBase = {
        {"Taschen", "Tasche"},     {"taschen", "Tasche"},    {"Bäume", "Baum"},
        {"Bäumen", "Baum"},        {"Schlösser", "Schloss"}, {"Verluste", "Verlust"},
        {"Schaufeln", "Schaufel"},
    };
    const auto found = kBase.find(text);
    if (found == kBase.end()) return std::nullopt;
    return found->second;
}

// An analysis as one line: each part as form(headword), a linking element as form(-).
std::string Written(const std::optional<WordAnalysis>& analysis) {
    if (!analysis) return "(none)";
    std::string out;
    for (const AnalysisPart& part : analysis->parts) {
        if (!out.empty()) out += ' ';
        out += part.form + "(" + part.headword.value_or("-") + ")";
    }
    return out + " -> " + analysis->landing;
}

std::string Repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct Case {
    const char* name;
    std::string word;
    std::string analysis;  // as Written gives it
};

class Compounds : public testing::TestWithParam<Case> {};

// Each row in the byte order and in the German order, which interleave headwords
// differently around umlauts and case.
TEST_P(Compounds, SplitIntoHeadwords) {
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        test::ScopedLocale scoped(locale);
        if (!scoped.ok()) continue;
        WordList deutsch(kDeutsch);
        SortWordList(deutsch);
        const GermanCompounds compounds(deutsch, FixtureBaseForm);
        const std::optional<WordAnalysis> analysis = compounds.Of(GetParam().word);
        EXPECT_EQ(Written(analysis), GetParam().analysis) << locale;
        if (!analysis) continue;
        EXPECT_EQ(analysis->list, Direction::DeutEspa);
        std::string joined;
        for (const AnalysisPart& part : analysis->parts) joined += part.form;
        EXPECT_EQ(joined, GetParam().word) << locale;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Members, Compounds,
    testing::Values(
        Case{"InflectedLast", "Manteltaschen", "Mantel(Mantel) taschen(Tasche) -> Tasche"},
        Case{"UmlautPluralLast", "Obstbäume", "Obst(Obst) bäume(Baum) -> Baum"},
        Case{"UmlautAndEndingLast", "Obstbäumen", "Obst(Obst) bäumen(Baum) -> Baum"},
        Case{"VerbStemFirst", "Schreibtisch", "Schreib(schreiben) tisch(Tisch) -> Tisch"},
        Case{"Two", "Tiergestalt", "Tier(Tier) gestalt(Gestalt) -> Gestalt"},
        Case{"TwoOthers", "Tempolimit", "Tempo(Tempo) limit(Limit) -> Limit"},
        Case{"Three", "Haustürschlüssel", "Haus(Haus) tür(Tür) schlüssel(Schlüssel) -> Schlüssel"},
        Case{"ListedFirstMemberAndInflectedLast", "Fahrradschlösser",
             "Fahrrad(Fahrrad) schlösser(Schloss) -> Schloss"},
        Case{"FewerMembers", "Kindergartenplatz",
             "Kindergarten(Kindergarten) platz(Platz) -> Platz"},
        Case{"Adjective", "himmelblau", "himmel(Himmel) blau(blau) -> blau"},
        Case{"AdjectiveOfAnother", "wasserdicht", "wasser(Wasser) dicht(dicht) -> dicht"},
        Case{"TypedInSmallLetters", "manteltaschen", "mantel(Mantel) taschen(Tasche) -> Tasche"},
        Case{"TypedInCapitals", "TIERGESTALT", "TIER(Tier) GESTALT(Gestalt) -> Gestalt"},
        Case{"NounDroppingItsE", "Schulfreundin", "Schul(Schule) freundin(Freundin) -> Freundin"},
        Case{"VerbStemBeforeE", "Badesee", "Bad(baden) e(-) see(See) -> See"},
        Case{"NoInfinitiveInside", "Sonnencreme", "Sonne(Sonne) n(-) creme(Creme) -> Creme"},
        Case{"NounCompoundEndsInANoun", "Schneeschaufeln",
             "Schnee(Schnee) schaufeln(Schaufel) -> Schaufel"},
        Case{"UmlautBeforeEr", "Kräutertee", "Kräut(Kraut) er(-) tee(Tee) -> Tee"},
        Case{"UmlautBeforeE", "Gänsebraten", "Gäns(Gans) e(-) braten(Braten) -> Braten"},
        Case{"ListedCompoundAsMember", "Hausarbeitsplatz",
             "Hausarbeit(Hausarbeit) s(-) platz(Platz) -> Platz"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    LinkingElements, Compounds,
    testing::Values(
        Case{"S", "Arbeitsplatz", "Arbeit(Arbeit) s(-) platz(Platz) -> Platz"},
        Case{"SAfterTheLongerMember", "Liebesbrief", "Liebe(Liebe) s(-) brief(Brief) -> Brief"},
        Case{"Es", "Tageslicht", "Tag(Tag) es(-) licht(Licht) -> Licht"},
        Case{"N", "Sonnenschein", "Sonne(Sonne) n(-) schein(Schein) -> Schein"},
        Case{"En", "Heldentat", "Held(Held) en(-) tat(Tat) -> Tat"},
        Case{"E", "Hundehütte", "Hund(Hund) e(-) hütte(Hütte) -> Hütte"},
        Case{"EAfterAVerbStem", "Wartezimmer", "Wart(warten) e(-) zimmer(Zimmer) -> Zimmer"},
        Case{"Er", "Kinderwagen", "Kind(Kind) er(-) wagen(Wagen) -> Wagen"},
        Case{"Ens", "Schmerzensgeld", "Schmerz(Schmerz) ens(-) geld(Geld) -> Geld"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NoAnalysis, Compounds,
    testing::Values(Case{"LooksBuiltButIsAHeadword", "Verlust", "(none)"},
                    Case{"HeadwordOfTwoHeadwords", "Bahnhof", "(none)"},
                    Case{"HeadwordInSmallLetters", "bahnhof", "(none)"},
                    Case{"InflectedHeadword", "Verluste", "(none)"},
                    Case{"Gibberish", "Quatschwortxyz", "(none)"},
                    Case{"MembersWithAnUnknownRest", "Haustischxyz", "(none)"},
                    Case{"TwoLetterMember", "Tischei", "(none)"},
                    Case{"LinkingElementAtTheEnd", "Haustischs", "(none)"},
                    Case{"LinkingElementAfterAnAdjective", "blausplatz", "(none)"},
                    Case{"LinkingElementAtTheStart", "Shaustür", "(none)"},
                    Case{"UnknownLinkingElement", "Hausxtür", "(none)"},
                    Case{"UmlautWithoutItsPlural", "Kräuttee", "(none)"},
                    Case{"WithASpace", "Haus Tür", "(none)"},
                    Case{"WithAHyphen", "Haus-Tür", "(none)"},
                    Case{"LongerThanAnyWord", Repeated("Haus", 26), "(none)"},
                    Case{"Empty", "", "(none)"}, Case{"OneLetter", "a", "(none)"},
                    Case{"BrokenUtf8", "Haus\xC3tür", "(none)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CompoundParts, NameTheirEntriesAndTranslations) {
    WordList deutsch(kDeutsch);
    SortWordList(deutsch);
    const std::optional<WordAnalysis> analysis =
        GermanCompounds(deutsch, FixtureBaseForm).Of("Arbeitsplatz");
    ASSERT_TRUE(analysis.has_value());
    ASSERT_EQ(analysis->parts.size(), 3u);
    EXPECT_EQ(analysis->parts[0].translation, "laboro");
    EXPECT_FALSE(analysis->parts[1].headword.has_value());
    EXPECT_EQ(analysis->parts[1].translation, "");
    EXPECT_EQ(analysis->parts[2].translation, "loko");
    EXPECT_EQ(analysis->landing, "Platz");
}

TEST(CompoundParts, AnEmptyListHasNoMembers) {
    const WordList empty;
    EXPECT_FALSE(GermanCompounds(empty, FixtureBaseForm).Of("Manteltaschen").has_value());
}

// With the real base forms: the stemmer and the endings table find the last member.
TEST(CompoundsWithTheStemmer, ReduceTheLastMember) {
    if (::access(kGermanAffixFile, R_OK) != 0 || ::access(kGermanDictionaryFile, R_OK) != 0)
        GTEST_SKIP() << "hunspell-de-de is not installed";
    BRIVELO_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    WordList deutsch(kDeutsch);
    SortWordList(deutsch);
    const BaseForms forms;
    const GermanCompounds compounds(deutsch, [&](std::string_view text) {
        const std::optional<BaseForm> form = forms.German(deutsch, text);
        return form ? std::optional<std::string>(form->headword) : std::nullopt;
    });
    const Case rows[] = {
        {"Plural", "Manteltaschen", "Mantel(Mantel) taschen(Tasche) -> Tasche"},
        {"UmlautPlural", "Obstbäume", "Obst(Obst) bäume(Baum) -> Baum"},
        {"UmlautPluralEr", "Fahrradschlösser", "Fahrrad(Fahrrad) schlösser(Schloss) -> Schloss"},
        {"PluralE", "Kindergartenplätze", "Kindergarten(Kindergarten) plätze(Platz) -> Platz"},
        {"InflectedHeadword", "Verluste", "(none)"},
    };
    for (const Case& row : rows)
        EXPECT_EQ(Written(compounds.Of(row.word)), row.analysis) << row.name;
}

}  // namespace
}  // namespace brivelo
