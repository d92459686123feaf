#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one way the engine reads JSON text that comes from disk or from the network. nlohmann's
// parser itself does not recurse, but its dump, copy and comparison do, and so do our own
// writers: a document nested tens of thousands of levels deep would read fine and then overflow
// the stack on its first use. So a document nested deeper than kMaxDepth levels is refused while
// it is read, before the deep part is built. Nothing here throws; the caller decides what a
// refused document means.
class JsonReading {
public:
    // Far beyond any document the app writes or receives, and shallow enough for every recursive
    // walk of nlohmann's or ours. A scalar is at level 0, [] at level 1, [[]] at level 2.
    static constexpr std::size_t kMaxDepth = 256;

    enum class Refusal { None, NotJson, TooDeep };

    template <class J>
    struct Result {
        J value{J::value_t::discarded};
        Refusal refusal = Refusal::None;
        // NotJson: the parser's own words on where the text goes wrong.
        std::string detail;

        bool Read() const { return refusal == Refusal::None; }
        // "not valid JSON", "nested deeper than 256 levels"; empty when read.
        std::string Why() const { return JsonReading::Why(refusal); }
        // "<source> is not valid JSON: <detail>", "<source> is nested deeper than 256 levels".
        std::string Error(std::string_view source) const {
            std::string text = std::string(source) + " is " + Why();
            if (!detail.empty()) text += ": " + detail;
            return text;
        }
    };

    static Result<nlohmann::json> Parse(std::string_view text);
    // Objects keep their members in the order the text gives them.
    static Result<nlohmann::ordered_json> ParseOrdered(std::string_view text);

    // Whether a value built in memory nests deeper than limit levels; walks it without recursion,
    // and no further than limit + 1 levels.
    static bool NestsDeeperThan(const nlohmann::json& value, std::size_t limit = kMaxDepth);

    static std::string Why(Refusal refusal);
};

}  // namespace engine
