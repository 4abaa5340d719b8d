// SPDX-License-Identifier: GPL-3.0-or-later
// Esperanto words cut into their parts: which cut the grammar teaches, which entry explains
// each part, where the rows land, and the Enter line made of it.
#include "esperanto_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_line.h"
#include "dictionary.h"
#include "test_support.h"

namespace brivelo {
namespace {

using test::operator<<;

// A small list in the shipped file's style: roots under their usual word class, some
// listed derivations and compounds, roots that only look built (kolego beside kolo and
// ~eg~, monato beside mono and ~at~, insekto beside sekto and ~in~), words that stand as
// prefixes, the affixes and the endings.
const std::vector<std::string> kList = {
    "agxo ;Alter",
    "bona ;gut",
    "cxiu ;jeder",
    "domo ;Haus",
    "du ;zwei",
    "el ;aus",
    "fermi ;schließen",
    "formato ;Format",
    "formi ;formen",
    "hieraux ;gestern",
    "hundo ;Hund",
    "insekto ;Insekt",
    "iri ;gehen",
    "kato ;Katze",
    "kolego ;Kollege",
    "kolo ;Hals",
    "koni ;kennen",
    "kuragxa ;mutig, tapfer",
    "kuragxo ;Mut",
    "kuri ;laufen, rennen",
    "kun ;mit",
    "labori ;arbeiten",
    "lerni ;lernen",
    "lernejo ;Schule",
    "lingvo ;Sprache",
    "malsanulejo ;Krankenhaus",
    "mono ;Geld",
    "monato ;Monat",
    "ne ;nicht, nein",
    "neniu ;niemand",
    "Parizo ;Paris",
    "posedi ;besitzen",
    "posta ;späterer",
    "postuli ;fordern",
    "postulo ;Forderung",
    "rapida ;schnell",
    "rapido ;Geschwindigkeit",
    "rapo ;Rübe",
    "provi ;versuchen, probieren",
    "sana ;gesund",
    "sano ;Gesundheit",
    "sekto ;Sekte",
    "kvalito ;Qualität",
    "sxangxi ;ändern",
    "sxipo ;Schiff",
    "tago ;Tag",
    "trans ;über, hinüber",
    "vaporo ;Dampf",
    "vaporsxipo ;Dampfer",
    "video ;Video",
    "vidi ;sehen",
    "ek~ ;Beginn, plötzlich",
    "mal~ ;Gegenteil, un-",
    "~an~ ;Mitglied, Bewohner",
    "~ant~ ;Partizip Präsens aktiv",
    "~at~ ;Partizip Präsens passiv",
    "~eg~ ;Vergrößerung",
    "~ebl~ ;möglich",
    "~ej~ ;Ort für",
    "~estr~ ;Leiter, Chef",
    "~ig~ ;machen",
    "~id~ ;Nachkomme",
    "~igx~ ;werden",
    "~in~ ;weiblich",
    "~ist~ ;Beruf",
    "~it~ ;Partizip Perfekt passiv",
    "~ul~ ;Person mit der Eigenschaft",
    "~o ;Substantiv",
    "~a ;Adjektiv",
    "~e ;Adverb",
    "~i ;Infinitiv",
    "~as ;Präsens",
    "~is ;Vergangenheit",
    "~j ;Plural",
    "~n ;Akkusativ",
};

struct Case {
    const char* name;
    std::string word;
    std::string forms;      // the parts, joined by ·; empty where there is no analysis
    std::string headwords;  // the entries that explain them, joined by spaces
    std::string landing;
};

std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string Joined(const WordAnalysis& analysis, bool forms) {
    std::string out;
    for (const AnalysisPart& part : analysis.parts) {
        if (!out.empty()) out += forms ? std::string(kPartSeparator) : " ";
        out += forms ? part.form : part.headword.value_or("(none)");
    }
    return out;
}

class Analysis : public testing::TestWithParam<Case> {
  protected:
    WordList list_{kList};
    EsperantoAnalysis analysis_{list_};
};

TEST_P(Analysis, CutsAsTheGrammarTeaches) {
    const Case& c = GetParam();
    const std::optional<WordAnalysis> found = analysis_.Of(c.word);
    if (c.forms.empty()) {
        EXPECT_FALSE(found) << Joined(*found, true);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(Joined(*found, true), c.forms);
    EXPECT_EQ(Joined(*found, false), c.headwords);
    EXPECT_EQ(found->landing, c.landing);
    EXPECT_EQ(found->list, Direction::EspaDeut);
    std::string joined;
    for (const AnalysisPart& part : found->parts) joined += part.form;
    EXPECT_EQ(joined, c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Analysis,
    testing::Values(
        Case{"PrefixRootEnding", "ekprovas", "ek·prov·as", "ek~ provi ~as", "provi"},
        Case{"SuffixPluralAccusative", "kuraĝulojn", "kuraĝ·ul·o·j·n", "kuragxa ~ul~ ~o ~j ~n",
             "kuragxa"},
        Case{"XNotation", "kuragxulojn", "kuragx·ul·o·j·n", "kuragxa ~ul~ ~o ~j ~n", "kuragxa"},
        Case{"CaseKept", "KuraĜulOjn", "KuraĜ·ul·O·j·n", "kuragxa ~ul~ ~o ~j ~n", "kuragxa"},
        // One root that fits beats a compound of two (kur-aĝ-ul-o).
        Case{"OneRootOverTwo", "kuraĝulo", "kuraĝ·ul·o", "kuragxa ~ul~ ~o", "kuragxa"},
        // A listed derivation is still explained; the rows land on it.
        Case{"ListedDerivation", "lernejo", "lern·ej·o", "lerni ~ej~ ~o", "lernejo"},
        Case{"ListedDerivationInflected", "malsanulejon", "mal·san·ul·ej·o·n",
             "mal~ sana ~ul~ ~ej~ ~o ~n", "malsanulejo"},
        Case{"SuffixOfLeader", "sxipestro", "sxip·estr·o", "sxipo ~estr~ ~o", "sxipo"},
        Case{"ListedCompound", "vaporŝipoj", "vapor·ŝip·o·j", "vaporo sxipo ~o ~j", "vaporsxipo"},
        // Roots that only look built.
        Case{"RootNotSuffixed", "kolegoj", "koleg·o·j", "kolego ~o ~j", "kolego"},
        Case{"RootNotParticiple", "monaton", "monat·o·n", "monato ~o ~n", "monato"},
        Case{"SuffixNeverFirst", "insekto", "insekt·o", "insekto ~o", "insekto"},
        Case{"PlainRoot", "kato", "kat·o", "kato ~o", "kato"},
        // -ul- makes no verb: postuli is a root (not post-ul-i), and so is the very
        // international word, though its German word is built on another's (Format, Form).
        Case{"VerbNoCutToANoun", "postulis", "postul·is", "postuli ~is", "postuli"},
        Case{"TheVeryInternationalWord", "formatoj", "format·o·j", "formato ~o ~j", "formato"},
        // A suffix that builds few words is no cut of a listed root (rap-id-a).
        Case{"RareSuffixNotCut", "rapidajn", "rapid·a·j·n", "rapida ~a ~j ~n", "rapida"},
        // A root kept out by a longer one (vid by video) still reads where that one fails.
        Case{"KeptOutOnlyWhereTheLongerFits", "videblas", "vid·ebl·as", "vidi ~ebl~ ~as", "vidi"},
        // Participles, -ig-, -iĝ-.
        Case{"ActiveParticiple", "lernantoj", "lern·ant·o·j", "lerni ~ant~ ~o ~j", "lerni"},
        Case{"PassiveParticiple", "nekonata", "ne·kon·at·a", "ne koni ~at~ ~a", "koni"},
        Case{"ParticipleAfterIg", "fermigita", "ferm·ig·it·a", "fermi ~ig~ ~it~ ~a", "fermi"},
        Case{"MakeSomething", "sanigis", "san·ig·is", "sana ~ig~ ~is", "sana"},
        Case{"BecomeSomething", "ŝanĝiĝas", "ŝanĝ·iĝ·as", "sxangxi ~igx~ ~as", "sxangxi"},
        // A linking vowel between two roots.
        Case{"LinkingVowel", "domoposedanto", "dom·o·posed·ant·o", "domo ~o posedi ~ant~ ~o",
             "posedi"},
        Case{"LinkingVowelNoun", "lingvoŝipo", "lingv·o·ŝip·o", "lingvo ~o sxipo ~o", "lingvo"},
        // Words that stand as prefixes.
        Case{"Preposition", "eliri", "el·ir·i", "el iri ~i", "iri"},
        Case{"LongPrepositionEndingWithoutEntry", "transiros", "trans·ir·os", "trans iri ~os",
             "iri"},
        Case{"PrepositionBeforeVerb", "kunlaboras", "kun·labor·as", "kun labori ~as", "labori"},
        Case{"Numeral", "dulingva", "du·lingv·a", "du lingvo ~a", "lingvo"},
        Case{"Correlative", "ĉiutage", "ĉiu·tag·e", "cxiu tago ~e", "tago"},
        Case{"AdverbWithEnding", "hieraŭa", "hieraŭ·a", "hieraux ~a", "hieraux"},
        Case{"CorrelativeWhole", "neniujn", "neniu·j·n", "neniu ~j ~n", "neniu"},
        // The rows land on the longest root: the compound's last one here.
        Case{"PrefixAndTwoRoots", "malbonkvalita", "mal·bon·kvalit·a", "mal~ bona kvalito ~a",
             "kvalito"},
        // Proper names are roots like any other.
        Case{"ProperName", "Parizanoj", "Pariz·an·o·j", "Parizo ~an~ ~o ~j", "Parizo"},
        // Words that cannot be cut entirely into known parts.
        Case{"UnknownName", "Zamenhof", "", "", ""}, Case{"UnknownRest", "hundoabc", "", "", ""},
        Case{"RootWithoutEnding", "hund", "", "", ""}, Case{"OnePart", "neniu", "", "", ""},
        Case{"Empty", "", "", "", ""}, Case{"Space", "hundo kato", "", "", ""},
        Case{"Hyphen", "hundo-kato", "", "", ""}, Case{"GermanLetter", "hundö", "", "", ""},
        Case{"LoneEnding", "oj", "", "", ""}, Case{"AccusativeWithoutEnding", "hundn", "", "", ""},
        Case{"InvalidUtf8", "hund\xC5o", "", "", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ShippedList, ExplainsWordsItLacks) {
    Dictionary words;
    words.Load(BRIVELO_RESOURCES_DIR "/deutsch.txt", BRIVELO_RESOURCES_DIR "/esperanto.txt");
    const EsperantoAnalysis analysis(words.ListEspa());
    const std::pair<const char*, const char*> kRows[] = {
        {"kuraĝulojn", "kuraĝ·ul·o·j·n"},
        {"ekprovas", "ek·prov·as"},
        {"ŝtelegiston", "ŝtel·eg·ist·o·n"},
        {"malbonkvalita", "mal·bon·kvalit·a"},
        {"malsanulejon", "mal·san·ul·ej·o·n"},
        {"kolego", "koleg·o"},
        {"sxipestro", "sxip·estr·o"},
        {"domoposedanto", "dom·o·posed·ant·o"},
        {"misuzis", "mis·uz·is"},
        {"manĝaĵoj", "manĝ·aĵ·o·j"},
    };
    for (const auto& [word, forms] : kRows) {
        const std::optional<WordAnalysis> found = analysis.Of(word);
        ASSERT_TRUE(found) << word;
        EXPECT_EQ(Joined(*found, true), forms);
    }
}

TEST(AnalysisParts, NameTheirEntryAndItsTranslation) {
    const WordList list(kList);
    const std::optional<WordAnalysis> found = EsperantoAnalysis(list).Of("ekprovas");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->parts.size(), 3u);
    EXPECT_EQ(found->parts[0].translation, "Beginn, plötzlich");
    EXPECT_EQ(found->parts[1].translation, "versuchen, probieren");
    EXPECT_EQ(found->parts[2].translation, "Präsens");
}

TEST(AnalysisParts, EndingsNeedNoEntries) {
    // A list of the user's own without affix entries: endings are still known.
    const WordList list(std::vector<std::string>{"hundo ;Hund"});
    const std::optional<WordAnalysis> found = EsperantoAnalysis(list).Of("hundojn");
    ASSERT_TRUE(found);
    EXPECT_EQ(Joined(*found, false), "hundo ~o ~j ~n");
    EXPECT_EQ(found->parts[1].translation, "");
    EXPECT_FALSE(EsperantoAnalysis(WordList()).Of("hundojn"));
}

TEST(AnalysisLine, ShowsPartsEntriesAndFirstTranslations) {
    const WordList list(kList);
    const EsperantoAnalysis analysis(list);
    EXPECT_EQ(AnalysisLine(*analysis.Of("ekprovas")),
              "ek·prov·as = ek~ Beginn + provi versuchen + ~as Präsens");
    // Headwords in the letters the user typed.
    EXPECT_EQ(AnalysisLine(*analysis.Of("kuraĝulo")),
              "kuraĝ·ul·o = kuraĝa mutig + ~ul~ Person mit der Eigenschaft + ~o Substantiv");
    EXPECT_EQ(AnalysisLine(*analysis.Of("kuragxulo")),
              "kuragx·ul·o = kuragxa mutig + ~ul~ Person mit der Eigenschaft + ~o Substantiv");
}

TEST(AnalysisLine, ShortensTranslationsNeverParts) {
    const WordList list(kList);
    const WordAnalysis found = *EsperantoAnalysis(list).Of("kuraĝulo");
    const std::string full = AnalysisLine(found);
    for (const std::size_t room : {60u, 50u, 45u}) {
        const std::string line = AnalysisLine(found, room);
        SCOPED_TRACE(line);
        EXPECT_LE(Characters(line), room);
        EXPECT_TRUE(line.starts_with("kuraĝ·ul·o = kuraĝa "));
        EXPECT_NE(line.find("…"), std::string::npos);
        EXPECT_NE(line.find(" + ~ul~ "), std::string::npos);
    }
    // No room even for cut translations: the parts and their entries stay whole.
    EXPECT_EQ(AnalysisLine(found, 10), "kuraĝ·ul·o = kuraĝa + ~ul~ + ~o");
    EXPECT_EQ(AnalysisLine(found, full.size()), full);
}

}  // namespace
}  // namespace brivelo
