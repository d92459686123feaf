// The save record's write and read as the app makes them, on the machine's own disk: 100
// characters with 100 chat lines each, written by DataManager::Save (the store's atomic write)
// and read by a data manager starting over the same folder. Each repetition times one operation.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/store/SaveStore.h"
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

void BM_SaveRecord(benchmark::State& state) {
    App app;
    DataManager* data = app.StartDataManager();
    FillChats(*data);
    data->Save();
    for (auto _ : state) {
        // A save that changes nothing writes nothing, so each one stores a record that moved on.
        ++data->SaveData().Coin;
        benchmark::DoNotOptimize(data->Save());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(engine::SaveStore::Current().FilePath())));
}
BENCHMARK(BM_SaveRecord)->Iterations(1)->Repetitions(40)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_LoadRecord)->Iterations(1)->Repetitions(40)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
