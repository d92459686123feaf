#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/object/Serial.h"
#include "engine/sdk/RemoteConfigTypes.h"
#include "engine/sdk/RemoteConfigValue.h"

// One remote variable: its key, its type, the packed default of each type and the current
// value. Only the default and the value of the variable's own type mean anything. The current
// value lives in the record itself, so every reader of the asset sees the same value.
struct RemoteVariableInfo {
    enum class EnumVariable { BooleanValue = 0, DoubleValue = 1, LongValue = 2, StringValue = 3 };

    std::string Name;
    EnumVariable TypeVariable = EnumVariable::BooleanValue;
    bool DefaultValueBoolean = false;
    double DefaultValueDouble = 0;
    std::int64_t DefaultValueLong = 0;
    // None when the asset leaves the text out (or gives null).
    std::optional<std::string> DefaultValueString;
    bool ValueBoolean = false;
    double ValueDouble = 0;
    std::int64_t ValueLong = 0;
    std::optional<std::string> ValueString;

    // The save-file key of the cached value: "RemoteVariable_" + Name.
    std::string StoreKey() const;
    // Current value := the cached value of the variable's type, else the default. A cached value
    // of another type counts as none (the store warns and keeps the file aside).
    void LoadData();
    // Caches the current value; an absent text removes the cached one.
    void SaveData() const;
    // Current value := the service's value read as the variable's type. Answers false, changing
    // nothing, when the service's text does not read as that type.
    bool SetValue(const engine::RemoteConfigValue& value);
    // The current value boxed in its type: bool, double, std::int64_t or std::string; nothing for
    // an absent text or a type outside the four.
    std::any GetValue() const;
    // The default as the service takes it; none for an absent text or an unknown type.
    std::optional<engine::RemoteConfigDefault> ServiceDefault() const;

    // Designer data only: the current value is runtime state, never read from a document.
    static void DeclareFields(engine::RecordBuilder<RemoteVariableInfo>& r) {
        r.Field("Name", &RemoteVariableInfo::Name)
            .Field("TypeVariable", &RemoteVariableInfo::TypeVariable)
            .Field("DefaultValueBoolean", &RemoteVariableInfo::DefaultValueBoolean)
            .Field("DefaultValueDouble", &RemoteVariableInfo::DefaultValueDouble)
            .Field("DefaultValueLong", &RemoteVariableInfo::DefaultValueLong)
            .Field("DefaultValueString", &RemoteVariableInfo::DefaultValueString);
    }
};

template <>
struct engine::EnumNames<RemoteVariableInfo::EnumVariable> {
    using E = RemoteVariableInfo::EnumVariable;
    static constexpr engine::EnumName<E> entries[] = {{E::BooleanValue, "BooleanValue"},
                                                      {E::DoubleValue, "DoubleValue"},
                                                      {E::LongValue, "LongValue"},
                                                      {E::StringValue, "StringValue"}};
    static constexpr const char* unknown = "an unknown type";
};
