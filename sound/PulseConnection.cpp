// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The main loop runs on a thread of libpulse's own; every call into libpulse on a context or stream
// is made with the loop locked. A wait for the server releases that lock, and nothing else is held
// while it waits, so a hung server keeps waiting only those who asked it for something.
#include "PulseConnection.h"

#include "SoundIdentity.h"

PulseConnection::PulseConnection(const PulseFunctions& pa) : pa_(pa) {}

PulseConnection::~PulseConnection()
{
    if (loop_ == nullptr)
        return;
    pa_.pa_threaded_mainloop_lock(loop_);
    dropContext();
    pa_.pa_threaded_mainloop_unlock(loop_);
    pa_.pa_threaded_mainloop_stop(loop_);
    pa_.pa_threaded_mainloop_free(loop_);
}

pa_threaded_mainloop* PulseConnection::loop()
{
    std::lock_guard guard(mutex_);
    if (loop_ == nullptr) {
        loop_ = pa_.pa_threaded_mainloop_new();
        if (loop_ != nullptr && pa_.pa_threaded_mainloop_start(loop_) < 0) {
            pa_.pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
        }
    }
    return loop_;
}

PulseConnection::Opened PulseConnection::open(const StreamShape& shape, const std::atomic<bool>& halt)
{
    Opened opened;
    pa_threaded_mainloop* const l = loop();
    if (l == nullptr) {
        opened.noServer = true;
        return opened;
    }
    pa_.pa_threaded_mainloop_lock(l);
    if (connected(halt, opened.noServer))
        opened.stream = PulseStream::connect(pa_, l, context_, shape, halt);
    pa_.pa_threaded_mainloop_unlock(l);
    return opened;
}

void PulseConnection::wake()
{
    std::lock_guard guard(mutex_);
    if (loop_ == nullptr)
        return;
    pa_.pa_threaded_mainloop_lock(loop_);
    pa_.pa_threaded_mainloop_signal(loop_, 0);
    pa_.pa_threaded_mainloop_unlock(loop_);
}

bool PulseConnection::connected(const std::atomic<bool>& halt, bool& noServer)
{
    // A context another caller is still connecting is waited for, not made again.
    if (context_ == nullptr || !PA_CONTEXT_IS_GOOD(pa_.pa_context_get_state(context_))) {
        dropContext();
        pa_proplist* props = pa_.pa_proplist_new();
        pa_.pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, SoundIdentity::ApplicationName);
        pa_.pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, SoundIdentity::IconName);
        context_ = pa_.pa_context_new_with_proplist(pa_.pa_threaded_mainloop_get_api(loop_),
                                                    SoundIdentity::ApplicationName, props);
        pa_.pa_proplist_free(props);
        if (context_ == nullptr)
            return false;
        pa_.pa_context_set_state_callback(context_, &PulseConnection::contextChanged, this);
        // Only a server that runs already: the game never starts one of its own.
        if (pa_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            dropContext();
            noServer = true;
            return false;
        }
    }
    // While this waits another caller may find the context failed and make a new one.
    while (context_ != nullptr) {
        const pa_context_state_t state = pa_.pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            noServer = pa_.pa_context_errno(context_) == PA_ERR_CONNECTIONREFUSED;
            return false;
        }
        if (halt)
            return false;
        pa_.pa_threaded_mainloop_wait(loop_);
    }
    return false;
}

void PulseConnection::dropContext()
{
    if (context_ == nullptr)
        return;
    pa_.pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_.pa_context_disconnect(context_);
    pa_.pa_context_unref(context_);
    context_ = nullptr;
}

void PulseConnection::contextChanged(pa_context*, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    c->pa_.pa_threaded_mainloop_signal(c->loop_, 0);
}
