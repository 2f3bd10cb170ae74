// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The entry points of libpulse that the sound output calls, resolved at run time; the library's
// headers are used for their types only.
#pragma once
#include <pulse/pulseaudio.h>
#include <pulse/thread-mainloop.h>

#include "SharedLibrary.h"

// Each member is a pointer typed by decltype of the function libpulse's header declares, so every
// call through it is checked against that declaration while the address itself comes from the
// library at run time; each stays null until resolve() sets it.
struct PulseFunctions {
    // The threaded main loop runs on its own thread; its lock, unlock, wait and signal are how the
    // connection and its streams keep their calls apart and wake a waiting caller from the loop's
    // callbacks.
    decltype(&::pa_threaded_mainloop_new) pa_threaded_mainloop_new = nullptr;
    decltype(&::pa_threaded_mainloop_free) pa_threaded_mainloop_free = nullptr;
    decltype(&::pa_threaded_mainloop_start) pa_threaded_mainloop_start = nullptr;
    decltype(&::pa_threaded_mainloop_stop) pa_threaded_mainloop_stop = nullptr;
    decltype(&::pa_threaded_mainloop_lock) pa_threaded_mainloop_lock = nullptr;
    decltype(&::pa_threaded_mainloop_unlock) pa_threaded_mainloop_unlock = nullptr;
    decltype(&::pa_threaded_mainloop_wait) pa_threaded_mainloop_wait = nullptr;
    decltype(&::pa_threaded_mainloop_signal) pa_threaded_mainloop_signal = nullptr;
    decltype(&::pa_threaded_mainloop_get_api) pa_threaded_mainloop_get_api = nullptr;
    // Property lists carry the application's name, icon and the stream's media role; each is freed
    // right after the context or stream it was built for is made.
    decltype(&::pa_proplist_new) pa_proplist_new = nullptr;
    decltype(&::pa_proplist_sets) pa_proplist_sets = nullptr;
    decltype(&::pa_proplist_free) pa_proplist_free = nullptr;
    decltype(&::pa_context_new_with_proplist) pa_context_new_with_proplist = nullptr;
    decltype(&::pa_context_set_state_callback) pa_context_set_state_callback = nullptr;
    decltype(&::pa_context_connect) pa_context_connect = nullptr;
    decltype(&::pa_context_get_state) pa_context_get_state = nullptr;
    decltype(&::pa_context_errno) pa_context_errno = nullptr;
    decltype(&::pa_context_disconnect) pa_context_disconnect = nullptr;
    decltype(&::pa_context_unref) pa_context_unref = nullptr;
    // Stream entry points: a write with a negative offset or a seek from the read index is how a
    // rewrite or restart replaces queued samples, and the timing info gives the read and write
    // indexes a read position is taken from.
    decltype(&::pa_stream_new_with_proplist) pa_stream_new_with_proplist = nullptr;
    decltype(&::pa_stream_set_state_callback) pa_stream_set_state_callback = nullptr;
    decltype(&::pa_stream_set_write_callback) pa_stream_set_write_callback = nullptr;
    decltype(&::pa_stream_connect_playback) pa_stream_connect_playback = nullptr;
    decltype(&::pa_stream_get_state) pa_stream_get_state = nullptr;
    decltype(&::pa_stream_writable_size) pa_stream_writable_size = nullptr;
    decltype(&::pa_stream_write) pa_stream_write = nullptr;
    decltype(&::pa_stream_drain) pa_stream_drain = nullptr;
    decltype(&::pa_stream_update_timing_info) pa_stream_update_timing_info = nullptr;
    decltype(&::pa_stream_get_timing_info) pa_stream_get_timing_info = nullptr;
    decltype(&::pa_stream_disconnect) pa_stream_disconnect = nullptr;
    decltype(&::pa_stream_unref) pa_stream_unref = nullptr;
    // Drain and timing updates return an operation: the caller waits while it runs, cancels one
    // still running when it gives up, and unrefs it either way.
    decltype(&::pa_operation_get_state) pa_operation_get_state = nullptr;
    decltype(&::pa_operation_unref) pa_operation_unref = nullptr;
    decltype(&::pa_operation_cancel) pa_operation_cancel = nullptr;

    // True when every entry point is found.
    bool resolve(const SharedLibrary& l)
    {
// The member's own name, stringized, is the symbol looked up; the member is assigned even when the
// lookup fails, then to null.
#define TAVLO_RESOLVE(name) l.resolve(#name, name)
        // The && chain stops at the first entry point not found and returns false, so the members
        // after it are not looked up; the sound output then counts libpulse as not loaded.
        return TAVLO_RESOLVE(pa_threaded_mainloop_new) && TAVLO_RESOLVE(pa_threaded_mainloop_free) &&
               TAVLO_RESOLVE(pa_threaded_mainloop_start) && TAVLO_RESOLVE(pa_threaded_mainloop_stop) &&
               TAVLO_RESOLVE(pa_threaded_mainloop_lock) && TAVLO_RESOLVE(pa_threaded_mainloop_unlock) &&
               TAVLO_RESOLVE(pa_threaded_mainloop_wait) && TAVLO_RESOLVE(pa_threaded_mainloop_signal) &&
               TAVLO_RESOLVE(pa_threaded_mainloop_get_api) && TAVLO_RESOLVE(pa_proplist_new) &&
               TAVLO_RESOLVE(pa_proplist_sets) && TAVLO_RESOLVE(pa_proplist_free) &&
               TAVLO_RESOLVE(pa_context_new_with_proplist) && TAVLO_RESOLVE(pa_context_set_state_callback) &&
               TAVLO_RESOLVE(pa_context_connect) && TAVLO_RESOLVE(pa_context_get_state) &&
               TAVLO_RESOLVE(pa_context_errno) && TAVLO_RESOLVE(pa_context_disconnect) &&
               TAVLO_RESOLVE(pa_context_unref) && TAVLO_RESOLVE(pa_stream_new_with_proplist) &&
               TAVLO_RESOLVE(pa_stream_set_state_callback) && TAVLO_RESOLVE(pa_stream_set_write_callback) &&
               TAVLO_RESOLVE(pa_stream_connect_playback) && TAVLO_RESOLVE(pa_stream_get_state) &&
               TAVLO_RESOLVE(pa_stream_writable_size) && TAVLO_RESOLVE(pa_stream_write) &&
               TAVLO_RESOLVE(pa_stream_drain) && TAVLO_RESOLVE(pa_stream_update_timing_info) &&
               TAVLO_RESOLVE(pa_stream_get_timing_info) && TAVLO_RESOLVE(pa_stream_disconnect) &&
               TAVLO_RESOLVE(pa_stream_unref) && TAVLO_RESOLVE(pa_operation_get_state) &&
               TAVLO_RESOLVE(pa_operation_unref) && TAVLO_RESOLVE(pa_operation_cancel);
#undef TAVLO_RESOLVE
    }
};
