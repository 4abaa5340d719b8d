// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_message.h"

#include <algorithm>

namespace brivelo::app {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // The second byte's range, narrowed where the lead alone would allow overlong forms,
        // surrogates or code points beyond U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        if (length > 1) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            if (second < low || second > high) return false;
            for (std::size_t k = 2; k < length; ++k)
                if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return false;
        }
        i += length;
    }
    return true;
}

bool IsActivationToken(std::string_view bytes) {
    return !bytes.empty() && bytes.size() <= kMaxActivationTokenBytes &&
           std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

std::string_view CutUtf8(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
    return text.substr(0, end);
}

std::optional<InstanceMessage> ParseInstanceMessage(std::string_view bytes) {
    if (bytes.size() > kMaxInstanceMessageBytes) return std::nullopt;
    InstanceMessage message;
    if (bytes.starts_with(kTokenLine)) {
        bytes.remove_prefix(kTokenLine.size());
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos || !IsActivationToken(bytes.substr(0, end)))
            return std::nullopt;
        message.activationToken = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
    }
    if (bytes == kShowMessage) return message;
    if (!bytes.starts_with(kSearchMessage)) return std::nullopt;
    bytes.remove_prefix(kSearchMessage.size());
    if (bytes.size() > kMaxSearchTextBytes || !IsUtf8(bytes)) return std::nullopt;
    message.kind = InstanceMessage::Kind::Search;
    message.text = bytes;
    return message;
}

std::string EncodeInstanceMessage(const InstanceMessage& message) {
    std::string bytes;
    if (!message.activationToken.empty())
        bytes.append(kTokenLine).append(message.activationToken).append("\n");
    if (message.kind == InstanceMessage::Kind::Show) return bytes.append(kShowMessage);
    return bytes.append(kSearchMessage).append(message.text);
}

}  // namespace brivelo::app
