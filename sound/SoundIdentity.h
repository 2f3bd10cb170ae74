// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// How the desktop's sound server and its volume mixer know the game's streams: by the game's title,
// its installed icon (named after the desktop entry) and what kind of sound they carry.
#pragma once

namespace SoundIdentity {
inline constexpr const char* ApplicationName = "Tavlo";
inline constexpr const char* IconName = "org.tavlo.Tavlo";
inline constexpr const char* MediaRole = "game";
}  // namespace SoundIdentity
