/*
 * Builds a registry name such as "Singleton<Alpha>" from a base name and a type's readable name.
 */
#include "foundation/core/SingletonRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string SingletonTypeName(const char* base, const std::type_info& managed) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(managed.name(), nullptr, nullptr, &status), std::free);
    return std::string(base) + "<" + (status == 0 && name ? name.get() : managed.name()) + ">";
}
