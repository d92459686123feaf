#include "engine/sdk/ReviewTypes.h"

namespace engine {

const char* NameOf(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ErrorUnknown: return "ErrorUnknown";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    return "?";
}

}  // namespace engine
