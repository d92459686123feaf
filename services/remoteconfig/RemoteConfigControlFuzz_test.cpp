#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <random>

#include "engine/core/JsonReading.h"
#include "engine/testkit/ByteEdits.h"
#include "engine/testkit/HostileJson.h"
#include "services/remoteconfig/testkit/RemoteConfigTest.h"

namespace {

using json = nlohmann::json;
using Type = RemoteVariableInfo::EnumVariable;

// The cache is outside data: saves.json can be edited by hand, cut short by a full disk or
// rewritten by an older version. Whatever it holds, creating the control and reading every
// variable must neither crash nor throw, and each variable reads as its cached value when that
// is of the variable's type, else as its default.
class RemoteCacheFuzzTest : public RemoteConfigTest {
protected:
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    // A value the variable's type can hold.
    json WellTyped(Type type) {
        switch (type) {
            case Type::BooleanValue: return Below(2) == 0;
            case Type::DoubleValue: return std::uniform_real_distribution<double>(-1e6, 1e6)(_random);
            case Type::LongValue: return static_cast<std::int64_t>(_random()) - (1LL << 31);
            case Type::StringValue: return "unit-" + std::to_string(_random());
        }
        return nullptr;
    }
    // Anything an edited or older file may hold, well-typed for some variables and not others.
    json AnyValue() {
        static const json values[] = {true, false, 0, 1, -1, 2.5, -0.0, 1e308,
                                      std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::uint64_t>::max(), "", "30", "true", nullptr,
                                      json::array(), json::object(), json::array({1, "a"}), json{{"text", 1}},
                                      json(std::string(70000, 'x')), json::parse(engine::HostileJson::NestedArrays(200))};
        return values[Below(std::size(values))];
    }
    // A whole cache: each variable left out, of its type or of any kind; other keys beside them.
    std::string CacheFile() {
        json saves = {{"KEY_DATA_101", {{"Level", 3}}}, {"RemoteVariable_no_such_key", 1}};
        for (const RemoteVariableInfo& record : asset->RemoteVariableInfos()) {
            switch (Below(3)) {
                case 0: break;
                case 1: saves[record.StoreKey()] = WellTyped(record.TypeVariable); break;
                default: saves[record.StoreKey()] = AnyValue();
            }
        }
        return saves.dump();
    }
    // One to three of: a flipped bit, an inserted byte, a deleted run, a cut, a repeated slice.
    std::string Mutated(std::string text) {
        engine::ByteEdits edits(_random);
        for (std::size_t n = 1 + Below(3); n > 0; --n) edits.Any(text, 40);
        return text;
    }

    // What a variable must read as, judged from the bytes without the store.
    static json Expected(const json* cached, const RemoteVariableInfo& record) {
        const json fallback = [&]() -> json {
            switch (record.TypeVariable) {
                case Type::BooleanValue: return record.DefaultValueBoolean;
                case Type::DoubleValue: return record.DefaultValueDouble;
                case Type::LongValue: return record.DefaultValueLong;
                case Type::StringValue: return record.DefaultValueString ? json(*record.DefaultValueString) : json();
            }
            return nullptr;
        }();
        if (!cached) return fallback;
        switch (record.TypeVariable) {
            case Type::BooleanValue: return cached->is_boolean() ? *cached : fallback;
            case Type::DoubleValue: return cached->is_number() ? json(cached->get<double>()) : fallback;
            case Type::LongValue:
                if (cached->is_number_unsigned())
                    return cached->get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max() ? *cached
                                                                                                   : fallback;
                return cached->is_number_integer() ? *cached : fallback;
            case Type::StringValue: return cached->is_string() ? *cached : fallback;
        }
        return fallback;
    }

    void Check(const std::string& bytes) {
        std::ofstream(GetDataFolder() / engine::SaveStore::kFileName, std::ios::binary | std::ios::trunc) << bytes;
        auto parsed = engine::JsonReading::Parse(bytes);
        const bool usable = parsed.Read() && parsed.value.is_object();
        try {
            engine::Object::DestroyNow(control->Owner());
            Restart();
            CreateControl();
            for (const RemoteVariableInfo& record : asset->RemoteVariableInfos()) {
                const auto key = *engine::ParseName<EnumRemoteVariable>(record.Name);
                const json* cached = nullptr;
                if (usable) {
                    auto it = parsed.value.find(record.StoreKey());
                    if (it != parsed.value.end()) cached = &*it;
                }
                EXPECT_EQ(Unboxed(control->GetValue(key)), Expected(cached, record)) << record.Name;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "reading the cache let out: " << e.what();
        }
    }

    void Fuzz(unsigned seed) {
        _random.seed(seed);
        const auto hostile = engine::HostileJson::Documents();
        for (int i = 0; i < 300; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(i));
            std::string bytes;
            switch (i % 8) {
                case 0:
                case 1:
                case 2: bytes = CacheFile(); break;
                case 3: bytes = hostile[Below(hostile.size())].text; break;
                default: bytes = Mutated(CacheFile());
            }
            Check(bytes);
            if (HasFailure()) break;
        }
    }

private:
    std::mt19937 _random;
};

TEST_F(RemoteCacheFuzzTest, AnyCacheReadsAsTheWellTypedCachedValuesElseTheDefaults) { Fuzz(20260601); }

TEST_F(RemoteCacheFuzzTest, AnotherSeedOfTheSame) { Fuzz(20260602); }

}  // namespace
