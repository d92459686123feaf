// Costs of the two stores on the machine's own disk, each beside plain POSIX calls doing the same
// work on the same bytes. Sets and flushes run in one long-lived store, as in a running app:
// - one preference set, and one small save-file set, in a frame after one whose end flushed:
//   the file replaced (temporary file, write, rename) with no device flush, against the same
//   calls by hand;
// - the flush a frame ends with after a set (fsync of the file and of its folder, the replaced
//   files closed), and a whole frame's set and flush, against the same calls by hand;
// - a save of a record of 10,000 chat lines of 80 characters followed by its device flush (as at
//   pause), against the same replace and flush by hand;
// - a load of that record.
// Each repetition times one operation, so the median is that of single operations; run with
// --benchmark_enable_random_interleaving=true so that the disk's drift hits all of them alike.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/falloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/PosixFileSystem.h"
#include "engine/store/PrefStore.h"
#include "bench/store/PairedMedians.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreSync.h"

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

// Twenty keys beside the one set, as the app's preference file holds.
void FillPrefs(engine::PrefStore& prefs) {
    for (int i = 0; i < 20; ++i) prefs.SetInt("Key_" + std::to_string(i), i);
}

// A store that lives across the repetitions, as the app's does across its frames.
struct LongRun {
    Folder folder;
    engine::PrefStore prefs{folder.Path()};
    engine::SaveStore saves{folder.Path()};
    int value = 0;

    LongRun() {
        FillPrefs(prefs);
        for (int i = 0; i < 20; ++i) saves.Save("Key_" + std::to_string(i), i);
        engine::StoreSync::Now();
    }
    static LongRun& Get() {
        static LongRun run;
        return run;
    }
};

// One set in a frame; the end of the frame before it has flushed what that frame set.
void BM_PrefSet(benchmark::State& state) {
    auto& run = LongRun::Get();
    for (auto _ : state) {
        state.PauseTiming();
        engine::StoreSync::Now();
        state.ResumeTiming();
        benchmark::DoNotOptimize(run.prefs.SetInt("Level", ++run.value));
    }
}

void BM_SaveStoreSet(benchmark::State& state) {
    auto& run = LongRun::Get();
    for (auto _ : state) {
        state.PauseTiming();
        engine::StoreSync::Now();
        state.ResumeTiming();
        benchmark::DoNotOptimize(run.saves.Save("Level", ++run.value));
    }
}

// The flush a frame ends with after one set.
void BM_PrefFlush(benchmark::State& state) {
    auto& run = LongRun::Get();
    for (auto _ : state) {
        state.PauseTiming();
        run.prefs.SetInt("Level", ++run.value);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::StoreSync::Now());
    }
}

// Both: what a frame with one set costs in all.
void BM_PrefSetAndFlush(benchmark::State& state) {
    auto& run = LongRun::Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.prefs.SetInt("Level", ++run.value));
        benchmark::DoNotOptimize(engine::StoreSync::Now());
    }
}

void BM_SaveRecord(benchmark::State& state) {
    Folder folder;
    engine::SaveStore store(folder.Path());
    Record record = ChatRecord();
    // A running app saves the record again and again; from the third save on the store reuses
    // the buffer of the text it replaced.
    for (int warm = 0; warm < 2; ++warm, ++record.Coin) store.Save("KEY_DATA_101", record);
    engine::StoreSync::Now();
    for (auto _ : state) {
        // A save that changes nothing writes nothing, so each one stores a record that moved on.
        ++record.Coin;
        benchmark::DoNotOptimize(store.Save("KEY_DATA_101", record));
        benchmark::DoNotOptimize(engine::StoreSync::Now());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(store.FilePath())));
}

void BM_LoadRecord(benchmark::State& state) {
    Folder folder;
    engine::SaveStore(folder.Path()).Save("KEY_DATA_101", ChatRecord());
    for (auto _ : state) {
        engine::SaveStore store(folder.Path());
        auto record = store.Load<Record>("KEY_DATA_101");
        benchmark::DoNotOptimize(record.ChatDataDict.size());
    }
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::string bytes;
    int fd = ::open(file.c_str(), O_RDONLY);
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

std::string StoredRecordBytes(const Folder& folder) {
    engine::SaveStore store(folder.Path());
    store.Save("KEY_DATA_101", ChatRecord());
    return ReadBytes(store.FilePath());
}

// The preference file as a set writes it.
std::string StoredPrefBytes(const Folder& folder) {
    engine::PrefStore prefs(folder.Path());
    FillPrefs(prefs);
    prefs.SetInt("Level", 1000000);
    return ReadBytes(prefs.FilePath());
}

// The folder sync after a file's: skipped, as the store skips it, where syncing a renamed file
// keeps its rename.
void SyncFolderIfNeeded(const std::filesystem::path& folder) {
    if (engine::PosixFileSystem().FileSyncKeepsRename(folder)) return;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// What a set and a frame's flush do, by hand: a temporary file written and renamed over the
// file; at the flush, fsync of the file and of its folder, the files it replaced closed, and the
// next set's temporary file made with room for the bytes.
class PlainReplace {
public:
    explicit PlainReplace(const std::filesystem::path& folder)
        : _folder(folder), _file(folder / "plain.json"), _temp(folder / "plain.json.tmp") {}
    ~PlainReplace() {
        Flush(0);
        if (_current >= 0) ::close(_current);
        if (_next >= 0) ::close(_next);
    }
    void Write(const std::string& bytes) {
        int fd = _next >= 0 ? std::exchange(_next, -1) : Create(bytes.size());
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::rename(_temp.c_str(), _file.c_str());
        if (_current >= 0) _replaced.push_back(_current);
        _current = fd;
    }
    void Flush(std::size_t nextBytes) {
        if (_current < 0) return;
        ::fsync(_current);
        SyncFolderIfNeeded(_folder);
        for (int fd : _replaced) ::close(fd);
        _replaced.clear();
        if (nextBytes > 0 && _next < 0) _next = Create(nextBytes);
    }

private:
    int Create(std::size_t bytes) {
        int fd = ::open(_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes));
        return fd;
    }

    std::filesystem::path _folder, _file, _temp;
    int _current = -1;
    int _next = -1;
    std::vector<int> _replaced;
};

struct PlainLongRun {
    Folder folder;
    std::string bytes = StoredPrefBytes(folder);
    PlainReplace plain{folder.Path()};

    PlainLongRun() {
        plain.Write(bytes);
        plain.Flush(bytes.size());
    }
    static PlainLongRun& Get() {
        static PlainLongRun run;
        return run;
    }
};

void BM_PosixReplace(benchmark::State& state) {
    auto& run = PlainLongRun::Get();
    for (auto _ : state) {
        state.PauseTiming();
        run.plain.Flush(run.bytes.size());
        state.ResumeTiming();
        run.plain.Write(run.bytes);
    }
}

void BM_PosixFlush(benchmark::State& state) {
    auto& run = PlainLongRun::Get();
    for (auto _ : state) {
        state.PauseTiming();
        run.plain.Write(run.bytes);
        state.ResumeTiming();
        run.plain.Flush(run.bytes.size());
    }
}

void BM_PosixReplaceAndFlush(benchmark::State& state) {
    auto& run = PlainLongRun::Get();
    for (auto _ : state) {
        run.plain.Write(run.bytes);
        run.plain.Flush(run.bytes.size());
    }
}

// The same bytes replaced and flushed by hand as the store does it: temporary file, write,
// rename, fsync (and the folder's where needed). The difference to BM_SaveRecord is the store's
// own work (serialising the record).
void BM_PosixAtomicWrite(benchmark::State& state) {
    Folder folder;
    const std::string bytes = StoredRecordBytes(folder);
    const auto file = folder.Path() / "plain.json";
    const auto temp = folder.Path() / "plain.json.tmp";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::rename(temp.c_str(), file.c_str());
        ::fsync(fd);
        SyncFolderIfNeeded(folder.Path());
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()));
}

void Register() {
    auto single = [](const char* name, void (*fn)(benchmark::State&), int repetitions, benchmark::TimeUnit unit) {
        bench::Spread(benchmark::RegisterBenchmark(name, fn))
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(unit);
    };
    single("BM_PrefSet", BM_PrefSet, 300, benchmark::kMicrosecond);
    single("BM_SaveStoreSet", BM_SaveStoreSet, 300, benchmark::kMicrosecond);
    single("BM_PosixReplace", BM_PosixReplace, 300, benchmark::kMicrosecond);
    single("BM_PrefFlush", BM_PrefFlush, 100, benchmark::kMicrosecond);
    single("BM_PosixFlush", BM_PosixFlush, 100, benchmark::kMicrosecond);
    single("BM_PrefSetAndFlush", BM_PrefSetAndFlush, 100, benchmark::kMicrosecond);
    single("BM_PosixReplaceAndFlush", BM_PosixReplaceAndFlush, 100, benchmark::kMicrosecond);
    single("BM_SaveRecord", BM_SaveRecord, 40, benchmark::kMillisecond);
    single("BM_PosixAtomicWrite", BM_PosixAtomicWrite, 40, benchmark::kMillisecond);
    single("BM_LoadRecord", BM_LoadRecord, 40, benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    return bench::RunPaired(argc, argv,
                            {{"BM_PrefSet", "BM_PosixReplace"},
                             {"BM_SaveStoreSet", "BM_PosixReplace"},
                             {"BM_PrefFlush", "BM_PosixFlush"},
                             {"BM_PrefSetAndFlush", "BM_PosixReplaceAndFlush"},
                             {"BM_SaveRecord", "BM_PosixAtomicWrite"}});
}
