#pragma once
#include <string>
#include <string_view>

namespace engine {

class Url {
public:
    // Percent-encodes a query value as RFC 3986 asks: only the unreserved characters
    // (A-Z a-z 0-9 - . _ ~) pass; every other byte, UTF-8 sequences included, becomes %XX.
    static std::string Escape(std::string_view value);

    // The address as it may be written to a log: scheme, host and path; the query and fragment
    // (which carry user text) and any user information are left out.
    static std::string ForLog(std::string_view url);
};

}  // namespace engine
