#include "engine/sdk/ReviewTypes.h"

namespace engine {

const char* NameOf(ReviewFailure code) {
    switch (code) {
        case ReviewFailure::NoError: return "NoError";
        case ReviewFailure::ErrorUnknown: return "ErrorUnknown";
        case ReviewFailure::StoreNotFound: return "StoreNotFound";
        case ReviewFailure::InvalidRequest: return "InvalidRequest";
        case ReviewFailure::InternalError: return "InternalError";
    }
    // Reached only by a value that matches no enumerator, such as one made by a cast.
    return "?";
}

}  // namespace engine
