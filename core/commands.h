// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key commands of the window, as plain rules on the cursors and texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace brivelo {

// The keys the window acts on. The window maps its toolkit's keys onto these in one table;
// every other key is None, which matches no command.
enum class Key : std::uint8_t {
    None,
    Down,
    Up,
    PageDown,
    PageUp,
    Home,
    End,
    Escape,
    C,
    X,
    V,
    F1,
    F2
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

// At most one command per key-down, from the one table of keys in commands.cpp, which
// also says for each command whether it consumes its key and whether it navigates.
KeyCommand CommandForKey(Key key, bool control);

// The six keys that move both cursors in step (Escape moves them too, but does more).
bool IsNavigation(KeyCommand command);
// Whether the key goes no further than the command: F1 and F2 pass it on to the field.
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
