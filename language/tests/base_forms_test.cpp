// SPDX-License-Identifier: GPL-3.0-or-later
#include "base_forms.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <string>
#include <vector>

#include "dictionary_order.h"
#include "german_verbs.h"
#include "test_support.h"
#include "word_list_sort.h"

namespace brivelo {
namespace {

using test::operator<<;

// Small lists in the shipped files' style: headwords in x-notation, reflexive verbs in
// both of the ways a German list writes them.
const std::vector<std::string> kEsperanto = {
    "bela ;schön",
    "cxiu ;jeder",
    "esti ;sein",
    "hejme ;zu Hause",
    "homo ;Mensch",
    "hundo ;Hund",
    "kiu ;wer, welcher",
    "kuri ;laufen, rennen",
    "kuristo ;Läufer",
    "la ;der, die, das",
    "legi ;lesen",
    "li ;er",
    "planto ;Pflanze",
    "rapida ;schnell",
    "sxangxi ;ändern",
    "malsanulejo ;Krankenhaus",
    "hungara ;ungarisch",
    "pli ;mehr",
    "de ;von",
    "mi ;ich",
    "kie ;wo",
};
const std::vector<std::string> kDeutsch = {
    "anfangen ;komenci",
    "freuen, sich ;gxoji",
    "gehen ;iri",
    "haben ;havi",
    "Haus ;domo",
    "Haushalt ;mastrumado",
    "Hund ;hundo",
    "Kind ;infano",
    "Land ;lando",
    "müssen ;devi",
    "schön ;bela",
    "sehen ;vidi",
    "sein ;esti",
    "sich waschen ;lavigxi",
    "verstehen ;kompreni",
    "Gipfel ;pinto",
    "kurz ;mallonga",
    "bei ;cxe",
    "Bein ;kruro",
    "der ;la",
    "Debatte ;debato",
    "anzeigen ;montri",
    "angreifen ;ataki",
    "decken ;kovri",
    "verdecken ;kasxi",
    "wenden ;turni",
    "verwenden ;uzi",
    "deaktivieren ;malaktivigi",
    "entsprechen ;konformi",
    "entsprechend ;konforma",
    "erwartet ;atendita",
    "unerwartet ;neatendita",
    "gültig ;valida",
    "ungültig ;nevalida",
    "Glück ;felicxo",
    "Unglück ;malfelicxo",
};

bool GermanFilesPresent() {
    return ::access(kGermanAffixFile, R_OK) == 0 && ::access(kGermanDictionaryFile, R_OK) == 0;
}

class BaseFormsTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!locale_.ok())
            GTEST_SKIP()
                << "locale de_DE.UTF-8 is not installed (run scripts/install-deps.sh as root)";
        esperanto_ = WordList(kEsperanto);
        deutsch_ = WordList(kDeutsch);
        SortWordList(esperanto_);
        SortWordList(deutsch_);
    }
    std::string EsperantoBaseOf(const BaseForms& forms, std::string_view text) const {
        const std::optional<BaseForm> form = forms.Esperanto(esperanto_, text, false);
        return form ? form->shown : "(none)";
    }
    std::string GermanBaseOf(const BaseForms& forms, std::string_view text) const {
        const std::optional<BaseForm> form = forms.German(deutsch_, text);
        return form ? form->headword : "(none)";
    }
    // Each test runs in a process of its own: the Hunspell files are read only where a test
    // needs them.
    static const BaseForms& WithGerman() {
        static const BaseForms forms;
        return forms;
    }
    static const BaseForms& WithoutGerman() {
        static const BaseForms forms("/nonexistent/de_DE.aff", "/nonexistent/de_DE.dic");
        return forms;
    }

    test::ScopedLocale locale_{"de_DE.UTF-8"};
    WordList esperanto_;
    WordList deutsch_;
};

struct Case {
    const char* name;
    std::string text;
    std::string base;  // "(none)" for no base form
};

class Esperanto : public BaseFormsTest, public testing::WithParamInterface<Case> {};

TEST_P(Esperanto, FollowsTheGrammar) {
    EXPECT_EQ(EsperantoBaseOf(WithoutGerman(), GetParam().text), GetParam().base);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Esperanto,
    testing::Values(
        Case{"Accusative", "hundon", "hundo"}, Case{"AdjectiveAccusative", "belan", "bela"},
        Case{"Plural", "hundoj", "hundo"}, Case{"AdjectivePlural", "belaj", "bela"},
        Case{"PluralAccusative", "hundojn", "hundo"}, Case{"AdjectiveBoth", "belajn", "bela"},
        Case{"Present", "kuras", "kuri"}, Case{"Past", "kuris", "kuri"},
        Case{"Future", "kuros", "kuri"}, Case{"Conditional", "kurus", "kuri"},
        Case{"Volitive", "kuru", "kuri"}, Case{"Estas", "estas", "esti"},
        Case{"LongNounAccusative", "malsanulejon", "malsanulejo"},
        Case{"AdverbToAdjective", "rapide", "rapida"}, Case{"NounToVerb", "kuro", "kuri"},
        Case{"AdverbWithDirection", "hejmen", "hejme"},
        Case{"ActivePresentParticiple", "kuranta", "kuri"},
        Case{"ActivePastAdverbial", "kurinte", "kuri"}, Case{"ActiveFutureNoun", "kuronto", "kuri"},
        Case{"PassivePastPlural", "legitaj", "legi"},
        Case{"PassivePresentAccusative", "legatan", "legi"},
        Case{"PassiveFuture", "legota", "legi"},
        Case{"NoParticipleOfAShortRoot", "plante", "planto"}, Case{"Pronoun", "lin", "li"},
        Case{"Correlative", "kiujn", "kiu"}, Case{"CorrelativeWithLetter", "ĉiujn", "ĉiu"},
        Case{"CorrelativeXNotation", "cxiujn", "cxiu"}, Case{"ElidedNoun", "hom'", "homo"},
        Case{"ElidedWithTypographicApostrophe", "hom’", "homo"}, Case{"ElidedArticle", "l'", "la"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(SpellingAndCase, Esperanto,
                         testing::Values(Case{"Letters", "ŝanĝis", "ŝanĝi"},
                                         Case{"XNotation", "sxangxis", "sxangxi"},
                                         Case{"XNotationCapitals", "SXANGXIS", "SXANGXI"},
                                         Case{"MixedXNotation", "SxanGxis", "SxanGxi"},
                                         Case{"CapitalLetters", "ŜANĜIS", "ŜANĜI"},
                                         Case{"CapitalisedAtASentenceStart", "Hundojn", "Hundo"},
                                         Case{"AllCapitals", "KURIS", "KURI"},
                                         Case{"CapitalAddsACapitalEnding", "RAPIDE", "RAPIDA"}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    NoBaseForm, Esperanto,
    testing::Values(Case{"Headword", "hundo", "(none)"},
                    Case{"HeadwordInCapitals", "HUNDO", "(none)"},
                    Case{"HeadwordWithLetters", "ŝanĝi", "(none)"},
                    Case{"HeadwordOfTheOtherList", "Haus", "(none)"},
                    Case{"HeadwordOfTheOtherListInSmallLetters", "haus", "(none)"},
                    Case{"UnknownRoot", "bluajn", "(none)"}, Case{"NoEnding", "xyz", "(none)"},
                    Case{"Empty", "", "(none)"}, Case{"Spaces", "   ", "(none)"},
                    Case{"LoneEnding", "n", "(none)"}, Case{"LoneApostrophe", "'", "(none)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class German : public BaseFormsTest, public testing::WithParamInterface<Case> {};

TEST_P(German, StemsAndIrregularVerbs) {
    if (!GermanFilesPresent()) GTEST_SKIP() << "hunspell-de-de is not installed";
    ASSERT_TRUE(WithGerman().GermanAvailable());
    EXPECT_EQ(GermanBaseOf(WithGerman(), GetParam().text), GetParam().base);
}

INSTANTIATE_TEST_SUITE_P(
    Words, German,
    testing::Values(
        Case{"UmlautPluralWithStem", "Häuser", "Haus"}, Case{"PluralEr", "Kinder", "Kind"},
        Case{"PluralInSmallLetters", "kinder", "Kind"}, Case{"Adjective", "schönen", "schön"},
        Case{"UmlautPluralTheStemmerKeeps", "Länder", "Land"},
        Case{"DativePluralWithUmlaut", "Ländern", "Land"}, Case{"Ging", "ging", "gehen"},
        Case{"Sah", "sah", "sehen"}, Case{"War", "war", "sein"}, Case{"Bin", "bin", "sein"},
        Case{"Hatte", "hatte", "haben"}, Case{"Musste", "musste", "müssen"},
        Case{"Musst", "musst", "müssen"}, Case{"Participle", "gegangen", "gehen"},
        Case{"CapitalisedVerbAtASentenceStart", "Ging", "gehen"},
        Case{"VerbInCapitals", "GING", "gehen"}, Case{"InseparablePrefix", "verstand", "verstehen"},
        Case{"InseparableParticiple", "verstanden", "verstehen"},
        Case{"SeparableParticiple", "angefangen", "anfangen"},
        Case{"RegularVerbThroughTheStemmer", "gehst", "gehen"},
        Case{"ReflexiveWithCommaAfter", "freuen", "freuen, sich"},
        Case{"ReflexiveInflected", "freute", "freuen, sich"},
        Case{"ReflexiveWithPronounBefore", "wusch", "sich waschen"},
        Case{"PluralE", "Hunde", "Hund"}, Case{"ComparativeDeclined", "kürzeres", "kurz"},
        Case{"ArticleFusedWithPreposition", "beim", "bei"}, Case{"Article", "den", "der"},
        Case{"SeparableWeakParticiple", "angezeigt", "anzeigen"},
        Case{"DeclinedSeparableParticiple", "angezeigten", "anzeigen"},
        Case{"InseparableKeepsItsPrefix", "verdeckt", "verdecken"},
        Case{"DentalStem", "verwendet", "verwenden"},
        Case{"VerbInIeren", "deaktiviert", "deaktivieren"},
        Case{"DeclinedPresentParticiple", "entsprechenden", "entsprechend"},
        Case{"NegatingPrefixKept", "unerwarteter", "unerwartet"},
        Case{"NegatingPrefixPutBack", "Ungültiger", "ungültig"},
        Case{"NounWithUn", "Unglücks", "Unglück"}, Case{"WithoutUn", "gültiger", "gültig"},
        Case{"UnknownWord", "Quatschwort", "(none)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(BaseFormsTest, WithoutTheGermanFilesOnlyEsperantoHasBaseForms) {
    const BaseForms& forms = WithoutGerman();
    EXPECT_FALSE(forms.GermanAvailable());
    for (const char* german : {"Häuser", "ging", "freuen", "Kinder"})
        EXPECT_EQ(GermanBaseOf(forms, german), "(none)") << german;
    EXPECT_EQ(EsperantoBaseOf(forms, "hundojn"), "hundo");
    EXPECT_EQ(EsperantoBaseOf(forms, "Hunde"), "Hundo");
}

TEST(BaseFormsEmptyLists, HaveNoBaseForms) {
    const BaseForms forms;
    EXPECT_FALSE(forms.Esperanto(WordList(), "hundojn", false).has_value());
    EXPECT_FALSE(forms.German(WordList(), "Häuser").has_value());
}

struct VerbCase {
    const char* name;
    std::string form;
    std::string infinitive;  // empty: no verb of the table
};

class IrregularVerbs : public testing::TestWithParam<VerbCase> {};

TEST_P(IrregularVerbs, NameTheirInfinitive) {
    EXPECT_EQ(IrregularVerbInfinitive(GetParam().form).value_or(""), GetParam().infinitive);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, IrregularVerbs,
    testing::Values(
        VerbCase{"SecondPersonWithVowelChange", "gibst", "geben"},
        VerbCase{"Imperative", "gib", "geben"}, VerbCase{"ImperativeLies", "lies", "lesen"},
        VerbCase{"ImperativeNimm", "nimm", "nehmen"}, VerbCase{"ModalSecond", "kannst", "können"},
        VerbCase{"ModalSibilant", "musst", "müssen"}, VerbCase{"ModalPast", "durften", "dürfen"},
        VerbCase{"Mochte", "möchte", "mögen"}, VerbCase{"Weiss", "weißt", "wissen"},
        VerbCase{"Wirst", "wirst", "werden"}, VerbCase{"Waren", "waren", "sein"},
        VerbCase{"Seid", "seid", "sein"}, VerbCase{"MixedPast", "brachtest", "bringen"},
        VerbCase{"PastSecondPlural", "fandet", "finden"},
        VerbCase{"PastWithSibilant", "aßen", "essen"}, VerbCase{"Subjunctive", "wären", "sein"},
        VerbCase{"SubjunctiveHaben", "hättest", "haben"},
        VerbCase{"DeclinedParticiple", "geschriebene", "schreiben"},
        VerbCase{"PresentParticiple", "gehend", "gehen"},
        VerbCase{"InseparableWithoutGe", "verbunden", "verbinden"},
        VerbCase{"InseparablePastPlural", "entschieden", "entscheiden"},
        VerbCase{"SeparableParticiple", "aufgestanden", "aufstehen"},
        VerbCase{"PrefixGe", "gefiel", "gefallen"}, VerbCase{"PrefixBe", "bekam", "bekommen"},
        VerbCase{"InfinitiveIsNoForm", "gehen", ""}, VerbCase{"Noun", "haus", ""},
        VerbCase{"NotTheStemOfSein", "seit", ""}, VerbCase{"Empty", "", ""},
        VerbCase{"PrefixAlone", "ver", ""}),
    [](const testing::TestParamInfo<VerbCase>& info) { return std::string(info.param.name); });

TEST(IrregularVerbTable, HoldsAtLeastTheHundredAndFiftyMostUsed) {
    EXPECT_GE(IrregularVerbCount(), 150);
}

}  // namespace
}  // namespace brivelo
