#include "engine/device/DeviceInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/AppEnvironment.h"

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

// Temporary file, fsync, rename: a crash never leaves half an identifier behind.
std::string WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return ec.message();
    auto temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    int error = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        error = ok ? errno : error;
        ::unlink(temp.c_str());
        return std::strerror(error);
    }
    return {};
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
