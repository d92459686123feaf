#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReading.h"

namespace engine {

// Writes compact JSON text straight into a string, several times faster than building and
// dumping an nlohmann tree; the stores write every value through it. A value follows Key()
// inside an object; the writer puts in commas and colons. Invalid UTF-8 in a text is written as
// U+FFFD. Floats keep a decimal point ("1.0") so that they read back as floats; NaN and
// infinities become null, as nlohmann writes them.
// A value nested deeper than kMaxDepth is refused with TooDeep rather than written: the stores
// read their files through JsonReading, and a value sits one level inside the file's object. The
// same bound keeps the walk of a JSON value (and of any record that holds itself) off the end of
// the stack.
class StoreWriter {
public:
    static constexpr std::size_t kMaxDepth = JsonReading::kMaxDepth - 1;
    struct TooDeep : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    StoreWriter() = default;
    // Writes over buffer's content, into its storage (only the part beyond its size is cleared,
    // and only once the text reaches it).
    explicit StoreWriter(std::string buffer) : _out(std::move(buffer)) {}

    void Null() { Put("null,"); }
    void Bool(bool v) { Put(v ? std::string_view("true,") : std::string_view("false,")); }
    void Int(std::int64_t v);
    void UInt(std::uint64_t v);
    void Float(float v);
    void Double(double v);
    void String(std::string_view v) {
        Quoted(v);
        Put(',');
    }
    void Json(const nlohmann::json& j);
    void BeginObject() { Open('{'); }
    void Key(std::string_view key);
    // A key known to need no escaping, already quoted and followed by its colon: "\"name\":".
    void QuotedKey(std::string_view quotedKeyAndColon) { Put(quotedKeyAndColon); }
    void IntKey(std::int64_t key);
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // The text written; the writer is done with it.
    std::string& Text();

private:
    void Open(char bracket) {
        if (++_depth > kMaxDepth) RefuseDepth();
        Put(bracket);
    }
    [[noreturn]] static void RefuseDepth();
    // Every value is followed by a comma; closing an object or array takes the last one back.
    void Close(char bracket) {
        --_depth;
        if (_out[_size - 1] == ',') _out[_size - 1] = bracket;
        else Put(bracket);
        Put(',');
    }
    void Quoted(std::string_view v);
    template <class F>
    void Number(F v);

    // _out is kept larger than the text (_size bytes) so that most writes are a plain copy.
    void Reserve(std::size_t more) {
        if (_size + more > _out.size()) Grow(more);
    }
    void Put(std::string_view v) {
        if (v.empty()) return;  // its data() may be null, which memcpy must not see
        Reserve(v.size());
        std::memcpy(_out.data() + _size, v.data(), v.size());
        _size += v.size();
    }
    void Put(char c) {
        if (_size == _out.size()) Grow(1);
        _out[_size++] = c;
    }
    // Out of line, so that the writes above stay small enough to inline.
    void Grow(std::size_t more);

    // _depth is kept away from _size: side by side, the compiler updates both with one 16-byte
    // load just after a store to _size, which stalls every closing bracket.
    std::size_t _depth = 0;
    std::string _out;
    std::size_t _size = 0;
};

}  // namespace engine
