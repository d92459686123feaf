#pragma once
#include <string_view>
#include <type_traits>

#include "engine/core/Format.h"

// A value that may fill a "{0}" placeholder of engine::Format. Pointers other than texts are
// not, nor nullptr: an object pointer would turn into "True" through the boolean argument, and
// the log writers take an object pointer (or nullptr) as the line's context instead.
template <class A>
concept FormatArgument = std::is_convertible_v<const A&, engine::FormatArg> &&
                         !std::is_null_pointer_v<std::decay_t<A>> &&
                         (!std::is_pointer_v<std::decay_t<A>> || std::is_convertible_v<const A&, std::string_view>);
