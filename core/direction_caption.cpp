// SPDX-License-Identifier: GPL-3.0-or-later
#include "direction_caption.h"

#include <stdexcept>

namespace brivelo {

namespace {

struct Caption {
    Direction direction;
    std::string_view languages;
    std::string_view key;
};

constexpr Caption kCaptions[] = {
    {Direction::EspaDeut, "Esperanto/Esperanta => Deutsch/Germana", "F1"},
    {Direction::DeutEspa, "Deutsch/Germana => Esperanto/Esperanta", "F2"},
};

const Caption& CaptionOf(Direction direction) {
    for (const Caption& caption : kCaptions)
        if (caption.direction == direction) return caption;
    throw std::invalid_argument("no caption for this direction");
}

}  // namespace

std::string_view DirectionLanguages(Direction direction) {
    return CaptionOf(direction).languages;
}

std::string_view DirectionKey(Direction direction) {
    return CaptionOf(direction).key;
}

std::string DirectionCaption(Direction direction) {
    const Caption& caption = CaptionOf(direction);
    return std::string(caption.languages) + " (" + std::string(caption.key) + ")";
}

}  // namespace brivelo
