#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class SdkLogKind {
    Call,      // the app called the service
    Callback,  // the service answered the app
    Note       // the service's own remark: a refused or ignored call, a dropped answer
};

struct SdkLogEntry {
    SdkLogKind kind = SdkLogKind::Call;
    std::string name;
    std::vector<std::string> args;
    std::int64_t frame = 0;
    // "Name(arg, arg)"
    std::string ToString() const;
};

// What a service stand-in was asked and what it answered, in order, so tests can check the
// calls the app made and the host can print them as they happen (OnEntry). Main thread only.
class SdkCallLog {
public:
    explicit SdkCallLog(std::string sdk) : _sdk(std::move(sdk)) {}

    const std::string& Sdk() const { return _sdk; }
    void Call(std::string name, std::vector<std::string> args = {});
    void Callback(std::string name, std::vector<std::string> args = {});
    void Note(std::string name, std::vector<std::string> args = {});

    const std::vector<SdkLogEntry>& Entries() const { return _entries; }
    // The entries of one kind as text, in order.
    std::vector<std::string> Texts(SdkLogKind kind) const;
    // Entries of any kind with this name.
    int Count(std::string_view name) const;
    bool Has(std::string_view name) const { return Count(name) > 0; }
    void Clear() { _entries.clear(); }

    // Raised for every entry as it is added.
    Event<void(const SdkLogEntry&)> OnEntry;

private:
    void Add(SdkLogKind kind, std::string name, std::vector<std::string> args);
    std::string _sdk;
    std::vector<SdkLogEntry> _entries;
};

}  // namespace engine
