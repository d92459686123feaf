/*
 * Puts one record at a time through loading, setting and saving, then checks what it holds, what
 * the store keeps and which default it offers the service. Values enter from the store entry
 * "RemoteVariable_sample" or as a service text, and come out through GetValue and Unboxed as JSON,
 * so one table can mix types. The cases of a test share the store, so an entry left by one case is
 * there for the next until it is deleted or overwritten.
 */
#include "services/remoteconfig/RemoteVariableInfo.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "services/remoteconfig/testkit/Unboxed.h"

namespace {

using Type = RemoteVariableInfo::EnumVariable;
using engine::RemoteConfigValue;
using engine::ValueOrigin;
using json = nlohmann::json;

// A record of this type whose defaults of every type are set, so that taking the wrong one shows.
RemoteVariableInfo Record(Type type) {
    RemoteVariableInfo info;
    // The store key used throughout ends in this name: "RemoteVariable_sample".
    info.Name = "sample";
    info.TypeVariable = type;
    info.DefaultValueBoolean = true;
    info.DefaultValueDouble = 0.25;
    info.DefaultValueLong = 30;
    info.DefaultValueString = "default-unit";
    return info;
}

class RemoteVariableInfoTest : public engine::EngineTest {
protected:
    // Asks for the current store on every call, so no test holds a reference across Restart().
    engine::SaveStore& Store() { return engine::SaveStore::Current(); }
};

TEST_F(RemoteVariableInfoTest, LoadTakesTheCachedValueOfItsTypeElseTheDefaultOfItsType) {
    struct Case {
        Type type;
        json defaultValue, cached, wrongType;
    };
    // Each cached value differs from the default in Record, and each wrongType is JSON of another
    // kind: a number for a boolean, the text "2.5" for a double, a fraction for a whole number.
    const Case cases[] = {
        {Type::BooleanValue, true, false, 0},
        {Type::DoubleValue, 0.25, 2.5, "2.5"},
        {Type::LongValue, 30, -7, 7.5},
        {Type::StringValue, "default-unit", "cached-unit", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::NameOf(c.type));
        RemoteVariableInfo info = Record(c.type);
        // The case before left its wrongType value under this same key, for example 0 when the
        // double's turn comes.
        Store().DeleteKey("RemoteVariable_sample");
        info.LoadData();
        EXPECT_EQ(Unboxed(info.GetValue()), c.defaultValue);

        Store().Save("RemoteVariable_sample", c.cached);
        info.LoadData();
        EXPECT_EQ(Unboxed(info.GetValue()), c.cached);

        Store().Save("RemoteVariable_sample", c.wrongType);
        Logged().Clear();
        // The record still holds c.cached here, so getting the default also shows that a load does
        // not keep the earlier value.
        info.LoadData();
        EXPECT_EQ(Unboxed(info.GetValue()), c.defaultValue);
        EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 1);
    }
}

TEST_F(RemoteVariableInfoTest, WhatIsSavedIsWhatTheNextStartLoads) {
    struct Case {
        Type type;
        const char* text;
        json value;
    };
    // Values that a careless round trip would spoil: 1e-300 becomes 0 as a float,
    // 9223372036854775807 rounds up by one as a double, and the text has quotes, a backslash and a
    // line break.
    const Case cases[] = {
        {Type::BooleanValue, "false", false},
        {Type::DoubleValue, "1e-300", 1e-300},
        {Type::LongValue, "9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {Type::LongValue, "-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {Type::StringValue, "Zo\xC3\xAB \"unit\" \\ \n", "Zo\xC3\xAB \"unit\" \\ \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RemoteVariableInfo info = Record(c.type);
        ASSERT_TRUE(info.SetValue(RemoteConfigValue(c.text, ValueOrigin::Remote)));
        info.SaveData();
        Restart();
        // A new record brings only its defaults, none of which equals its case's value, so a match
        // must come from the store.
        RemoteVariableInfo next = Record(c.type);
        next.LoadData();
        EXPECT_EQ(Unboxed(next.GetValue()), c.value);
    }
}

TEST_F(RemoteVariableInfoTest, SetValueReadsTheServiceTextAsItsTypeOrRefusesIt) {
    struct Case {
        Type type;
        const char* text;
        json expected;  // null: refused, the value stays the default
    };
    // 9223372036854775808 is one above the largest int64_t. The empty text is a value for a string
    // record, not a refusal.
    const Case cases[] = {
        {Type::BooleanValue, "false", false},     {Type::BooleanValue, "maybe", nullptr},
        {Type::DoubleValue, "3e2", 300.0},        {Type::DoubleValue, "1,5", nullptr},
        {Type::LongValue, " -42 ", -42},          {Type::LongValue, "1.0", nullptr},
        {Type::LongValue, "9223372036854775808", nullptr},
        {Type::StringValue, "", ""},              {Type::StringValue, "served-unit", "served-unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RemoteVariableInfo info = Record(c.type);
        info.LoadData();
        const json before = Unboxed(info.GetValue());
        const bool taken = info.SetValue(RemoteConfigValue(c.text, ValueOrigin::Remote));
        EXPECT_EQ(taken, !c.expected.is_null());
        EXPECT_EQ(Unboxed(info.GetValue()), c.expected.is_null() ? before : c.expected);
    }
}

TEST_F(RemoteVariableInfoTest, AnAbsentTextIsBoxedAsNothingAndRemovesTheCachedOne) {
    RemoteVariableInfo info = Record(Type::StringValue);
    info.DefaultValueString.reset();
    Store().Save("RemoteVariable_sample", 5);  // unreadable as text: counts as none
    info.LoadData();
    EXPECT_FALSE(info.GetValue().has_value());
    EXPECT_EQ(info.ServiceDefault(), std::nullopt);
    // The key held 5 until now, so its absence afterwards shows that saving nothing deletes the
    // entry.
    info.SaveData();
    EXPECT_FALSE(Store().HasKey("RemoteVariable_sample"));
}

TEST_F(RemoteVariableInfoTest, TheServiceGetsTheDefaultOfTheRecordsOwnType) {
    EXPECT_EQ(Record(Type::BooleanValue).ServiceDefault(), engine::RemoteConfigDefault(true));
    EXPECT_EQ(Record(Type::DoubleValue).ServiceDefault(), engine::RemoteConfigDefault(0.25));
    EXPECT_EQ(Record(Type::LongValue).ServiceDefault(), engine::RemoteConfigDefault(std::int64_t{30}));
    EXPECT_EQ(Record(Type::StringValue).ServiceDefault(), engine::RemoteConfigDefault(std::string("default-unit")));
}

TEST_F(RemoteVariableInfoTest, ARecordOfAnUnknownTypeHoldsNothingAndStoresNothing) {
    // 9 lies outside the four types used above.
    RemoteVariableInfo info = Record(static_cast<Type>(9));
    info.LoadData();
    EXPECT_FALSE(info.GetValue().has_value());
    // "true" would do for a boolean or a string record, so the refusal comes from the type alone.
    EXPECT_FALSE(info.SetValue(RemoteConfigValue("true", ValueOrigin::Remote)));
    EXPECT_EQ(info.ServiceDefault(), std::nullopt);
    info.SaveData();
    EXPECT_FALSE(Store().HasKey("RemoteVariable_sample"));
}

}  // namespace
