// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance socket's messages from any bytes: a message is read only where the
// bytes are exactly one well-formed message, which then writes back to the same bytes;
// its text is UTF-8 of at most 4096 bytes, its token 1 to 256 printable ASCII bytes; and
// the UTF-8 check agrees with a plain decoding by code points.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "instance_message.h"

namespace {

// Decodes code point by code point; false at the first byte that is not the shortest form
// of a scalar value.
bool DecodesAsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = lead < 0x80       ? 1
                     : lead >> 5 == 6  ? 2
                     : lead >> 4 == 14 ? 3
                     : lead >> 3 == 30 ? 4
                                       : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brivelo::app;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    BRIVELO_FUZZ_CHECK(IsUtf8(bytes) == DecodesAsUtf8(bytes));

    const std::optional<InstanceMessage> message = ParseInstanceMessage(bytes);
    if (message) {
        BRIVELO_FUZZ_CHECK(EncodeInstanceMessage(*message) == bytes);
        BRIVELO_FUZZ_CHECK(message->text.size() <= kMaxSearchTextBytes);
        BRIVELO_FUZZ_CHECK(IsUtf8(message->text));
        BRIVELO_FUZZ_CHECK(message->activationToken.empty() ||
                           IsActivationToken(message->activationToken));
        if (message->kind == InstanceMessage::Kind::Show) BRIVELO_FUZZ_CHECK(message->text.empty());
    }
    // A text cut for sending is read back whole where it was UTF-8.
    if (IsUtf8(bytes)) {
        const std::string_view cut = CutUtf8(bytes, kMaxSearchTextBytes);
        BRIVELO_FUZZ_CHECK(IsUtf8(cut) && bytes.starts_with(cut));
        const std::optional<InstanceMessage> sent = ParseInstanceMessage(
            EncodeInstanceMessage({InstanceMessage::Kind::Search, std::string(cut), "t"}));
        BRIVELO_FUZZ_CHECK(sent && sent->text == cut && sent->activationToken == "t");
    }
    return 0;
}
