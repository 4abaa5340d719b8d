// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, read before any window or display exists: --help and --version answer
// and end, a misused option ends with the usage, and the rest is handed on in one spelling
// (--search TEXT becomes --search=TEXT) to the start-up pieces that read hide and the text
// to look up. Qt's own options (-platform, -style, ...) pass through for Qt.

#include <optional>
#include <string>
#include <vector>

namespace brivelo::app {

enum class CommandLineAction {
    Run,      // start, or hand over to the running instance
    Help,     // print the usage on standard output, status 0
    Version,  // print the version on standard output, status 0
    Misuse,   // print the problem and the usage on standard error, status 2
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    // For Run: the arguments in one spelling, for HasHideOption and LookUpOption.
    std::vector<std::string> args;
    // For Misuse: what was wrong, one line without its line feed.
    std::string problem;
};

// args are the arguments after the program's own name, as the system gave them.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

std::string UsageText();
std::string VersionText();

// One line (without its line feed) saying that no display can be reached, or nothing
// when the platform chosen for Qt will find one. Asked before Qt is, which would abort.
std::optional<std::string> MissingDisplay();

// For the actions that end at once: what to print, and the exit status; nothing for Run.
// A Run without a display ends too, with status 1.
std::optional<int> FinishWithoutWindow(const CommandLine& commandLine);

}  // namespace brivelo::app
