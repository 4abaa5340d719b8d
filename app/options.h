// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: the option hide and what to look up.

#include <optional>
#include <string>
#include <vector>

namespace brivelo::app {

// True when an argument is -hide, --hide or --hide=<anything> (case-sensitive).
// args are the arguments after the program's own name, as the system gave them.
bool HasHideOption(const std::vector<std::string>& args);

// What to look up, from --search=TEXT or --selection (the last of them counts).
struct LookUpRequest {
    bool selection = false;  // else text
    std::string text;
};
std::optional<LookUpRequest> LookUpOption(const std::vector<std::string>& args);

}  // namespace brivelo::app
