#pragma once
#include <string>
#include <typeinfo>

// Names the generic single-instance bases in the type registry: one entry per managed type.
std::string SingletonTypeName(const char* base, const std::type_info& managed);
