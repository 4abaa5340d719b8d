// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key commands of the window, as plain rules on the cursors and texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace brivelo {

// Windows-style virtual-key codes of the keys the window acts on.
enum VirtualKey : std::uint16_t {
    VK_Escape = 27,
    VK_PageUp = 33,
    VK_PageDown = 34,
    VK_End = 35,
    VK_Home = 36,
    VK_Up = 38,
    VK_Down = 40,
    VK_C = 67,
    VK_V = 86,
    VK_X = 88,
    VK_F1 = 112,
    VK_F2 = 113,
};

enum class KeyCommand {
    None,
    Down,
    Up,
    PageDown,
    PageUp,
    Home,
    End,
    Escape,
    Copy,      // Control+C
    Cut,       // Control+X
    Paste,     // Control+V
    CopyEspa,  // F1
    CopyDeut,  // F2
};

// At most one command per key-down, tested in a fixed order.
KeyCommand CommandForKey(std::uint16_t virtualKey, bool control);

bool IsNavigation(KeyCommand command);
// F1 and F2 pass their key on; every other command consumes it.
bool ConsumesKey(KeyCommand command);

// The new cursor for a navigation command (Home..End, Escape), bounded by count.
std::int32_t Navigate(KeyCommand command, std::int32_t cursor, std::int32_t count);

// The F1/F2 clipboard line: the shown headword cell, "= ", the translation text.
std::string ClipboardLine(std::string_view cell, std::string_view translation);

// What Control+V puts into the one-line search field: the clipboard's text with each line
// break (CR LF, LF or CR) turned into one space.
std::string PastedSearchText(std::string_view clipboardText);

// What a text handed over from another program (the selection) puts into the search field:
// as Control+V puts it, then without the spaces and punctuation around it ("«Hunde!»" ->
// "Hunde"). The affix mark ~ stays, and so does a closing apostrophe that nothing opened,
// which is the elided ending of hom'.
std::string HandedOverSearchText(std::string_view text);

}  // namespace brivelo
