#pragma once

namespace engine {

// Process-wide set-up of libcurl and OpenSSL, done once whoever asks first.
class TlsLibrary {
public:
    // Loads OpenSSL's "legacy" and "default" providers, so that .pfx files encrypted the old way
    // (RC2, 3DES) still open, then initialises libcurl. Safe from any thread, any number of times.
    static void Initialize();
};

}  // namespace engine
