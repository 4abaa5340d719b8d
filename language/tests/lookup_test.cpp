// SPDX-License-Identifier: GPL-3.0-or-later
// Enter's look-up over both languages: what each list lands on, and the line that says so.
#include "lookup.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <string>

#include "analysis_line.h"
#include "entry_line.h"
#include "test_support.h"

namespace brivelo {
namespace {

using test::operator<<;

// Everyday words in the shipped files' style; some Esperanto and German headwords are
// spelt alike (tage, Tage's base Tag; iris, Iris) and some German ones differ only in case.
constexpr const char* kEsperanto =
    "besta ;tierisch\n"
    "bela ;schön\n"
    "bona ;gut\n"
    "cxambro ;Zimmer\n"
    "cxiu ;jeder\n"
    "domo ;Haus\n"
    "esti ;sein\n"
    "hejme ;zu Hause\n"
    "homo ;Mensch\n"
    "hundo ;Hund\n"
    "hungara ;ungarisch\n"
    "infano ;Kind\n"
    "iri ;gehen\n"
    "kato ;Katze\n"
    "kiu ;wer, welcher\n"
    "kuri ;laufen, rennen\n"
    "la ;der, die, das\n"
    "legi ;lesen\n"
    "li ;er\n"
    "malsanulejo ;Krankenhaus\n"
    "okulo ;Auge\n"
    "pomo ;Apfel\n"
    "rapida ;schnell\n"
    "sana ;gesund\n"
    "sxangxi ;ändern\n"
    "tage ;tagsüber\n"
    "tago ;Tag\n"
    "vidi ;sehen\n"
    "ek~ ;Beginn, plötzlich\n"
    "mal~ ;Gegenteil, un-\n"
    "~ej~ ;Ort für\n"
    "~estr~ ;Leiter, Chef\n"
    "~ul~ ;Person mit der Eigenschaft\n"
    "~o ;Substantiv\n"
    "~as ;Präsens\n";

constexpr const char* kDeutsch =
    "alt ;maljuna\n"
    "Apfel ;pomo\n"
    "Apfelbaum ;pomarbo\n"
    "Auge ;okulo\n"
    "Augenarzt ;okulisto\n"
    "Auto ;auxto\n"
    "Baum ;arbo\n"
    "bei ;cxe\n"
    "Blume ;floro\n"
    "Buch ;libro\n"
    "der ;la\n"
    "Fahrrad ;biciklo\n"
    "fremd ;fremda\n"
    "Fremde ;fremdlando\n"
    "früher ;antauxe; iama (ehemalig)\n"
    "speichern ;konservi\n"
    "verändern ;sxangxi\n"
    "Frau ;virino\n"
    "freuen, sich ;gxoji\n"
    "Fuß ;piedo\n"
    "Garten ;gxardeno\n"
    "gehen ;iri\n"
    "gern ;volonte\n"
    "groß ;granda\n"
    "gut ;bona\n"
    "haben ;havi\n"
    "Hand ;mano\n"
    "Haus ;domo\n"
    "hoch ;alta\n"
    "Hund ;hundo\n"
    "Iris ;iriso\n"
    "kauen ;macxi\n"
    "Katze ;kato\n"
    "Kind ;infano\n"
    "klein ;malgranda\n"
    "können ;povi\n"
    "kurz ;mallonga\n"
    "Land ;lando\n"
    "Lehrerin ;instruistino\n"
    "lesen ;legi\n"
    "Mann ;viro\n"
    "Mutter ;patrino\n"
    "müssen ;devi\n"
    "München ;Munkeno\n"
    "neu ;nova\n"
    "Rad ;rado\n"
    "Schlüssel ;sxlosilo\n"
    "schön ;bela\n"
    "sehen ;vidi\n"
    "sein ;esti\n"
    "Sprechen ;parolado\n"
    "sprechen ;paroli\n"
    "Stadt ;urbo\n"
    "Tag ;tago\n"
    "Tagebuch ;taglibro\n"
    "Tür ;pordo\n"
    "viel ;multe\n"
    "Vogel ;birdo\n"
    "Wörterbuch ;vortaro\n"
    "Zeit ;tempo\n"
    "Zeitung ;gazeto\n";

struct Case {
    const char* name;
    std::string typed;
    std::string espa;  // what the Esperanto list is searched with
    std::string deut;  // what the German list is searched with
    std::string note;  // the Enter line
};

bool GermanFilesPresent() {
    return ::access(kGermanAffixFile, R_OK) == 0 && ::access(kGermanDictionaryFile, R_OK) == 0;
}

class EnterSearch : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        if (!locale_.ok()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
        if (!GermanFilesPresent()) GTEST_SKIP() << "hunspell-de-de is not installed";
        lookup_.Words().Load(dir_.Write("deutsch.txt", kDeutsch),
                             dir_.Write("esperanto.txt", kEsperanto));
    }
    test::ScopedLocale locale_{"de_DE.UTF-8"};
    test::TempDir dir_;
    Lookup lookup_;
};

TEST_P(EnterSearch, ResolvesEachListInItsOwnLanguage) {
    const Case& c = GetParam();
    const EnterOutcome out = lookup_.EnterSearch(c.typed);
    EXPECT_EQ(out.searchedEspa, c.espa);
    EXPECT_EQ(out.searchedDeut, c.deut);
    EXPECT_EQ(out.note, c.note);
    // An analysis is there exactly where the line is one.
    EXPECT_EQ(out.analysis.has_value(), out.note.find(kPartSeparator) != std::string::npos);
    // A resolved list lands on that very headword, not on one equal but for case.
    const Dictionary& words = lookup_.Words();
    if (out.searchedDeut != out.text) {
        EXPECT_EQ(Headword(words.ListDeut().Entry(words.IndexDeut())), out.searchedDeut);
    }
    if (out.searchedEspa != out.text) {
        EXPECT_EQ(Headword(words.ListEspa().Entry(words.IndexEspa())), out.searchedEspa);
    }
}

std::string Note(const std::string& typed, const std::string& base, const std::string& rule) {
    return typed + " → " + base + " (" + rule + ")";
}
const std::string kPlural = "Plural / pluralo";
const std::string kDeclined = "Beugung / fleksio";
const std::string kComparative = "Komparativ / komparativo";
const std::string kSuperlative = "Superlativ / superlativo";
const std::string kVerb = "Verbform / verbformo";
const std::string kBase = "Grundform / baza formo";

Case German(const char* name, const std::string& typed, const std::string& base,
            const std::string& rule) {
    return {name, typed, typed, base, Note(typed, base, rule)};
}
Case Esperanto(const char* name, const std::string& typed, const std::string& base,
               const std::string& shown, const std::string& rule) {
    return {name, typed, base, typed, Note(typed, shown, rule)};
}

INSTANTIATE_TEST_SUITE_P(
    GermanNouns, EnterSearch,
    testing::Values(German("PluralN", "Katzen", "Katze", kPlural),
                    German("PluralNNotAVerb", "Augen", "Auge", kPlural),
                    German("UmlautPlural", "Äpfel", "Apfel", kPlural),
                    German("PluralE", "Tage", "Tag", kPlural),
                    German("PluralEr", "Kinder", "Kind", kPlural),
                    German("PluralErn", "Kindern", "Kind", kPlural),
                    German("UmlautPluralEr", "Häuser", "Haus", kPlural),
                    German("UmlautPluralErn", "Häusern", "Haus", kPlural),
                    German("UmlautPluralE", "Bäume", "Baum", kPlural),
                    German("UmlautPluralMother", "Mütter", "Mutter", kPlural),
                    German("UmlautPluralStadt", "Städte", "Stadt", kPlural),
                    German("UmlautPluralFuss", "Füße", "Fuß", kPlural),
                    German("UmlautPluralHand", "Hände", "Hand", kPlural),
                    German("UmlautPluralMann", "Männer", "Mann", kPlural),
                    German("UmlautPluralVogel", "Vögel", "Vogel", kPlural),
                    German("UmlautPluralBuch", "Bücher", "Buch", kPlural),
                    German("PluralS", "Autos", "Auto", kPlural),
                    German("PluralEn", "Frauen", "Frau", kPlural),
                    German("PluralNen", "Lehrerinnen", "Lehrerin", kPlural),
                    German("PluralInSmallLetters", "katzen", "Katze", kPlural),
                    German("Genitive", "Hauses", "Haus", "Genitiv / genitivo"),
                    German("DerivationKeepsItsHead", "Zeitungen", "Zeitung", kPlural),
                    German("PluralOfBlume", "Blumen", "Blume", kPlural)),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    GermanAdjectivesAndVerbs, EnterSearch,
    testing::Values(
        German("Declined", "schönen", "schön", kDeclined),
        German("DeclinedE", "neue", "neu", kDeclined),
        German("Comparative", "schöneren", "schön", kComparative),
        German("ComparativeUmlaut", "älter", "alt", kComparative),
        German("ComparativeDeclinedUmlaut", "kürzeres", "kurz", kComparative),
        German("SuperlativeUmlaut", "größten", "groß", kSuperlative),
        German("SuperlativeIrregular", "besten", "gut", kSuperlative),
        German("ComparativeIrregular", "besser", "gut", kComparative),
        German("More", "mehr", "viel", kComparative),
        German("Rather", "lieber", "gern", kComparative),
        German("Higher", "höheren", "hoch", kComparative),
        German("Highest", "höchste", "hoch", kSuperlative),
        German("SmallerThan", "kleinere", "klein", kComparative),
        German("DeclinedListedComparative", "frühere", "früher", kDeclined),
        German("SmallLettersAreNotTheNoun", "fremde", "fremd", kDeclined),
        German("ParticipleOfVerbInErn", "gespeicherte", "speichern", kVerb),
        German("InseparableVerbInErn", "verändert", "verändern", kVerb),
        German("IrregularVerb", "ging", "gehen", kVerb),
        German("VerbNotItsNoun", "sprach", "sprechen", kVerb),
        German("VerbPresent", "spricht", "sprechen", kVerb),
        German("Modal", "musste", "müssen", kVerb), German("ModalCan", "kann", "können", kVerb),
        German("Sein", "war", "sein", kVerb), German("Haben", "hatte", "haben", kVerb),
        German("Participle", "gesehen", "sehen", kVerb), German("Lies", "liest", "lesen", kVerb),
        German("Reflexive", "freute", "freuen, sich", kBase),
        German("ReflexiveInfinitive", "freuen", "freuen, sich", "reflexiv / refleksiva"),
        German("ArticleFused", "beim", "bei", kBase), German("Article", "den", "der", kBase)),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EsperantoForms, EnterSearch,
    testing::Values(Esperanto("PluralAccusative", "hundojn", "hundo", "hundo",
                              "Plural, Akkusativ / pluralo, akuzativo"),
                    Esperanto("Accusative", "domon", "domo", "domo", "Akkusativ / akuzativo"),
                    Esperanto("Plural", "katoj", "kato", "kato", kPlural),
                    Esperanto("Past", "kuris", "kuri", "kuri", "Vergangenheit / pasinteco"),
                    Esperanto("Present", "vidas", "vidi", "vidi", "Präsens / prezenco"),
                    Esperanto("Future", "legos", "legi", "legi", "Zukunft / futuro"),
                    Esperanto("Conditional", "estus", "esti", "esti", "Konditional / kondicionalo"),
                    Esperanto("Volitive", "kuru", "kuri", "kuri", "Imperativ / volitivo"),
                    Esperanto("Adverb", "rapide", "rapida", "rapida",
                              "andere Wortart / alia vortspeco"),
                    Esperanto("Participle", "kurantaj", "kuri", "kuri", "Partizip / participo"),
                    Esperanto("Letters", "ŝanĝis", "sxangxi", "ŝanĝi", "Vergangenheit / pasinteco"),
                    Esperanto("CorrelativeLetters", "ĉiujn", "cxiu", "ĉiu",
                              "Plural, Akkusativ / pluralo, akuzativo"),
                    Esperanto("Elided", "hom'", "homo", "homo", "Elision / elizio"),
                    Esperanto("Capitals", "KURIS", "kuri", "KURI", "Vergangenheit / pasinteco"),
                    Case{"SurroundingSpacesAndPunctuation", "  kuris, ", "kuri", "kuris",
                         Note("kuris", "kuri", "Vergangenheit / pasinteco")}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, EnterSearch,
    testing::Values(
        // A headword of one list does not stop the other list from taking its base form.
        Case{"TageIsEsperantoAndAGermanPlural", "Tage", "Tage", "Tag",
             Note("Tage", "Tag", kPlural)},
        Case{"IrisIsEsperantoPastAndGermanName", "iris", "iri", "iris",
             Note("iris", "iri", "Vergangenheit / pasinteco")},
        // A German word never lands the Esperanto list on another word class of a root.
        Case{"GermanSuperlativeIsNoEsperantoAdjective", "besten", "besten", "gut",
             Note("besten", "gut", kSuperlative)},
        Case{"GermanPluralIsNoEsperantoNoun", "Hunde", "Hunde", "Hund",
             Note("Hunde", "Hund", kPlural)},
        Case{"HeadwordOfBoth", "Hund", "Hund", "Hund", ""},
        Case{"HeadwordOfOne", "hundo", "hundo", "hundo", ""},
        Case{"AVerbsNounStaysANoun", "Sprechen", "Sprechen", "Sprechen", ""},
        Case{"CapitalisedNounStays", "Fremde", "Fremde", "Fremde", ""},
        Case{"NounInSmallLettersIsNoMiss", "haus", "haus", "haus", ""},
        Case{"NoEntryNearestNeighbour", "hundoabc", "hundoabc", "hundoabc",
             "hundoabc: kein Eintrag, nächster / neniu kapvorto, plej proksima"},
        Case{"Empty", "", "", "", ""}, Case{"Spaces", "   ", "", "", ""},
        // A word no list holds, explained by its parts: the Esperanto list lands on the
        // longest listed word among them.
        Case{"AnalysisLandsOnTheRoot", "ekkuras", "kuri", "ekkuras",
             "ek·kur·as = ek~ Beginn + kuri laufen + ~as Präsens"},
        Case{"AnalysisLandsOnTheListedDerivation", "Malsanulejestro", "malsanulejo",
             "Malsanulejestro",
             "Mal·san·ul·ej·estr·o = mal~ Gegenteil + sana gesund + ~ul~ Person mit der "
             "Eigenschaft + ~ej~ Ort für + ~estr~ Leiter + ~o Substantiv"},
        // A base form comes before an analysis.
        Case{"BaseFormBeforeAnalysis", "malsanulejon", "malsanulejo", "malsanulejon",
             Note("malsanulejon", "malsanulejo", "Akkusativ / akuzativo")},
        // A compound's last member is another word: the text is searched as it stands.
        // Not the base form Tür: the compound explained by its members, the rows on the last.
        Case{"CompoundIsExplainedByItsMembers", "Haustürschlüssel", "Haustürschlüssel", "Schlüssel",
             "Haus·tür·schlüssel = Haus domo + Tür pordo + Schlüssel sxlosilo"},
        Case{"CompoundIsNotItsMiddle", "Fahrradschloss", "Fahrradschloss", "Fahrradschloss",
             "Fahrradschloss: kein Eintrag, nächster / neniu kapvorto, plej proksima"},
        Case{"CompoundPlural", "Kindergartenplatz", "Kindergartenplatz", "Kindergartenplatz",
             "Kindergartenplatz: kein Eintrag, nächster / neniu kapvorto, plej proksima"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Where neither list has the text nor its base form: the word meant, in the list of its
// language; the other list searches the text as it stands.
INSTANTIATE_TEST_SUITE_P(
    Corrections, EnterSearch,
    testing::Values(
        Case{"HNotation", "chambro", "cxambro", "chambro", "chambro → ĉambro"},
        Case{"NoDiacriticsAndSurroundings", "  cambro. ", "cxambro", "cambro", "cambro → ĉambro"},
        Case{"NotationOfAnInflectedWord", "chambrojn", "cxambro", "chambrojn",
             "chambrojn → ĉambro (Plural, Akkusativ / pluralo, akuzativo)"},
        Case{"Umlaut", "Muenchen", "Muenchen", "München", "Muenchen → München"},
        Case{"UmlautOfAPlural", "Aepfel", "Aepfel", "Apfel", "Aepfel → Apfel (Plural / pluralo)"},
        Case{"NearMissGerman", "Wörterbch", "Wörterbch", "Wörterbuch", "Wörterbch → Wörterbuch?"},
        Case{"NearMissEsperanto", "hundp", "hundo", "hundp", "hundp → hundo?"},
        Case{"NearMissShownInLetters", "ĉambrp", "cxambro", "ĉambrp", "ĉambrp → ĉambro?"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brivelo
