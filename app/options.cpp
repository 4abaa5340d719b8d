// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <string_view>

namespace brivelo::app {

bool HasHideOption(const std::vector<std::string>& args) {
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        std::string_view arg = *it;
        if (arg.size() < 2 || arg.front() != '-') continue;
        arg.remove_prefix(1);
        if (arg.front() == '-') {
            arg.remove_prefix(1);
            arg = arg.substr(0, arg.find('='));
        }
        if (arg == "hide") return true;
    }
    return false;
}

std::optional<LookUpRequest> LookUpOption(const std::vector<std::string>& args) {
    constexpr std::string_view kSearch = "--search=";
    std::optional<LookUpRequest> request;
    for (const std::string& arg : args) {
        if (arg == "--selection")
            request = LookUpRequest{true, {}};
        else if (arg.starts_with(kSearch))
            request = LookUpRequest{false, arg.substr(kSearch.size())};
    }
    return request;
}

}  // namespace brivelo::app
