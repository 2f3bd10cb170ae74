// The main loop runs on a thread of libpulse's own; every call into libpulse on a context or stream
// is made with the loop locked.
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

std::unique_ptr<PcmStream> PulseConnection::open(const StreamShape& shape)
{
    std::lock_guard guard(mutex_);
    if (loop_ == nullptr) {
        loop_ = pa_.pa_threaded_mainloop_new();
        if (loop_ == nullptr)
            return nullptr;
        if (pa_.pa_threaded_mainloop_start(loop_) < 0) {
            pa_.pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
            return nullptr;
        }
    }
    pa_.pa_threaded_mainloop_lock(loop_);
    std::unique_ptr<PcmStream> stream;
    if (connected())
        stream = PulseStream::connect(pa_, loop_, context_, shape);
    pa_.pa_threaded_mainloop_unlock(loop_);
    return stream;
}

bool PulseConnection::connected()
{
    if (context_ != nullptr && pa_.pa_context_get_state(context_) == PA_CONTEXT_READY)
        return true;
    dropContext();
    pa_proplist* props = pa_.pa_proplist_new();
    pa_.pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, SoundIdentity::ApplicationName);
    pa_.pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, SoundIdentity::IconName);
    context_ = pa_.pa_context_new_with_proplist(pa_.pa_threaded_mainloop_get_api(loop_), SoundIdentity::ApplicationName,
                                                props);
    pa_.pa_proplist_free(props);
    if (context_ == nullptr)
        return false;
    pa_.pa_context_set_state_callback(context_, &PulseConnection::wake, this);
    // Only a server that runs already: the game never starts one of its own.
    if (pa_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        dropContext();
        return false;
    }
    for (;;) {
        const pa_context_state_t state = pa_.pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            break;
        pa_.pa_threaded_mainloop_wait(loop_);
    }
    dropContext();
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

void PulseConnection::wake(pa_context*, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    c->pa_.pa_threaded_mainloop_signal(c->loop_, 0);
}
