/*
 * Extracts from a textual screen dump the items that can be operated. Each indented line is split
 * into a kind word and the rest, and the kind decides where the path ends within that rest. Lines
 * of unknown kinds are counted but give no target.
 */
#include "tools/session/ScreenTargets.h"

#include <sstream>
#include <string_view>

namespace session {

namespace {

struct KindWord {
    const char* word;
    ScreenTargets::Kind kind;
};

const KindWord kKinds[] = {{"button", ScreenTargets::Kind::Button}, {"toggle", ScreenTargets::Kind::Toggle},
                           {"slider", ScreenTargets::Kind::Slider}, {"input", ScreenTargets::Kind::Input},
                           {"scroll", ScreenTargets::Kind::Scroll}};

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

ScreenTargets ScreenTargets::Read(const std::string& dump) {
    ScreenTargets read;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        // Items are indented by two spaces; everything else is the transcript around them.
        if (line.rfind("  ", 0) != 0) continue;
        // A view into `line`, valid only until the next getline, so whatever is kept is copied
        // into a string.
        std::string_view item = std::string_view(line).substr(2);
        // Counted before any filtering, so disabled and single-word items are included.
        ++read.lines;
        const auto space = item.find(' ');
        if (space == std::string_view::npos) continue;
        const std::string_view word = item.substr(0, space);
        std::string_view rest = item.substr(space + 1);
        for (const auto& k : kKinds) {
            if (word != k.word) continue;
            // A disabled item gives no target, and a disabled input is not recorded as focused.
            if (EndsWith(rest, " disabled")) break;
            // The path ends where the item's details begin: a quoted text, a state word, a value.
            std::string_view path = rest;
            if (k.kind == Kind::Input) {
                // For `chat/box "hi" focused` the path is `chat/box`. Without a quote `quote` is
                // npos and the whole rest is the path.
                auto quote = rest.find(" \"");
                path = rest.substr(0, quote);
                if (EndsWith(rest, " focused")) read.focusedInput = std::string(path);
            } else if (k.kind != Kind::Button) {
                // Drops the last word: `audio/volume 40` gives `audio/volume`. A rest without a
                // space is kept whole.
                path = rest.substr(0, rest.rfind(' '));
            }
            if (!path.empty()) read.targets.push_back({k.kind, std::string(path)});
            break;
        }
    }
    return read;
}

}  // namespace session
