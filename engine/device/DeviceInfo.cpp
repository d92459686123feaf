#include "engine/device/DeviceInfo.h"

#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/AppEnvironment.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PosixFileSystem.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::string setting;
    std::string cached;
};

State& S() {
    static State s;
    return s;
}

std::string NewIdentifier() {
    std::random_device device;
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[device() & 15];
    return id;
}

// Written as the stores write: a crash never leaves half an identifier behind, and only the
// user can read it.
std::string WriteFile(const std::filesystem::path& file, const std::string& text) {
    auto& files = *PosixFileSystem::Shared();
    if (int error = files.CreateDirectories(file.parent_path())) return std::strerror(error);
    return AtomicFile::Write(files, file, text);
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.setting.empty()) return s.setting;
    if (!s.cached.empty()) return s.cached;
    const auto folder = AppEnvironment::DataFolder();
    if (folder.empty()) {
        s.cached = NewIdentifier();
        Log::Warning("DeviceInfo: no data folder is set; the device identifier lasts for this run only");
        return s.cached;
    }
    const auto file = folder / kFileName;
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    s.cached = Text::Trim(text.str());
    if (!s.cached.empty()) return s.cached;
    s.cached = NewIdentifier();
    if (auto failure = WriteFile(file, s.cached + "\n"); !failure.empty())
        Log::Error("DeviceInfo: could not keep the device identifier in " + file.string() + " (" + failure +
                   "); it lasts for this run only");
    return s.cached;
}

void DeviceInfo::SetUniqueIdentifier(std::string id) {
    std::lock_guard lock(S().mutex);
    S().setting = Text::Trim(id);
}

void DeviceInfo::Reset() {
    std::lock_guard lock(S().mutex);
    S().setting.clear();
    S().cached.clear();
}

}  // namespace engine
