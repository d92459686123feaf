#include "engine/core/JsonReading.h"

#include <vector>

namespace engine {
namespace {

// nlohmann's own tree builder, stopped at the first container that would go past the limit, so
// a hostile document costs no more than kMaxDepth levels of tree. The member names are the ones
// nlohmann's event parser calls.
template <class J>
class DepthLimitedBuilder {
public:
    using number_integer_t = typename J::number_integer_t;
    using number_unsigned_t = typename J::number_unsigned_t;
    using number_float_t = typename J::number_float_t;
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;

    explicit DepthLimitedBuilder(JsonReading::Result<J>& result) : _result(result), _dom(result.value, false) {}

    bool null() { return _dom.null(); }
    bool boolean(bool v) { return _dom.boolean(v); }
    bool number_integer(number_integer_t v) { return _dom.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return _dom.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& text) { return _dom.number_float(v, text); }
    bool string(string_t& v) { return _dom.string(v); }
    bool binary(binary_t& v) { return _dom.binary(v); }
    bool key(string_t& v) { return _dom.key(v); }
    bool start_object(std::size_t size) { return Deeper() && _dom.start_object(size); }
    bool end_object() {
        --_depth;
        return _dom.end_object();
    }
    bool start_array(std::size_t size) { return Deeper() && _dom.start_array(size); }
    bool end_array() {
        --_depth;
        return _dom.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        _result.refusal = JsonReading::Refusal::NotJson;
        _result.detail = e.what();
        return false;
    }

private:
    bool Deeper() {
        if (++_depth <= JsonReading::kMaxDepth) return true;
        _result.refusal = JsonReading::Refusal::TooDeep;
        return false;
    }

    JsonReading::Result<J>& _result;
    nlohmann::detail::json_sax_dom_parser<J> _dom;
    std::size_t _depth = 0;
};

template <class J>
JsonReading::Result<J> ParseLimited(std::string_view text) {
    JsonReading::Result<J> result;
    DepthLimitedBuilder<J> builder(result);
    if (J::sax_parse(text, &builder) && result.Read()) return result;
    // What was built before the refusal goes; its depth is bounded, so this is cheap.
    result.value = J(J::value_t::discarded);
    return result;
}

}  // namespace

JsonReading::Result<nlohmann::json> JsonReading::Parse(std::string_view text) {
    return ParseLimited<nlohmann::json>(text);
}

JsonReading::Result<nlohmann::ordered_json> JsonReading::ParseOrdered(std::string_view text) {
    return ParseLimited<nlohmann::ordered_json>(text);
}

bool JsonReading::NestsDeeperThan(const nlohmann::json& value, std::size_t limit) {
    // One level at a time: the containers of this level, then those inside them.
    std::vector<const nlohmann::json*> level, next;
    if (value.is_structured()) level.push_back(&value);
    for (std::size_t depth = 1; !level.empty(); ++depth) {
        if (depth > limit) return true;
        next.clear();
        for (const auto* container : level)
            for (const auto& child : *container)
                if (child.is_structured()) next.push_back(&child);
        level.swap(next);
    }
    return false;
}

std::string JsonReading::Why(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return {};
        case Refusal::NotJson: return "not valid JSON";
        case Refusal::TooDeep: return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    }
    return {};
}

}  // namespace engine
