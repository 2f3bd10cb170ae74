// Loads OpenAL Soft by soname and resolves the entry points Tavlo calls.
#include "OpenAlLibrary.h"

#include <dlfcn.h>

#include "ResolveSymbol.h"

OpenAlLibrary::OpenAlLibrary(const std::string& soname)
{
    // Never unloaded: OpenAL keeps thread-local state with destructors and threads of its own, which
    // must not outlive its code. Loading it again only counts a reference.
    handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    void* h = handle_;
    const bool ok =
        h != nullptr &&
        // the function that opens an output first: without it nothing else matters
        resolveSymbol(h, "alcOpenDevice", fn_.alcOpenDevice) &&
        resolveSymbol(h, "alcCloseDevice", fn_.alcCloseDevice) &&
        resolveSymbol(h, "alcCreateContext", fn_.alcCreateContext) &&
        resolveSymbol(h, "alcDestroyContext", fn_.alcDestroyContext) &&
        resolveSymbol(h, "alcMakeContextCurrent", fn_.alcMakeContextCurrent) &&
        resolveSymbol(h, "alcSetThreadContext", fn_.alcSetThreadContext) &&
        resolveSymbol(h, "alcGetContextsDevice", fn_.alcGetContextsDevice) &&
        resolveSymbol(h, "alcGetString", fn_.alcGetString) &&
        resolveSymbol(h, "alcGetProcAddress", fn_.alcGetProcAddress) &&
        resolveSymbol(h, "alcLoopbackOpenDeviceSOFT", fn_.alcLoopbackOpenDeviceSOFT) &&
        resolveSymbol(h, "alcRenderSamplesSOFT", fn_.alcRenderSamplesSOFT) &&
        resolveSymbol(h, "alGetError", fn_.alGetError) &&
        resolveSymbol(h, "alIsExtensionPresent", fn_.alIsExtensionPresent) &&
        resolveSymbol(h, "alGetProcAddress", fn_.alGetProcAddress) &&
        resolveSymbol(h, "alGenSources", fn_.alGenSources) &&
        resolveSymbol(h, "alDeleteSources", fn_.alDeleteSources) &&
        resolveSymbol(h, "alSourcei", fn_.alSourcei) &&
        resolveSymbol(h, "alSourcef", fn_.alSourcef) &&
        resolveSymbol(h, "alGetSourcei", fn_.alGetSourcei) &&
        resolveSymbol(h, "alSourcePlay", fn_.alSourcePlay) &&
        resolveSymbol(h, "alSourceStop", fn_.alSourceStop) &&
        resolveSymbol(h, "alSourceRewind", fn_.alSourceRewind) &&
        resolveSymbol(h, "alSourceQueueBuffers", fn_.alSourceQueueBuffers) &&
        resolveSymbol(h, "alSourceUnqueueBuffers", fn_.alSourceUnqueueBuffers) &&
        resolveSymbol(h, "alGenBuffers", fn_.alGenBuffers) &&
        resolveSymbol(h, "alDeleteBuffers", fn_.alDeleteBuffers) &&
        resolveSymbol(h, "alBufferData", fn_.alBufferData);
    if (!ok) {
        if (handle_ != nullptr) dlclose(handle_);
        throw OpenAlLibraryError(soname + " is not loaded");
    }
}

OpenAlLibrary::~OpenAlLibrary() { dlclose(handle_); }
