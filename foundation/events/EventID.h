#pragma once

// The events the dispatcher passes, by identifier.
enum class EventID { None = 0, ChangeAvatar = 1, ChangeAvatarFrame = 2, ChangePlayerName = 3 };
