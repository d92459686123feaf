#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Writes compact JSON text straight into a string, several times faster than building and
// dumping an nlohmann tree; the stores write every value through it. A value follows Key()
// inside an object; the writer puts in commas and colons. Invalid UTF-8 in a text is written as
// U+FFFD. Floats keep a decimal point ("1.0") so that they read back as floats; NaN and
// infinities become null, as nlohmann writes them.
class StoreWriter {
public:
    StoreWriter() = default;
    // Writes into buffer, keeping its capacity.
    explicit StoreWriter(std::string buffer) : _out(std::move(buffer)) { _out.clear(); }

    void Null();
    void Bool(bool v);
    void Int(std::int64_t v);
    void UInt(std::uint64_t v);
    void Float(float v);
    void Double(double v);
    void String(std::string_view v);
    void Json(const nlohmann::json& j);
    void BeginObject() { _out += '{'; }
    void Key(std::string_view key);
    // A key known to need no escaping, already quoted and followed by its colon: "\"name\":".
    void QuotedKey(std::string_view quotedKeyAndColon) { _out += quotedKeyAndColon; }
    void IntKey(std::int64_t key);
    void EndObject() { Close('}'); }
    void BeginArray() { _out += '['; }
    void EndArray() { Close(']'); }

    // The text written so far; taken out, it leaves the writer empty.
    std::string& Text();

private:
    // Every value is followed by a comma; closing an object or array takes the last one back.
    void Close(char bracket);
    void Quoted(std::string_view v);
    template <class F>
    void Number(F v);

    std::string _out;
};

}  // namespace engine
