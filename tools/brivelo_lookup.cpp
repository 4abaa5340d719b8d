// SPDX-License-Identifier: GPL-3.0-or-later
// brivelo-lookup: the window's search and result window on the command line.
//
//   brivelo-lookup [--resources DIR] [--json] [--base] [--analyse] [--letters] [TEXT]
//   brivelo-lookup --help | --version
//
// Loads deutsch.txt then esperanto.txt (from DIR, or from the Resources folder beside the
// program), sorts both, and prints both directions for TEXT, or for every line of
// standard input. With --base each text is looked up as the window's Enter does: each
// list by the text's reading in its own language, or by the word meant where the text was
// typed in another notation or misspelt, and a line that says what was done.
// With --analyse each text is also explained by its parts, whether a list holds it or not.
// With --letters the Esperanto headwords and translations are printed with the real
// letters (ĉ ĝ ĥ ĵ ŝ ŭ) instead of x-notation.

#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "analysis_line.h"
#include "commands.h"
#include "dictionary.h"
#include "dictionary_files.h"
#include "direction_caption.h"
#include "esperanto_letters.h"
#include "lookup.h"

namespace {

constexpr const char* kUsage =
    "usage: brivelo-lookup [--resources DIR] [--json] [--base] [--analyse] [--letters] [TEXT]\n"
    "       brivelo-lookup --help | --version\n"
    "Looks TEXT (or every line of standard input) up in both directions;\n"
    "with --base by its base form, as Enter in the window does;\n"
    "with --analyse explains it by its parts;\n"
    "with --letters Esperanto is printed with ĉ ĝ ĥ ĵ ŝ ŭ instead of x-notation.\n";

struct Options {
    bool help = false;
    bool version = false;
    std::string resources;
    bool json = false;
    bool base = false;
    bool analyse = false;
    bool letters = false;
    std::optional<std::string> text;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    bool endOfOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!endOfOptions && arg == "--") {
            endOfOptions = true;
        } else if (!endOfOptions && (arg == "--help" || arg == "-h")) {
            options.help = true;
        } else if (!endOfOptions && arg == "--version") {
            options.version = true;
        } else if (!endOfOptions && arg == "--json") {
            options.json = true;
        } else if (!endOfOptions && arg == "--base") {
            options.base = true;
        } else if (!endOfOptions && arg == "--analyse") {
            options.analyse = true;
        } else if (!endOfOptions && arg == "--letters") {
            options.letters = true;
        } else if (!endOfOptions && arg == "--resources") {
            if (++i >= argc) return std::nullopt;
            options.resources = argv[i];
        } else if (!endOfOptions && arg.starts_with("--resources=")) {
            options.resources = arg.substr(std::string_view("--resources=").size());
        } else if (!endOfOptions && arg.size() > 1 && arg.front() == '-') {
            return std::nullopt;
        } else if (options.text) {
            return std::nullopt;
        } else {
            options.text = std::string(arg);
        }
    }
    return options;
}

// A row or translation as printed: with --letters the Esperanto side (the headwords of
// Esperanto => Deutsch, the translations of Deutsch => Esperanto) in real letters.
std::string Shown(std::string_view text, bool esperanto, bool letters) {
    return letters && esperanto ? brivelo::WithEsperantoLetters(text) : std::string(text);
}

std::string_view CorrectionName(brivelo::Correction::Kind kind) {
    switch (kind) {
        case brivelo::Correction::Kind::Notation: return "notation";
        case brivelo::Correction::Kind::Umlaut: return "umlaut";
        case brivelo::Correction::Kind::Distance: return "distance";
    }
    return {};
}

nlohmann::ordered_json DirectionJson(const brivelo::Dictionary& dictionary, bool letters,
                                     brivelo::Direction direction, const std::string* searched) {
    const brivelo::ResultWindow view = dictionary.View(direction);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    const bool espa = direction == brivelo::Direction::EspaDeut;
    for (std::string_view row : view.rows) rows.push_back(Shown(row, espa, letters));
    nlohmann::ordered_json result;
    if (searched) result["searched"] = *searched;
    result["cursor"] =
        direction == brivelo::Direction::EspaDeut ? dictionary.IndexEspa() : dictionary.IndexDeut();
    result["rows"] = std::move(rows);
    result["translation"] = Shown(view.translation, !espa, letters);
    return result;
}

// null, or the language and the parts with the entries that explain them.
nlohmann::ordered_json AnalysisJson(const std::optional<brivelo::WordAnalysis>& analysis) {
    if (!analysis) return nullptr;
    nlohmann::ordered_json parts = nlohmann::ordered_json::array();
    for (const brivelo::AnalysisPart& part : analysis->parts) {
        nlohmann::ordered_json p;
        p["form"] = part.form;
        p["headword"] = part.headword ? nlohmann::ordered_json(*part.headword) : nullptr;
        p["translation"] = part.translation;
        parts.push_back(std::move(p));
    }
    nlohmann::ordered_json out;
    out["language"] = analysis->list == brivelo::Direction::EspaDeut ? "eo" : "de";
    out["parts"] = std::move(parts);
    return out;
}

void PrintJson(const brivelo::Dictionary& dictionary, bool letters, const std::string& text,
               const brivelo::EnterOutcome* enter,
               const std::optional<brivelo::WordAnalysis>* analysis) {
    nlohmann::ordered_json line;
    line["text"] = text;
    if (enter) {
        line["searched"] = enter->text;
        line["note"] = enter->note;
        // Only where a correction chose the word searched.
        if (enter->correction) line["corrected"] = CorrectionName(enter->correction->kind);
    }
    line["esperanto"] = DirectionJson(dictionary, letters, brivelo::Direction::EspaDeut,
                                      enter ? &enter->searchedEspa : nullptr);
    line["deutsch"] = DirectionJson(dictionary, letters, brivelo::Direction::DeutEspa,
                                    enter ? &enter->searchedDeut : nullptr);
    if (analysis) line["analysis"] = AnalysisJson(*analysis);
    // Bytes that are not UTF-8 come out as U+FFFD.
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void PrintDirection(const brivelo::Dictionary& dictionary, bool letters,
                    brivelo::Direction direction) {
    const brivelo::ResultWindow view = dictionary.View(direction);
    const bool espa = direction == brivelo::Direction::EspaDeut;
    std::cout << brivelo::DirectionCaption(direction) << '\n';
    for (int row = 0; row < brivelo::kResultRows; ++row) {
        std::cout << (row == brivelo::kCurrentRow ? "  > " : "    ")
                  << Shown(view.rows[static_cast<std::size_t>(row)], espa, letters) << '\n';
    }
    std::cout << "  = " << Shown(view.translation, !espa, letters) << '\n';
}

void PrintPlain(const brivelo::Dictionary& dictionary, bool letters,
                const brivelo::EnterOutcome* enter,
                const std::optional<brivelo::WordAnalysis>* analysis) {
    if (enter) {
        std::cout << "Gesucht / Serĉita: " << enter->text << '\n';
        if (!enter->note.empty()) std::cout << enter->note << '\n';
    }
    if (analysis && *analysis)
        std::cout << "Teile / Partoj: " << brivelo::AnalysisLine(**analysis) << '\n';
    PrintDirection(dictionary, letters, brivelo::Direction::EspaDeut);
    PrintDirection(dictionary, letters, brivelo::Direction::DeutEspa);
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    if (options->version) {
        std::cout << "brivelo-lookup " << BRIVELO_VERSION << '\n';
        return 0;
    }

    // The German stemmer's files are read only where base forms are asked for.
    brivelo::Lookup lookup;
    brivelo::Dictionary& dictionary = lookup.Words();
    try {
        if (options->resources.empty()) {
            dictionary.LoadInstalled();
        } else {
            dictionary.Load(options->resources + "/deutsch.txt",
                            options->resources + "/esperanto.txt");
        }
    } catch (const std::exception& error) {  // a file that cannot be opened, or memory run out
        std::cerr << error.what() << '\n';
        return 1;
    }

    std::ios::sync_with_stdio(false);
    auto lookUp = [&](const std::string& text) {
        std::optional<brivelo::EnterOutcome> enter;
        if (options->base)
            enter = lookup.EnterSearch(text);
        else
            lookup.PauseSearch(text);
        const brivelo::EnterOutcome* outcome = enter ? &*enter : nullptr;
        // The word as Enter takes it, cleaned of what surrounds it.
        std::optional<brivelo::WordAnalysis> analysis;
        if (options->analyse) analysis = lookup.Analyse(brivelo::HandedOverSearchText(text));
        const std::optional<brivelo::WordAnalysis>* parts = options->analyse ? &analysis : nullptr;
        if (options->json) {
            PrintJson(dictionary, options->letters, text, outcome, parts);
        } else {
            PrintPlain(dictionary, options->letters, outcome, parts);
        }
        // One answer per line as soon as it is known, so another program can converse.
        std::cout.flush();
    };
    if (options->text) {
        lookUp(*options->text);
    } else {
        std::string line;
        while (std::getline(std::cin, line)) lookUp(line);
    }
    return 0;
}
