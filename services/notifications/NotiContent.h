#pragma once
#include <string>

#include "engine/object/Serial.h"

// One reminder's wording: the notification's title and its body.
struct NotiContent {
    std::string Tittle;
    std::string Des;

    static void DeclareFields(engine::RecordBuilder<NotiContent>& r) {
        r.Field("Tittle", &NotiContent::Tittle).Field("Des", &NotiContent::Des);
    }
};
