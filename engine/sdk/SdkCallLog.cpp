#include "engine/sdk/SdkCallLog.h"

#include "engine/core/Time.h"

namespace engine {

std::string SdkLogEntry::ToString() const {
    // The name Launch with the arguments 1 and 2 gives "Launch(1, 2)"; without arguments it gives
    // "Launch()".
    std::string text = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += args[i];
    }
    return text + ")";
}

void SdkCallLog::Call(std::string name, std::vector<std::string> args) {
    Add(SdkLogKind::Call, std::move(name), std::move(args));
}
void SdkCallLog::Callback(std::string name, std::vector<std::string> args) {
    Add(SdkLogKind::Callback, std::move(name), std::move(args));
}
void SdkCallLog::Note(std::string name, std::vector<std::string> args) {
    Add(SdkLogKind::Note, std::move(name), std::move(args));
}

void SdkCallLog::Add(SdkLogKind kind, std::string name, std::vector<std::string> args) {
    _entries.push_back({kind, std::move(name), std::move(args), Time::FrameCount()});
    // Raised after the entry is stored, so a listener that looks into Entries already finds it
    // there.
    OnEntry.Invoke(_entries.back());
}

std::vector<std::string> SdkCallLog::Texts(SdkLogKind kind) const {
    std::vector<std::string> out;
    for (auto& e : _entries)
        if (e.kind == kind) out.push_back(e.ToString());
    return out;
}

int SdkCallLog::Count(std::string_view name) const {
    int n = 0;
    for (auto& e : _entries)
        if (e.name == name) ++n;
    return n;
}

}  // namespace engine
