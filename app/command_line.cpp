// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <xcb/xcb.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "options.h"
#include "version.h"

namespace brivelo::app {

namespace {

// Qt's own options, read by Qt itself; those in the first list take the next argument.
constexpr std::array<std::string_view, 14> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "session",
    "style",           "stylesheet",
    "display",         "name",
    "title",           "geometry"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};

constexpr std::string_view kSearch = "--search";

// The option's name without its one or two dashes and without "=value".
std::string_view OptionName(std::string_view arg) {
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

bool Contains(auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The hide option as start-up reads it.
bool IsHide(const std::string& arg) {
    return HasHideOption({arg});
}

std::string Getenv(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool XServerAnswers(const std::string& display) {
    if (display.empty()) return false;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool WaylandSocketExists(const std::string& name) {
    if (name.empty()) return false;
    const std::string path = name.front() == '/' ? name : Getenv("XDG_RUNTIME_DIR") + "/" + name;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--" ends the options; what follows is not read. A lone "-" and words are ignored.
        if (arg == "--") break;
        if (arg.size() < 2 || arg.front() != '-') continue;
        if (arg == "--help" || arg == "-h") {
            result.action = CommandLineAction::Help;
            return result;
        }
        if (arg == "--version") {
            result.action = CommandLineAction::Version;
            return result;
        }
        if (arg == kSearch) {
            if (i + 1 >= args.size()) {
                result.action = CommandLineAction::Misuse;
                result.problem = "--search needs a text: --search TEXT or --search=TEXT";
                return result;
            }
            result.args.push_back(std::string(kSearch) + "=" + args[++i]);
            continue;
        }
        const std::string_view name = OptionName(arg);
        if (IsHide(arg) || arg == "--selection" || arg.starts_with("--search=") ||
            Contains(kQtFlags, name)) {
            result.args.push_back(arg);
        } else if (Contains(kQtOptionsWithValue, name)) {
            result.args.push_back(arg);
            if (arg.find('=') == std::string::npos && i + 1 < args.size())
                result.args.push_back(args[++i]);
        } else {
            result.action = CommandLineAction::Misuse;
            result.problem = "unknown option " + arg;
            return result;
        }
    }
    return result;
}

std::string UsageText() {
    return "usage: brivelo [--hide] [--search TEXT | --selection]\n"
           "       brivelo --help | --version\n"
           "A German-Esperanto dictionary. One Brivelo runs per session; a later start\n"
           "brings its window up and hands over what to look up.\n"
           "  --hide            start with only the status-area icon (also -hide)\n"
           "  --search TEXT     look TEXT up as Enter does (also --search=TEXT)\n"
           "  --selection       look up the selected text, else the clipboard's\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "Settings: ~/.config/brivelo/brivelo.conf\n";
}

std::string VersionText() {
    return std::string(kProductName) + " " + kProductVersion + "\n";
}

std::optional<std::string> MissingDisplay() {
    // A platform other than X11 or Wayland (offscreen, vnc, ...) brings its own display.
    const std::string platforms = Getenv("QT_QPA_PLATFORM");
    const bool x11 = platforms.empty() || platforms.find("xcb") != std::string::npos;
    const bool wayland = platforms.empty() || platforms.find("wayland") != std::string::npos;
    if (!x11 && !wayland) return std::nullopt;
    const std::string display = Getenv("DISPLAY");
    const std::string waylandDisplay = Getenv("WAYLAND_DISPLAY");
    // Wayland's client library falls back to wayland-0 where it is named explicitly.
    const bool waylandNamed = !waylandDisplay.empty() || !platforms.empty();
    if (wayland && waylandNamed &&
        WaylandSocketExists(waylandDisplay.empty() ? "wayland-0" : waylandDisplay))
        return std::nullopt;
    if (x11 && XServerAnswers(display)) return std::nullopt;
    if (display.empty() && waylandDisplay.empty())
        return "Brivelo: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; the window "
               "needs a graphical session.";
    return "Brivelo: no display answers (DISPLAY=\"" + display + "\", WAYLAND_DISPLAY=\"" +
           waylandDisplay + "\"); the window needs a graphical session.";
}

std::optional<int> FinishWithoutWindow(const CommandLine& commandLine) {
    switch (commandLine.action) {
        case CommandLineAction::Help: std::fputs(UsageText().c_str(), stdout); return 0;
        case CommandLineAction::Version: std::fputs(VersionText().c_str(), stdout); return 0;
        case CommandLineAction::Misuse:
            std::fprintf(stderr, "brivelo: %s\n%s", commandLine.problem.c_str(),
                         UsageText().c_str());
            return 2;
        case CommandLineAction::Run: break;
    }
    // -platform on the command line chooses for Qt; it is then Qt's to report.
    const bool platformChosen =
        std::any_of(commandLine.args.begin(), commandLine.args.end(), [](const std::string& arg) {
            return arg.starts_with('-') && OptionName(arg) == "platform";
        });
    if (platformChosen) return std::nullopt;
    if (const std::optional<std::string> missing = MissingDisplay()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    return std::nullopt;
}

}  // namespace brivelo::app
