// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The entry points of libvorbisfile that the game calls, resolved by VorbisLibrary at run time. The
// library headers are used for their types only: nothing links against the libraries.
#pragma once
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

struct VorbisFunctions {
    decltype(&::ov_open_callbacks) ov_open_callbacks = nullptr;
    decltype(&::ov_info) ov_info = nullptr;
    decltype(&::ov_comment) ov_comment = nullptr;
    decltype(&::ov_pcm_total) ov_pcm_total = nullptr;
    decltype(&::ov_time_total) ov_time_total = nullptr;
    decltype(&::ov_read) ov_read = nullptr;
    decltype(&::ov_pcm_seek) ov_pcm_seek = nullptr;
    decltype(&::ov_clear) ov_clear = nullptr;
};
