/*
 * Checks the text StoreWriter produces, partly by driving a writer directly and partly through
 * StoreJson, which turns whole values and records into text. Where only the meaning matters, the
 * text is parsed by nlohmann and the trees are compared, so another spelling of the same value
 * passes. Where the exact bytes matter, such as escapes and decimal points, the strings themselves
 * are compared.
 */
#include "engine/store/StoreWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/store/StoreJson.h"

namespace engine {
namespace {

struct Inner {
    std::vector<int> values;
    std::map<int, std::string> names;
};
// Inner is registered before Outer, whose members hold it both directly and in a vector.
ENGINE_STORE_RECORD(Inner, values, names)

struct Outer {
    std::string text;
    float ratio = 0;
    Inner inner;
    std::vector<Inner> list;
};
ENGINE_STORE_RECORD(Outer, text, ratio, inner, list)

TEST(StoreWriter, WritesTheTextNlohmannReadsBackUnchanged) {
    // The two long integers are the largest uint64 and the smallest int64; a detour through double
    // would lose the first one's last digits.
    const char* cases[] = {
        R"({})",
        R"([])",
        R"({"a":{},"b":[],"c":[[],{}]})",
        R"([1,-2,18446744073709551615,-9223372036854775808,true,false,null])",
        R"({"s":"quote \" backslash \\ slash / tab \t newline \n bell \u0007 é 日本 😀"})",
        R"([0.5,1.0,-0.0,1e+300,3.141592653589793])",
        R"({"long":"0123456789abcdef0123456789abcdef\"0123456789abcdef0123456789abcdef\\0123456789é"})",
    };
    for (const char* text : cases) {
        auto j = nlohmann::json::parse(text);
        EXPECT_EQ(nlohmann::json::parse(StoreJson::Dump(j)), j) << text;
    }
    // nlohmann counts 1 and 1.0 as equal, so the loop above would not notice a lost decimal point;
    // only the exact text shows it.
    EXPECT_EQ(StoreJson::Dump(nlohmann::json::parse("[1.0, 2.5, {\"k\": [1, 2]}]")), R"([1.0,2.5,{"k":[1,2]}])");
}

TEST(StoreWriter, InvalidUtf8BecomesTheReplacementCharacter) {
    // Bytes that form no valid sequence are replaced one for one: the two bytes of the cut
    // character give two U+FFFD, the three of the surrogate give three. The last case puts the bad
    // byte at index 20, beyond a first step of sixteen plain bytes. The literal is split after
    // \xFF because a following b would be read as another hex digit.
    const std::string cases[][2] = {
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"cut \xE6\x97", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string(20, 'x') + "\x80" + std::string(20, 'y'), std::string(20, 'x') + "\xEF\xBF\xBD" + std::string(20, 'y')},
    };
    StoreWriter empty;
    // A default string_view has a null data pointer, and must still come out as a pair of quotes.
    empty.String(std::string_view());
    EXPECT_EQ(empty.Text(), "\"\"");
    for (const auto& [in, out] : cases) {
        StoreWriter w;
        w.String(in);
        // The parser refuses invalid UTF-8, so reading the text back also proves that no bad byte
        // got through.
        EXPECT_EQ(nlohmann::json::parse(w.Text()).get<std::string>(), out) << in;
    }
}

TEST(StoreWriter, NumbersJsonCannotHoldAreNullAndFloatsStayFloats) {
    StoreWriter w;
    w.BeginArray();
    w.Float(2.0f);
    w.Float(0.1f);
    w.Double(std::numeric_limits<double>::quiet_NaN());
    w.Float(std::numeric_limits<float>::infinity());
    w.EndArray();
    EXPECT_EQ(w.Text(), "[2.0,0.1,null,null]");
    // 0.1f is written with the few digits a float needs, not as the 0.10000000149011612 it would
    // be as a double, and those digits still give the same float.
    EXPECT_EQ(nlohmann::json::parse("0.1").get<float>(), 0.1f);
}

// Plain text is copied sixteen bytes at a time, the last stretch overlapping: every length around
// those steps, with a byte that needs escaping at every place, gives the same text byte for byte.
TEST(StoreWriter, TextIsEscapedTheSameWhereverTheSpecialByteFalls) {
    const std::pair<std::string, std::string> specials[] = {
        {"", ""}, {"\"", "\\\""}, {"\\", "\\\\"}, {"\n", "\\n"}, {"\x01", "\\u0001"}, {"\x7f", "\x7f"},
        {"\xC3\xA9", "\xC3\xA9"}, {"\xFF", "\xEF\xBF\xBD"},
    };
    for (const auto& [in, out] : specials) {
        for (std::size_t before = 0; before <= 34; ++before) {
            // Lengths after the special byte run from 0 to 18 one by one, then 26 and 34. With 0
            // to 34 bytes before it, the byte falls at every offset of the first two sixteen-byte
            // steps and just past them.
            for (std::size_t after = 0; after <= 34; after += (after < 18 ? 1 : 8)) {
                const std::string text = std::string(before, 'a') + in + std::string(after, 'z');
                StoreWriter w;
                w.String(text);
                ASSERT_EQ(w.Text(), "\"" + std::string(before, 'a') + out + std::string(after, 'z') + "\"")
                    << before << " + " << in.size() << " + " << after;
            }
        }
    }
}

// A writer given a used buffer writes over its old bytes; none of them is left in the text.
TEST(StoreWriter, AReusedBufferKeepsNothingOfItsOldText) {
    const std::vector<std::string> value{std::string(40, 'x'), "short", std::string(300, 'y')};
    const std::string expected = StoreJson::ToText(value);
    // The expected text is 355 bytes long, so the old buffers are shorter than it, exactly as
    // long, and far longer.
    for (std::string old : {std::string(5, '#'), std::string(expected.size(), '#'), std::string(100000, '#')}) {
        old.reserve(old.size() * 3);
        EXPECT_EQ(StoreJson::ToText(value, old), expected) << old.size();
    }
}

// A record written by its generated writer reads back as the record nlohmann writes.
TEST(StoreWriter, ARecordIsWrittenAsItsToJsonWouldBe) {
    Outer o;
    o.text = "hello \"you\"";
    o.ratio = 0.75f;
    o.inner.values = {1, 2, 3};
    // nlohmann writes a map with integer keys as an array of pairs, here
    // [[-1,"minus"],[7,"seven"]], and not as an object.
    o.inner.names = {{-1, "minus"}, {7, "seven"}};
    o.list = {Inner{}, Inner{{4}, {{0, ""}}}};
    EXPECT_EQ(nlohmann::json::parse(StoreJson::ToText(o)), nlohmann::json(o));
    // Containers nlohmann writes its own way are written the same way.
    enum class Mode { A, B };
    // A single entry, so the unordered iteration order cannot change the result: [[1,2]].
    const std::unordered_map<int, int> byNumber{{1, 2}};
    // vector<bool> hands out proxy objects instead of bool references, so its elements need to be
    // written as true and false all the same.
    const std::vector<bool> flags{true, false};
    EXPECT_EQ(nlohmann::json::parse(StoreJson::ToText(byNumber)), nlohmann::json(byNumber));
    EXPECT_EQ(nlohmann::json::parse(StoreJson::ToText(flags)), nlohmann::json(flags));
    EXPECT_EQ(StoreJson::ToText(Mode::B), "1");

    // Goes the whole way round: the written text must also fill a new Outer, negative map key
    // included.
    auto back = nlohmann::json::parse(StoreJson::ToText(o)).get<Outer>();
    EXPECT_EQ(back.inner.names.at(-1), "minus");
    EXPECT_EQ(back.list[1].values, std::vector<int>{4});
}

}  // namespace
}  // namespace engine
