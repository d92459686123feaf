// Costs of the two stores on the machine's own disk: one preference set, and a save and a load of
// a record of 10,000 chat lines of 80 characters, beside plain POSIX writes of the same bytes.
// Each repetition times one operation, so the median is that of single operations; run with
// --benchmark_enable_random_interleaving=true so that the disk's drift hits all of them alike.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"

namespace {

struct Line {
    std::string message;
    bool isMine = false;
};
ENGINE_STORE_RECORD(Line, message, isMine)

struct History {
    std::vector<Line> MsgDatas;
    engine::DateTime LastTimeChat;
};
ENGINE_STORE_RECORD(History, MsgDatas, LastTimeChat)

struct Record {
    int Level = 0;
    std::int64_t Coin = 0;
    bool IsHaptic = true;
    float MusicVolume = 1;
    std::map<int, History> ChatDataDict;
};
ENGINE_STORE_RECORD(Record, Level, Coin, IsHaptic, MusicVolume, ChatDataDict)

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ringlet-bench-XXXXXX").string();
        _path = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("no temporary folder");
    }
    ~Folder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// 20 characters with 500 lines each.
Record ChatRecord() {
    Record r;
    for (int c = 0; c < 20; ++c) {
        auto& h = r.ChatDataDict[100 + c];
        h.LastTimeChat = engine::DateTime(2026, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc);
        for (int i = 0; i < 500; ++i) {
            std::string text = "character " + std::to_string(c) + " says line " + std::to_string(i) + ": ";
            text.resize(80, 'a' + static_cast<char>(i % 26));
            h.MsgDatas.push_back({text, i % 2 == 0});
        }
    }
    return r;
}

void BM_PrefSet(benchmark::State& state) {
    Folder folder;
    engine::PrefStore prefs(folder.Path());
    for (int i = 0; i < 20; ++i) prefs.SetInt("Key_" + std::to_string(i), i);
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(prefs.SetInt("Level", ++value));
}
BENCHMARK(BM_PrefSet)->Iterations(1)->Repetitions(300)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_SaveRecord(benchmark::State& state) {
    Folder folder;
    engine::SaveStore store(folder.Path());
    Record record = ChatRecord();
    // A running app saves the record again and again; from the third save on the store reuses
    // the buffer of the text it replaced, which the figure below is about.
    for (int warm = 0; warm < 2; ++warm, ++record.Coin) store.Save("KEY_DATA_101", record);
    for (auto _ : state) {
        // A save that changes nothing writes nothing, so each one adds a line as the chat does.
        ++record.Coin;
        benchmark::DoNotOptimize(store.Save("KEY_DATA_101", record));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(store.FilePath())));
}
BENCHMARK(BM_SaveRecord)->Iterations(1)->Repetitions(40)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_LoadRecord(benchmark::State& state) {
    Folder folder;
    engine::SaveStore(folder.Path()).Save("KEY_DATA_101", ChatRecord());
    for (auto _ : state) {
        engine::SaveStore store(folder.Path());
        auto record = store.Load<Record>("KEY_DATA_101");
        benchmark::DoNotOptimize(record.ChatDataDict.size());
    }
}
BENCHMARK(BM_LoadRecord)->Iterations(1)->Repetitions(40)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

std::string StoredBytes(const Folder& folder) {
    engine::SaveStore store(folder.Path());
    store.Save("KEY_DATA_101", ChatRecord());
    std::string bytes;
    int fd = ::open(store.FilePath().c_str(), O_RDONLY);
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

void PlainWrite(const std::filesystem::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

// The same bytes written with open, write, fsync and close over the file they replace, as a
// save replaces the last one.
void BM_PosixWriteFsync(benchmark::State& state) {
    Folder folder;
    const std::string bytes = StoredBytes(folder);
    const auto file = folder.Path() / "plain.json";
    PlainWrite(file, bytes);
    for (auto _ : state) PlainWrite(file, bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PosixWriteFsync)->Iterations(1)->Repetitions(40)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The same bytes with the whole atomic protocol in plain calls: temporary file, fsync, rename,
// folder fsync. The difference to BM_SaveRecord is the store's own work (serialising the record).
void BM_PosixAtomicWrite(benchmark::State& state) {
    Folder folder;
    const std::string bytes = StoredBytes(folder);
    const auto file = folder.Path() / "plain.json";
    const auto temp = folder.Path() / "plain.json.tmp";
    PlainWrite(file, bytes);
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), file.c_str());
        int dir = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PosixAtomicWrite)->Iterations(1)->Repetitions(40)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
