#pragma once

// Object tags the world components test for.
class Tag {
public:
    Tag() = delete;
    static constexpr const char* Player = "Player";
    static constexpr const char* Bot = "Bot";
    static constexpr const char* Fruit = "Fruit";
    static constexpr const char* Metaball_liquid = "Metaball_liquid";
    static constexpr const char* Line = "Line";
};
