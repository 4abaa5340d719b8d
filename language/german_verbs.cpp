// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_verbs.h"

#include <array>
#include <unordered_map>

#include "german_prefixes.h"

namespace brivelo {

namespace {

struct Verb {
    std::string_view infinitive;
    std::string_view present;      // third person singular
    std::string_view preterite;    // first and third person singular
    std::string_view participle;   // past participle
    std::string_view subjunctive;  // Konjunktiv II, first person singular; may be empty
};

constexpr Verb kVerbs[] = {
    {"befehlen", "befiehlt", "befahl", "befohlen", "beföhle"},
    {"beginnen", "beginnt", "begann", "begonnen", "begänne"},
    {"beißen", "beißt", "biss", "gebissen", "bisse"},
    {"bergen", "birgt", "barg", "geborgen", "bärge"},
    {"bersten", "birst", "barst", "geborsten", "bärste"},
    {"betrügen", "betrügt", "betrog", "betrogen", "betröge"},
    {"biegen", "biegt", "bog", "gebogen", "böge"},
    {"bieten", "bietet", "bot", "geboten", "böte"},
    {"binden", "bindet", "band", "gebunden", "bände"},
    {"bitten", "bittet", "bat", "gebeten", "bäte"},
    {"blasen", "bläst", "blies", "geblasen", "bliese"},
    {"bleiben", "bleibt", "blieb", "geblieben", "bliebe"},
    {"braten", "brät", "briet", "gebraten", "briete"},
    {"brechen", "bricht", "brach", "gebrochen", "bräche"},
    {"brennen", "brennt", "brannte", "gebrannt", "brennte"},
    {"bringen", "bringt", "brachte", "gebracht", "brächte"},
    {"denken", "denkt", "dachte", "gedacht", "dächte"},
    {"dreschen", "drischt", "drosch", "gedroschen", "drösche"},
    {"dringen", "dringt", "drang", "gedrungen", "dränge"},
    {"dürfen", "darf", "durfte", "gedurft", "dürfte"},
    {"empfehlen", "empfiehlt", "empfahl", "empfohlen", "empföhle"},
    {"erlöschen", "erlischt", "erlosch", "erloschen", "erlösche"},
    {"erschrecken", "erschrickt", "erschrak", "erschrocken", "erschräke"},
    {"essen", "isst", "aß", "gegessen", "äße"},
    {"fahren", "fährt", "fuhr", "gefahren", "führe"},
    {"fallen", "fällt", "fiel", "gefallen", "fiele"},
    {"fangen", "fängt", "fing", "gefangen", "finge"},
    {"fechten", "ficht", "focht", "gefochten", "föchte"},
    {"finden", "findet", "fand", "gefunden", "fände"},
    {"flechten", "flicht", "flocht", "geflochten", "flöchte"},
    {"fliegen", "fliegt", "flog", "geflogen", "flöge"},
    {"fliehen", "flieht", "floh", "geflohen", "flöhe"},
    {"fließen", "fließt", "floss", "geflossen", "flösse"},
    {"fressen", "frisst", "fraß", "gefressen", "fräße"},
    {"frieren", "friert", "fror", "gefroren", "fröre"},
    {"gären", "gärt", "gor", "gegoren", "göre"},
    {"gebären", "gebärt", "gebar", "geboren", "gebäre"},
    {"geben", "gibt", "gab", "gegeben", "gäbe"},
    {"gedeihen", "gedeiht", "gedieh", "gediehen", "gediehe"},
    {"gehen", "geht", "ging", "gegangen", "ginge"},
    {"gelingen", "gelingt", "gelang", "gelungen", "gelänge"},
    {"gelten", "gilt", "galt", "gegolten", "gälte"},
    {"genesen", "genest", "genas", "genesen", "genäse"},
    {"genießen", "genießt", "genoss", "genossen", "genösse"},
    {"geschehen", "geschieht", "geschah", "geschehen", "geschähe"},
    {"gewinnen", "gewinnt", "gewann", "gewonnen", "gewänne"},
    {"gießen", "gießt", "goss", "gegossen", "gösse"},
    {"gleichen", "gleicht", "glich", "geglichen", "gliche"},
    {"gleiten", "gleitet", "glitt", "geglitten", "glitte"},
    {"glimmen", "glimmt", "glomm", "geglommen", "glömme"},
    {"graben", "gräbt", "grub", "gegraben", "grübe"},
    {"greifen", "greift", "griff", "gegriffen", "griffe"},
    {"haben", "hat", "hatte", "gehabt", "hätte"},
    {"halten", "hält", "hielt", "gehalten", "hielte"},
    {"hängen", "hängt", "hing", "gehangen", "hinge"},
    {"hauen", "haut", "hieb", "gehauen", "hiebe"},
    {"heben", "hebt", "hob", "gehoben", "höbe"},
    {"heißen", "heißt", "hieß", "geheißen", "hieße"},
    {"helfen", "hilft", "half", "geholfen", "hülfe"},
    {"kennen", "kennt", "kannte", "gekannt", "kennte"},
    {"klingen", "klingt", "klang", "geklungen", "klänge"},
    {"kneifen", "kneift", "kniff", "gekniffen", "kniffe"},
    {"kommen", "kommt", "kam", "gekommen", "käme"},
    {"können", "kann", "konnte", "gekonnt", "könnte"},
    {"kriechen", "kriecht", "kroch", "gekrochen", "kröche"},
    {"laden", "lädt", "lud", "geladen", "lüde"},
    {"lassen", "lässt", "ließ", "gelassen", "ließe"},
    {"laufen", "läuft", "lief", "gelaufen", "liefe"},
    {"leiden", "leidet", "litt", "gelitten", "litte"},
    {"leihen", "leiht", "lieh", "geliehen", "liehe"},
    {"lesen", "liest", "las", "gelesen", "läse"},
    {"liegen", "liegt", "lag", "gelegen", "läge"},
    {"lügen", "lügt", "log", "gelogen", "löge"},
    {"mahlen", "mahlt", "mahlte", "gemahlen", ""},
    {"meiden", "meidet", "mied", "gemieden", "miede"},
    {"melken", "melkt", "molk", "gemolken", "mölke"},
    {"messen", "misst", "maß", "gemessen", "mäße"},
    {"mögen", "mag", "mochte", "gemocht", "möchte"},
    {"müssen", "muss", "musste", "gemusst", "müsste"},
    {"nehmen", "nimmt", "nahm", "genommen", "nähme"},
    {"nennen", "nennt", "nannte", "genannt", "nennte"},
    {"pfeifen", "pfeift", "pfiff", "gepfiffen", "pfiffe"},
    {"preisen", "preist", "pries", "gepriesen", "priese"},
    {"quellen", "quillt", "quoll", "gequollen", "quölle"},
    {"raten", "rät", "riet", "geraten", "riete"},
    {"reiben", "reibt", "rieb", "gerieben", "riebe"},
    {"reißen", "reißt", "riss", "gerissen", "risse"},
    {"reiten", "reitet", "ritt", "geritten", "ritte"},
    {"rennen", "rennt", "rannte", "gerannt", "rennte"},
    {"riechen", "riecht", "roch", "gerochen", "röche"},
    {"ringen", "ringt", "rang", "gerungen", "ränge"},
    {"rinnen", "rinnt", "rann", "geronnen", "ränne"},
    {"rufen", "ruft", "rief", "gerufen", "riefe"},
    {"salzen", "salzt", "salzte", "gesalzen", ""},
    {"saufen", "säuft", "soff", "gesoffen", "söffe"},
    {"saugen", "saugt", "sog", "gesogen", "söge"},
    {"schaffen", "schafft", "schuf", "geschaffen", "schüfe"},
    {"scheiden", "scheidet", "schied", "geschieden", "schiede"},
    {"scheinen", "scheint", "schien", "geschienen", "schiene"},
    {"schelten", "schilt", "schalt", "gescholten", "schölte"},
    {"scheren", "schert", "schor", "geschoren", "schöre"},
    {"schieben", "schiebt", "schob", "geschoben", "schöbe"},
    {"schießen", "schießt", "schoss", "geschossen", "schösse"},
    {"schlafen", "schläft", "schlief", "geschlafen", "schliefe"},
    {"schlagen", "schlägt", "schlug", "geschlagen", "schlüge"},
    {"schleichen", "schleicht", "schlich", "geschlichen", "schliche"},
    {"schleifen", "schleift", "schliff", "geschliffen", "schliffe"},
    {"schließen", "schließt", "schloss", "geschlossen", "schlösse"},
    {"schlingen", "schlingt", "schlang", "geschlungen", "schlänge"},
    {"schmeißen", "schmeißt", "schmiss", "geschmissen", "schmisse"},
    {"schmelzen", "schmilzt", "schmolz", "geschmolzen", "schmölze"},
    {"schneiden", "schneidet", "schnitt", "geschnitten", "schnitte"},
    {"schreiben", "schreibt", "schrieb", "geschrieben", "schriebe"},
    {"schreien", "schreit", "schrie", "geschrien", "schriee"},
    {"schreiten", "schreitet", "schritt", "geschritten", "schritte"},
    {"schweigen", "schweigt", "schwieg", "geschwiegen", "schwiege"},
    {"schwellen", "schwillt", "schwoll", "geschwollen", "schwölle"},
    {"schwimmen", "schwimmt", "schwamm", "geschwommen", "schwömme"},
    {"schwinden", "schwindet", "schwand", "geschwunden", "schwände"},
    {"schwingen", "schwingt", "schwang", "geschwungen", "schwänge"},
    {"schwören", "schwört", "schwor", "geschworen", "schwüre"},
    {"sehen", "sieht", "sah", "gesehen", "sähe"},
    {"sein", "ist", "war", "gewesen", "wäre"},
    {"senden", "sendet", "sandte", "gesandt", "sendete"},
    {"singen", "singt", "sang", "gesungen", "sänge"},
    {"sinken", "sinkt", "sank", "gesunken", "sänke"},
    {"sinnen", "sinnt", "sann", "gesonnen", "sänne"},
    {"sitzen", "sitzt", "saß", "gesessen", "säße"},
    {"sollen", "soll", "sollte", "gesollt", "sollte"},
    {"spalten", "spaltet", "spaltete", "gespalten", ""},
    {"speien", "speit", "spie", "gespien", "spiee"},
    {"spinnen", "spinnt", "spann", "gesponnen", "spänne"},
    {"sprechen", "spricht", "sprach", "gesprochen", "spräche"},
    {"sprießen", "sprießt", "spross", "gesprossen", "sprösse"},
    {"springen", "springt", "sprang", "gesprungen", "spränge"},
    {"stechen", "sticht", "stach", "gestochen", "stäche"},
    {"stehen", "steht", "stand", "gestanden", "stünde"},
    {"stehlen", "stiehlt", "stahl", "gestohlen", "stähle"},
    {"steigen", "steigt", "stieg", "gestiegen", "stiege"},
    {"sterben", "stirbt", "starb", "gestorben", "stürbe"},
    {"stinken", "stinkt", "stank", "gestunken", "stänke"},
    {"stoßen", "stößt", "stieß", "gestoßen", "stieße"},
    {"streichen", "streicht", "strich", "gestrichen", "striche"},
    {"streiten", "streitet", "stritt", "gestritten", "stritte"},
    {"tragen", "trägt", "trug", "getragen", "trüge"},
    {"treffen", "trifft", "traf", "getroffen", "träfe"},
    {"treiben", "treibt", "trieb", "getrieben", "triebe"},
    {"treten", "tritt", "trat", "getreten", "träte"},
    {"trinken", "trinkt", "trank", "getrunken", "tränke"},
    {"trügen", "trügt", "trog", "getrogen", "tröge"},
    {"tun", "tut", "tat", "getan", "täte"},
    {"verderben", "verdirbt", "verdarb", "verdorben", "verdürbe"},
    {"vergessen", "vergisst", "vergaß", "vergessen", "vergäße"},
    {"verlieren", "verliert", "verlor", "verloren", "verlöre"},
    {"verzeihen", "verzeiht", "verzieh", "verziehen", "verziehe"},
    {"wachsen", "wächst", "wuchs", "gewachsen", "wüchse"},
    {"waschen", "wäscht", "wusch", "gewaschen", "wüsche"},
    {"weben", "webt", "wob", "gewoben", "wöbe"},
    {"weichen", "weicht", "wich", "gewichen", "wiche"},
    {"weisen", "weist", "wies", "gewiesen", "wiese"},
    {"wenden", "wendet", "wandte", "gewandt", "wendete"},
    {"werben", "wirbt", "warb", "geworben", "würbe"},
    {"werden", "wird", "wurde", "geworden", "würde"},
    {"werfen", "wirft", "warf", "geworfen", "würfe"},
    {"wiegen", "wiegt", "wog", "gewogen", "wöge"},
    {"winden", "windet", "wand", "gewunden", "wände"},
    {"wissen", "weiß", "wusste", "gewusst", "wüsste"},
    {"wollen", "will", "wollte", "gewollt", "wollte"},
    {"ziehen", "zieht", "zog", "gezogen", "zöge"},
    {"zwingen", "zwingt", "zwang", "gezwungen", "zwänge"},
    {"backen", "bäckt", "backte", "gebacken", "büke"},
    {"bewegen", "bewegt", "bewog", "bewogen", "bewöge"},
    {"erwägen", "erwägt", "erwog", "erwogen", "erwöge"},
    {"klimmen", "klimmt", "klomm", "geklommen", "klömme"},
    {"verdrießen", "verdrießt", "verdross", "verdrossen", "verdrösse"},
    {"wringen", "wringt", "wrang", "gewrungen", "wränge"},
};

// Forms no rule of the table makes.
struct ExtraForms {
    std::string_view infinitive;
    std::string_view forms;  // separated by spaces
};
constexpr ExtraForms kExtras[] = {
    {"sein",
     "bin bist sind seid sei seist seiest seien seiet seiend wärst wärt wären warst "
     "wart waren"},
    {"haben", "hast habt"},
    {"werden", "wirst werdet ward worden"},
    {"wissen", "weißt wisst wisse"},
    {"stehen", "stände ständen"},
    {"backen", "buk buken"},
    {"tun", "tust"},
};

bool EndsWithAny(std::string_view word, std::initializer_list<std::string_view> endings) {
    for (const std::string_view e : endings)
        if (word.ends_with(e)) return true;
    return false;
}

class FormTable {
  public:
    FormTable() {
        for (const Verb& v : kVerbs) AddVerb(v);
        for (const ExtraForms& e : kExtras) {
            std::string_view rest = e.forms;
            while (!rest.empty()) {
                const std::size_t space = rest.find(' ');
                Add(rest.substr(0, space), e.infinitive);
                rest =
                    space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            }
        }
    }

    const std::string_view* Find(std::string_view form) const {
        const auto it = forms_.find(std::string(form));
        return it == forms_.end() ? nullptr : &it->second;
    }

  private:
    void Add(std::string_view form, std::string_view infinitive) {
        if (form.empty() || form == infinitive) return;
        // A form two verbs share stays with the verb listed first.
        forms_.emplace(std::string(form), infinitive);
    }
    void Add(const std::string& form, std::string_view infinitive) {
        Add(std::string_view(form), infinitive);
    }

    void AddVerb(const Verb& v) {
        // The map keeps views of the table's infinitives, never of a copy.
        const std::string_view inf = v.infinitive;
        // The present tense apart from the third person (sein has forms of its own).
        if (inf != "sein") {
            const std::string stem(inf.substr(0, inf.size() - (inf.ends_with("en") ? 2 : 1)));
            const bool dental = EndsWithAny(stem, {"t", "d"});
            Add(stem + "e", inf);
            Add(stem + (dental ? "et" : "t"), inf);
            Add(std::string(inf) + "d", inf);
        }
        const std::string p3(v.present);
        Add(p3, inf);
        // Second person singular: gibt -> gibst, hält -> hältst, liest -> liest, kann ->
        // kannst, muss -> musst.
        std::string p2;
        if (EndsWithAny(p3, {"st", "ßt", "zt", "xt"}))
            p2 = p3;
        else if (p3.ends_with('t'))
            p2 = p3.substr(0, p3.size() - 1) + "st";
        else if (EndsWithAny(p3, {"s", "ß"}))
            p2 = p3 + "t";
        else
            p2 = p3 + "st";
        Add(p2, inf);
        // The imperative of the verbs that change e to i: gib, lies, nimm, sieh.
        if (p3.find('i') != std::string::npos && inf.find('i') == std::string::npos) {
            if (p2 == p3)
                Add(p3.substr(0, p3.size() - 1), inf);
            else
                Add(p2.substr(0, p2.size() - 2), inf);
        }

        AddTense(v.preterite, inf);
        AddTense(v.subjunctive, inf);

        const std::string pp(v.participle);
        Add(pp, inf);
        for (const char* ending : {"e", "en", "er", "es", "em"}) Add(pp + ending, inf);
    }

    // The persons of the preterite or the Konjunktiv II from its first person.
    void AddTense(std::string_view first, std::string_view inf) {
        if (first.empty()) return;
        const std::string t(first);
        Add(t, inf);
        if (t.ends_with('e')) {
            Add(t + "st", inf);
            Add(t + "n", inf);
            Add(t + "t", inf);
            return;
        }
        const bool dental = EndsWithAny(t, {"t", "d"});
        const bool sibilant = EndsWithAny(t, {"s", "ß", "z"});
        Add(t + "st", inf);
        if (dental || sibilant) Add(t + "est", inf);
        Add(t + "en", inf);
        Add(t + "t", inf);
        if (dental) Add(t + "et", inf);
    }

    std::unordered_map<std::string, std::string_view> forms_;
};

const FormTable& Table() {
    static const FormTable table;
    return table;
}

}  // namespace

std::optional<std::string> IrregularVerbInfinitive(std::string_view form) {
    const FormTable& table = Table();
    if (const std::string_view* infinitive = table.Find(form)) return std::string(*infinitive);
    for (const german::VerbPrefix& prefix : german::VerbPrefixes()) {
        if (form.size() < prefix.text.size() + 2 || !form.starts_with(prefix.text)) continue;
        const std::string_view rest = form.substr(prefix.text.size());
        const std::string_view* infinitive = table.Find(rest);
        std::string withGe;
        // Inseparable prefixes take the place of ge-: verstanden is ver + (ge)standen.
        if (infinitive == nullptr && prefix.inseparable) {
            withGe = "ge" + std::string(rest);
            infinitive = table.Find(withGe);
        }
        if (infinitive != nullptr) return std::string(prefix.text) + std::string(*infinitive);
    }
    return std::nullopt;
}

int IrregularVerbCount() {
    return static_cast<int>(std::size(kVerbs));
}

}  // namespace brivelo
