/*
 * Prepares text for addresses and addresses for logs, by scanning bytes without validating the
 * input.
 */
#include "engine/net/Url.h"

namespace engine {

std::string Url::Escape(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Unsigned matters: as a negative char, 0xC3 would make c >> 4 index before hex; here it gives
    // %C3.
    for (unsigned char c : value) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string Url::ForLog(std::string_view url) {
    // Cut first, so a '/' or '@' inside the query cannot mislead the searches below.
    url = url.substr(0, url.find_first_of("?#"));
    auto scheme = url.find("://");
    auto authority = scheme == std::string_view::npos ? 0 : scheme + 3;
    auto pathStart = url.find('/', authority);
    // The last '@' before the path counts, so a password containing '@' is dropped whole.
    auto at = url.substr(0, pathStart).rfind('@');
    if (at == std::string_view::npos || at < authority) return std::string(url);
    return std::string(url.substr(0, authority)) + std::string(url.substr(at + 1));
}

}  // namespace engine
