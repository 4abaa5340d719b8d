#include "result_window.h"

namespace brivelo {

namespace {
constexpr std::string_view kSeparator = " ;";
}

std::string_view CellText(std::string_view line) {
    const std::size_t p = line.find(kSeparator);
    return p == std::string_view::npos ? line : line.substr(0, p + 1);
}

std::string_view TranslationText(std::string_view line) {
    const std::size_t p = line.find(kSeparator);
    return p == std::string_view::npos ? std::string_view{} : line.substr(p + kSeparator.size());
}

ResultWindow ComputeResultWindow(const WordList& list, std::int32_t cursor) {
    ResultWindow window{};
    if (cursor < 0 || cursor >= list.Count()) return window;
    window.translation = TranslationText(list.EntryUnchecked(cursor));
    for (int row = 0; row < kResultRows; ++row) {
        const std::int64_t k = std::int64_t{cursor} + row - kCurrentRow;
        if (k >= 0 && k < list.Count()) {
            window.rows[static_cast<std::size_t>(row)] =
                CellText(list.EntryUnchecked(static_cast<std::int32_t>(k)));
        }
    }
    return window;
}

}  // namespace brivelo
