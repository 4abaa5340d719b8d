// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages a later start sends the running Brivelo over the single-instance socket,
// written and read here, and nowhere else. A message is one of
//
//   show                      bring the window up
//   search\n<text>            look the text up: UTF-8, at most kMaxSearchTextBytes bytes
//
// optionally after one line "token <token>\n" that hands on the xdg-activation token the
// later start was given (1 to kMaxActivationTokenBytes bytes of printable ASCII). Anything
// else is no message at all. Plain C++, so that the parser can be fuzzed on its own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brivelo::app {

inline constexpr std::string_view kShowMessage = "show";
inline constexpr std::string_view kSearchMessage = "search\n";
inline constexpr std::string_view kTokenLine = "token ";
inline constexpr std::size_t kMaxSearchTextBytes = 4096;
inline constexpr std::size_t kMaxActivationTokenBytes = 256;
// The longest message there is.
inline constexpr std::size_t kMaxInstanceMessageBytes =
    kTokenLine.size() + kMaxActivationTokenBytes + 1 + kSearchMessage.size() + kMaxSearchTextBytes;

struct InstanceMessage {
    enum class Kind { Show, Search };
    Kind kind = Kind::Show;
    std::string text;             // for Search
    std::string activationToken;  // empty: none handed on
};

// The message, or nothing where the bytes are not exactly one of the forms above.
std::optional<InstanceMessage> ParseInstanceMessage(std::string_view bytes);
// The bytes of a message; its text and token must be as ParseInstanceMessage accepts them.
std::string EncodeInstanceMessage(const InstanceMessage& message);

// Whether the bytes are UTF-8 throughout: no stray, cut or overlong sequence, no surrogate,
// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);
// Whether the bytes can be an xdg-activation token handed on.
bool IsActivationToken(std::string_view bytes);
// The text cut to at most limit bytes, before a character, never inside one.
std::string_view CutUtf8(std::string_view text, std::size_t limit);

}  // namespace brivelo::app
