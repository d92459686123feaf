/*
 * Expands a single key list twice, once into the enumerators and once into the name table, so that
 * value, order and spelling cannot drift apart. Code picks a variable by enumerator, and the table
 * turns it into the key text and back. The list macro is undefined near the end, so a further
 * expansion has to stand before that point.
 */
#pragma once
#include <cstddef>
#include <iterator>

#include "engine/core/EnumNames.h"

// The remote keys, listed once: the enumerator, its value (its place in the list) and the key
// text, which is the enumerator's name exactly as the server and the cache spell it.
#define RINGLET_REMOTE_VARIABLES(X)          \
    X(open_ad_on_off)                        \
    X(inter_ad_on_off_user_organic)          \
    X(inter_ad_on_off_user_paid)             \
    X(mrec_ad_on_off)                        \
    X(banner_ad_on_off)                      \
    X(native_ad_on_off)                      \
    X(offline_play_on_off)                   \
    X(inter_ad_capping_time_user_organic)    \
    X(inter_ad_capping_time_user_paid)       \
    X(open_ad_capping_time)                  \
    X(time_pause_to_show_AOA)                \
    X(time_refresh_banner)                   \
    X(OPEN_AD_UNIT_ID)                       \
    X(OPEN_AD_UNIT_ID_IOS)                   \
    X(NATIVE_AD_UNIT_ID)                     \
    X(NATIVE_AD_UNIT_ID_IOS)                 \
    X(MAX_MREC_AD_UNIT_ID)                   \
    X(MREC_AD_UNIT_ID_IOS)                   \
    X(time_auto_close_collap_banner)         \
    X(INTER_IMAGE_AD_UNIT_ID)                \
    X(BANNER_AD_UNIT_ID_COLLAPSIBLE)         \
    X(collapsible_ad_on_off)                 \
    X(time_refresh_native_ads)               \
    X(open_ad_ingame_on_off)                 \
    X(banner_native_on_off)                  \
    X(banner_native_refresh_time)            \
    X(banner_native_size)                    \
    X(banner_native_time_capping)            \
    X(time_auto_close_normal_banner)         \
    X(BANNER_NATIVE_AD_UNIT_ID)              \
    X(level_show_rate)                       \
    X(mrec_banner_on_off_user_organic)       \
    X(mrec_banner_on_off_user_paid)          \
    X(time_refresh_mrec_banner)              \
    X(time_auto_close_mrec_banner)           \
    X(mrec_ad_loading_on_off_user_organic)   \
    X(mrec_ad_loading_on_off_user_paid)      \
    X(inter_ad_loading_on_off_user_organic)  \
    X(inter_ad_loading_on_off_user_paid)

// A variable of the remote configuration, by its key.
enum class EnumRemoteVariable {
// Values come from position alone: open_ad_on_off is 0, level_show_rate is 30 and the last key is
// 38. A key inserted in the middle shifts all those after it; one appended at the end leaves them
// as they are.
#define RINGLET_REMOTE_VARIABLE_ENUMERATOR(key) key,
    RINGLET_REMOTE_VARIABLES(RINGLET_REMOTE_VARIABLE_ENUMERATOR)
#undef RINGLET_REMOTE_VARIABLE_ENUMERATOR
};

// This specialization has to be seen before the first use of the names of this enum, so it stands
// beside the enum.
template <>
struct engine::EnumNames<EnumRemoteVariable> {
// The # operator takes the key as written, so open_ad_on_off yields the pair of its enumerator and
// "open_ad_on_off".
#define RINGLET_REMOTE_VARIABLE_ENTRY(key) {EnumRemoteVariable::key, #key},
    static constexpr engine::EnumName<EnumRemoteVariable> entries[] = {
        RINGLET_REMOTE_VARIABLES(RINGLET_REMOTE_VARIABLE_ENTRY)};
#undef RINGLET_REMOTE_VARIABLE_ENTRY
    // The text given for a value that has no row, such as 39.
    static constexpr const char* unknown = "EnumRemoteVariable?";
};
#undef RINGLET_REMOTE_VARIABLES

// Taken from the table, so it follows the list without a number to maintain.
inline constexpr std::size_t kRemoteVariableCount = std::size(engine::EnumNames<EnumRemoteVariable>::entries);
