#pragma once
#include <string>

// The app's page in the store: the store page address of the settings ("storeUrl") with the
// app's package identifier as the value of "id". The rating screens open it when the store's
// in-app review cannot run.
class StorePage {
public:
    // The address, or empty (with a warning) when the address or the identifier is not set.
    static std::string Address();
    // Opens the address; nothing is opened when there is none.
    static void Open();
};
