// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The entry points of libasound that the sound output calls, resolved at run time; the library's
// headers are used for their types only.
#pragma once
#include <alsa/asoundlib.h>

#include "SharedLibrary.h"

struct AlsaFunctions {
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler = nullptr;
    decltype(&::snd_pcm_open) snd_pcm_open = nullptr;
    decltype(&::snd_pcm_set_params) snd_pcm_set_params = nullptr;
    decltype(&::snd_pcm_writei) snd_pcm_writei = nullptr;
    decltype(&::snd_pcm_recover) snd_pcm_recover = nullptr;
    decltype(&::snd_pcm_nonblock) snd_pcm_nonblock = nullptr;
    decltype(&::snd_pcm_poll_descriptors_count) snd_pcm_poll_descriptors_count = nullptr;
    decltype(&::snd_pcm_poll_descriptors) snd_pcm_poll_descriptors = nullptr;
    decltype(&::snd_pcm_poll_descriptors_revents) snd_pcm_poll_descriptors_revents = nullptr;
    decltype(&::snd_pcm_drain) snd_pcm_drain = nullptr;
    decltype(&::snd_pcm_drop) snd_pcm_drop = nullptr;
    decltype(&::snd_pcm_close) snd_pcm_close = nullptr;

    // True when every entry point is found.
    bool resolve(const SharedLibrary& l)
    {
#define TAVLO_RESOLVE(name) l.resolve(#name, name)
        return TAVLO_RESOLVE(snd_lib_error_set_handler) && TAVLO_RESOLVE(snd_pcm_open) &&
               TAVLO_RESOLVE(snd_pcm_set_params) && TAVLO_RESOLVE(snd_pcm_writei) && TAVLO_RESOLVE(snd_pcm_recover) &&
               TAVLO_RESOLVE(snd_pcm_nonblock) && TAVLO_RESOLVE(snd_pcm_poll_descriptors_count) &&
               TAVLO_RESOLVE(snd_pcm_poll_descriptors) && TAVLO_RESOLVE(snd_pcm_poll_descriptors_revents) &&
               TAVLO_RESOLVE(snd_pcm_drain) && TAVLO_RESOLVE(snd_pcm_drop) && TAVLO_RESOLVE(snd_pcm_close);
#undef TAVLO_RESOLVE
    }
};
