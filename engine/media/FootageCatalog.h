#pragma once
#include <string>

namespace engine {

// What the footage server holds at one address.
struct Footage {
    double duration = 10;
    // Frames that pass with the player still preparing before it can show the first frame.
    int framesBeforePlaying = 2;
    // Not empty: preparing ends in an error with this message instead of playing.
    std::string failMessage;
    // Preparing never ends (a stalled stream): the player never reports playing.
    bool neverPlays = false;
    float frameRate = 30;
    int width = 720;
    int height = 1280;
};

// Answers for a streamed address, in place of the footage server. Tests list the clips they
// use; an address nobody listed is an error by default, so a wrong name shows up. The host
// program switches unknown addresses to playing the default footage.
class FootageCatalog {
public:
    enum class UnknownAddresses { Error, PlayDefault };

    static void Add(const std::string& url, const Footage& footage);
    static void Remove(const std::string& url);
    static void Clear();
    static const Footage* Find(const std::string& url);

    static void SetUnknownAddresses(UnknownAddresses mode);
    static UnknownAddresses GetUnknownAddresses();
    static void SetDefaultFootage(const Footage& footage);
    static const Footage& DefaultFootage();

    struct Answer {
        bool ok = false;
        Footage footage;
        std::string error;
    };
    // What streaming `url` gives: only https addresses stream; the catalogue or the default
    // footage decides the rest.
    static Answer Resolve(const std::string& url);
};

}  // namespace engine
