/*
 * Moves the current value of one remote variable between the save store, the service and its
 * readers. LoadData fills it from the cache or the default, SetValue replaces it with what the
 * service delivered, and SaveData stores it under StoreKey for the next LoadData. The methods that
 * handle values switch on TypeVariable and touch only the fields of that type. For a number
 * outside the enum they change nothing and answer false or empty.
 */
#include "services/remoteconfig/RemoteVariableInfo.h"

#include "engine/store/SaveStore.h"

using EnumVariable = RemoteVariableInfo::EnumVariable;

namespace {

// T follows from the default field, so the store is asked for exactly that type. A cached false or
// 0 is still a present value and wins over the default.
template <class T>
T CachedOr(const std::string& key, T fallback) {
    std::optional<T> cached = engine::SaveStore::Current().TryLoad<T>(key);
    return cached ? std::move(*cached) : std::move(fallback);
}

// A failed read leaves target alone: "1.5" for a LongValue at 60 answers false and keeps 60.
template <class T>
bool Assign(T& target, const std::optional<T>& read) {
    if (read) target = *read;
    return read.has_value();
}

}  // namespace

std::string RemoteVariableInfo::StoreKey() const { return "RemoteVariable_" + Name; }

void RemoteVariableInfo::LoadData() {
    const std::string key = StoreKey();
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: ValueBoolean = CachedOr(key, DefaultValueBoolean); break;
        case EnumVariable::DoubleValue: ValueDouble = CachedOr(key, DefaultValueDouble); break;
        case EnumVariable::LongValue: ValueLong = CachedOr(key, DefaultValueLong); break;
        case EnumVariable::StringValue:
            // Does not use CachedOr, because the default is itself optional and T would become
            // std::optional<std::string>.
            ValueString = engine::SaveStore::Current().TryLoad<std::string>(key);
            if (!ValueString) ValueString = DefaultValueString;
            break;
    }
}

void RemoteVariableInfo::SaveData() const {
    auto& store = engine::SaveStore::Current();
    const std::string key = StoreKey();
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: store.Save(key, ValueBoolean); break;
        case EnumVariable::DoubleValue: store.Save(key, ValueDouble); break;
        case EnumVariable::LongValue: store.Save(key, ValueLong); break;
        case EnumVariable::StringValue:
            if (ValueString) store.Save(key, *ValueString);
            else store.DeleteKey(key);
            break;
    }
}

bool RemoteVariableInfo::SetValue(const engine::RemoteConfigValue& value) {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: return Assign(ValueBoolean, value.TryBooleanValue());
        case EnumVariable::DoubleValue: return Assign(ValueDouble, value.TryDoubleValue());
        case EnumVariable::LongValue: return Assign(ValueLong, value.TryLongValue());
        // Any text is a valid StringValue, so this case cannot fail.
        case EnumVariable::StringValue: ValueString = value.StringValue(); return true;
    }
    return false;
}

std::any RemoteVariableInfo::GetValue() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: return ValueBoolean;
        case EnumVariable::DoubleValue: return ValueDouble;
        case EnumVariable::LongValue: return ValueLong;
        // Boxes the plain string, not the optional, so that readers can cast to std::string.
        case EnumVariable::StringValue: return ValueString ? std::any(*ValueString) : std::any();
    }
    return {};
}

std::optional<engine::RemoteConfigDefault> RemoteVariableInfo::ServiceDefault() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: return DefaultValueBoolean;
        case EnumVariable::DoubleValue: return DefaultValueDouble;
        case EnumVariable::LongValue: return DefaultValueLong;
        case EnumVariable::StringValue:
            if (DefaultValueString) return *DefaultValueString;
            return std::nullopt;
    }
    return std::nullopt;
}
