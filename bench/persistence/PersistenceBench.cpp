// The save record's write and read as the app makes them, on the machine's own disk: 100
// characters with 100 chat lines each, and beside each write plain POSIX calls doing the same
// work on the same bytes:
// - the save at pause (the data manager's pause notice: the record written and flushed to the
//   device), in a long run and as the first save after a start (the record read from the file),
//   against open, write, fsync and close of the same bytes;
// - a save between pauses (DataManager::Save, the file replaced, no device flush) against open,
//   write, rename and close of the same bytes;
// - the read by a data manager starting over the same folder.
// Each repetition times one operation; run with --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneObject.h"
#include "bench/store/PairedMedians.h"
#include "engine/object/World.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreSync.h"
#include "foundation/persistence/DataManager.h"

namespace {

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ringlet-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        _path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A booted engine whose save-file store writes to a folder of its own.
class App {
public:
    App() {
        engine::Log::SetConsoleLevel(static_cast<int>(engine::LogLevel::Error));
        engine::Clock::Set(std::make_shared<engine::FakeClock>());
        engine::Engine::Reset();
        engine::SaveStore::SetCurrent(std::make_shared<engine::SaveStore>(_folder.Path()));
        engine::Engine::Boot();
    }
    ~App() {
        engine::Engine::Reset();
        engine::StaticReset::RunAll();
        engine::SaveStore::Reset();
        engine::Clock::Reset();
    }
    DataManager* StartDataManager() {
        _object = engine::SceneObject::Create("DataManager");
        return _object->AddComponent<DataManager>();
    }
    void StopDataManager() { engine::Object::DestroyNow(_object.Get()); }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    ::Folder _folder;
    engine::Ref<engine::SceneObject> _object;
};

void FillChats(DataManager& data) {
    for (int c = 0; c < 100; ++c) {
        for (int i = 0; i < 100; ++i) {
            std::string text = "character " + std::to_string(c) + ", line " + std::to_string(i) + ": ";
            text.resize(60, static_cast<char>('a' + i % 26));
            data.SaveChat(100 + c, text, i % 2 == 0);
        }
    }
}

// A running data manager whose record is full and has been saved a few times, as in a long run.
DataManager* FullDataManager(App& app) {
    DataManager* data = app.StartDataManager();
    FillChats(*data);
    for (int warm = 0; warm < 3; ++warm, ++data->SaveData().Coin) data->Save();
    engine::StoreSync::Now();
    return data;
}

std::int64_t FileSize() {
    return static_cast<std::int64_t>(std::filesystem::file_size(engine::SaveStore::Current().FilePath()));
}

void BM_SaveAtPause(benchmark::State& state) {
    App app;
    DataManager* data = FullDataManager(app);
    for (auto _ : state) {
        state.PauseTiming();
        // A save that changes nothing writes nothing, so each one stores a record that moved on.
        ++data->SaveData().Coin;
        engine::World::Get().SendPause(false);
        state.ResumeTiming();
        engine::World::Get().SendPause(true);
    }
    state.SetBytesProcessed(FileSize());
}

// The first save of a run: the record was read from the file at the start.
void BM_FirstSaveAtPause(benchmark::State& state) {
    App app;
    FullDataManager(app);
    app.StopDataManager();
    for (auto _ : state) {
        state.PauseTiming();
        engine::SaveStore::SetCurrent(std::make_shared<engine::SaveStore>(app.Folder()));
        DataManager* data = app.StartDataManager();
        ++data->SaveData().Coin;
        // The first pause comes a while after the start: the files the last run's store gave up
        // are freed by then, rather than during this save.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        state.ResumeTiming();
        engine::World::Get().SendPause(true);
        state.PauseTiming();
        app.StopDataManager();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(FileSize());
}

void BM_SaveBetweenPauses(benchmark::State& state) {
    App app;
    DataManager* data = FullDataManager(app);
    for (auto _ : state) {
        state.PauseTiming();
        ++data->SaveData().Coin;
        state.ResumeTiming();
        benchmark::DoNotOptimize(data->Save());
        state.PauseTiming();
        engine::StoreSync::Now();  // the end of the frame, not timed here
        state.ResumeTiming();
    }
    state.SetBytesProcessed(FileSize());
}

// The bytes a save writes, from the file it wrote.
std::string SavedBytes(App& app) {
    FullDataManager(app);
    std::string bytes;
    int fd = ::open(engine::SaveStore::Current().FilePath().c_str(), O_RDONLY);
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

void BM_RawWriteFsync(benchmark::State& state) {
    App app;
    const std::string bytes = SavedBytes(app);
    const auto file = app.Folder() / "raw.json";
    for (auto _ : state) {
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()));
}

void BM_RawReplace(benchmark::State& state) {
    App app;
    const std::string bytes = SavedBytes(app);
    const auto file = app.Folder() / "raw.json";
    const auto temp = app.Folder() / "raw.json.tmp";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::rename(temp.c_str(), file.c_str());
        ::close(fd);
        state.PauseTiming();
        int dir = ::open(app.Folder().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);  // as the store's end of frame does, untimed on both sides
        ::close(dir);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()));
}

void BM_LoadRecord(benchmark::State& state) {
    App app;
    DataManager* data = app.StartDataManager();
    FillChats(*data);
    data->Save();
    app.StopDataManager();
    for (auto _ : state) {
        // As after a restart: a new store reads the file, a new data manager loads the record.
        engine::SaveStore::SetCurrent(std::make_shared<engine::SaveStore>(app.Folder()));
        data = app.StartDataManager();
        benchmark::DoNotOptimize(data->SaveData().ChatDataDict.size());
        state.PauseTiming();
        if (data->SaveData().ChatDataDict.size() != 100) state.SkipWithError("the record did not load");
        app.StopDataManager();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (auto [name, fn] : {std::pair{"BM_SaveAtPause", &BM_SaveAtPause}, std::pair{"BM_RawWriteFsync", &BM_RawWriteFsync},
                            std::pair{"BM_FirstSaveAtPause", &BM_FirstSaveAtPause},
                            std::pair{"BM_SaveBetweenPauses", &BM_SaveBetweenPauses},
                            std::pair{"BM_RawReplace", &BM_RawReplace}, std::pair{"BM_LoadRecord", &BM_LoadRecord}})
        bench::Spread(benchmark::RegisterBenchmark(name, fn))
            ->Iterations(1)
            ->Repetitions(40)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    return bench::RunPaired(argc, argv,
                            {{"BM_SaveAtPause", "BM_RawWriteFsync"},
                             {"BM_FirstSaveAtPause", "BM_RawWriteFsync"},
                             {"BM_SaveBetweenPauses", "BM_RawReplace"}});
}
