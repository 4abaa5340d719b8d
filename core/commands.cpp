// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "esperanto_spelling.h"

namespace brivelo {

namespace {

// Spaces and punctuation that surround a word in running text, ASCII and typographic.
constexpr std::string_view kSurrounding[] = {
    " ", "\t", ".", ",", ";", ":", "!", "?", "\"", "'", "(",
    ")", "[",  "]", "{", "}", "<", ">", "-", "/",  "*", "\u00A0" /* no-break space */,
    "«", "»",  "„", "“", "”", "‘", "’", "‹", "›",  "–", "—",
    "…", "¿",  "¡",
};

std::size_t SurroundingAtFront(std::string_view text) {
    for (const std::string_view p : kSurrounding)
        if (text.starts_with(p)) return p.size();
    return 0;
}

std::size_t SurroundingAtBack(std::string_view text) {
    for (const std::string_view p : kSurrounding)
        if (text.ends_with(p)) return p.size();
    return 0;
}

}  // namespace

namespace {

enum class Needs : std::uint8_t { AnyModifier, Control };
enum class Takes : std::uint8_t { PassesOn, Consumes };
enum class Moves : std::uint8_t { No, Navigation };

struct KeyBinding {
    Key key;
    Needs modifier;
    KeyCommand command;
    Takes taking;
    Moves moving;
};

// The keys in the order the window tests them; each key and each command once.
constexpr KeyBinding kKeyBindings[] = {
    {Key::Down, Needs::AnyModifier, KeyCommand::Down, Takes::Consumes, Moves::Navigation},
    {Key::Up, Needs::AnyModifier, KeyCommand::Up, Takes::Consumes, Moves::Navigation},
    {Key::PageDown, Needs::AnyModifier, KeyCommand::PageDown, Takes::Consumes, Moves::Navigation},
    {Key::PageUp, Needs::AnyModifier, KeyCommand::PageUp, Takes::Consumes, Moves::Navigation},
    {Key::Home, Needs::AnyModifier, KeyCommand::Home, Takes::Consumes, Moves::Navigation},
    {Key::End, Needs::AnyModifier, KeyCommand::End, Takes::Consumes, Moves::Navigation},
    {Key::Escape, Needs::AnyModifier, KeyCommand::Escape, Takes::Consumes, Moves::No},
    {Key::C, Needs::Control, KeyCommand::Copy, Takes::Consumes, Moves::No},
    {Key::X, Needs::Control, KeyCommand::Cut, Takes::Consumes, Moves::No},
    {Key::V, Needs::Control, KeyCommand::Paste, Takes::Consumes, Moves::No},
    {Key::F1, Needs::AnyModifier, KeyCommand::CopyEspa, Takes::PassesOn, Moves::No},
    {Key::F2, Needs::AnyModifier, KeyCommand::CopyDeut, Takes::PassesOn, Moves::No},
};

const KeyBinding* BindingOf(KeyCommand command) {
    for (const KeyBinding& binding : kKeyBindings)
        if (binding.command == command) return &binding;
    return nullptr;
}

}  // namespace

KeyCommand CommandForKey(Key key, bool control) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.key != key) continue;
        return binding.modifier == Needs::Control && !control ? KeyCommand::None : binding.command;
    }
    return KeyCommand::None;
}

bool IsNavigation(KeyCommand command) {
    const KeyBinding* binding = BindingOf(command);
    return binding != nullptr && binding->moving == Moves::Navigation;
}

bool ConsumesKey(KeyCommand command) {
    const KeyBinding* binding = BindingOf(command);
    return binding != nullptr && binding->taking == Takes::Consumes;
}

std::int32_t Navigate(KeyCommand command, std::int32_t cursor, std::int32_t count) {
    // A page is five entries; a page that would reach past the first or the last entry
    // (or onto the last one) lands on it. Bounds are formed in 64 bits, never overflowing.
    constexpr std::int64_t kPageStep = 5;
    const std::int64_t c = cursor;
    const std::int64_t last = std::int64_t{count} - 1;
    std::int64_t next = c;
    switch (command) {
        case KeyCommand::Down: next = c < last ? c + 1 : c; break;
        case KeyCommand::Up: next = c > 0 ? c - 1 : c; break;
        case KeyCommand::PageDown: next = c + kPageStep < last ? c + kPageStep : last; break;
        case KeyCommand::PageUp: next = c - kPageStep > 0 ? c - kPageStep : 0; break;
        case KeyCommand::Home:
        case KeyCommand::Escape: next = 0; break;
        case KeyCommand::End: next = last; break;
        default: break;
    }
    return static_cast<std::int32_t>(next);
}

std::string ClipboardLine(std::string_view cell, std::string_view translation) {
    std::string line;
    line.reserve(cell.size() + 2 + translation.size());
    line.append(cell).append("= ").append(translation);
    return line;
}

std::string PastedSearchText(std::string_view clipboardText) {
    std::string text;
    text.reserve(clipboardText.size());
    for (std::size_t i = 0; i < clipboardText.size(); ++i) {
        const char c = clipboardText[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < clipboardText.size() && clipboardText[i + 1] == '\n') ++i;
            text += ' ';
        } else {
            text += c;
        }
    }
    return text;
}

std::string HandedOverSearchText(std::string_view text) {
    const std::string pasted = PastedSearchText(text);
    std::string_view word = pasted;
    bool opened = false;
    while (const std::size_t n = SurroundingAtFront(word)) {
        if (esperanto::IsApostrophe(word.substr(0, n)) || word.substr(0, n) == "‘") opened = true;
        word.remove_prefix(n);
    }
    while (const std::size_t n = SurroundingAtBack(word)) {
        const std::string_view last = word.substr(word.size() - n);
        // hom' keeps its apostrophe unless a quote before the word opened it.
        if (esperanto::IsApostrophe(last) && !opened && word.size() > n) break;
        word.remove_suffix(n);
    }
    return std::string(word);
}

}  // namespace brivelo
