#include "engine/sdk/AnalyticsTypes.h"

#include "engine/core/Format.h"

namespace engine {

std::string AnalyticsParameter::ValueText() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* d = std::get_if<double>(&value)) return Format("{0}", *d);
    return Format("{0}", static_cast<long long>(std::get<std::int64_t>(value)));
}

std::string AnalyticsEventRecord::ToString() const {
    std::string text = name + "(";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i) text += ", ";
        text += parameters[i].name + "=" + parameters[i].ValueText();
    }
    return text + ")";
}

}  // namespace engine
