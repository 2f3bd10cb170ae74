// The entry points of OpenAL Soft that Tavlo calls, resolved by OpenAlLibrary at run time. The
// OpenAL headers are used for their types only: nothing links against the library.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

struct OpenAlFunctions {
    // Devices and contexts
    LPALCOPENDEVICE alcOpenDevice = nullptr;
    LPALCCLOSEDEVICE alcCloseDevice = nullptr;
    LPALCCREATECONTEXT alcCreateContext = nullptr;
    LPALCDESTROYCONTEXT alcDestroyContext = nullptr;
    LPALCMAKECONTEXTCURRENT alcMakeContextCurrent = nullptr;
    PFNALCSETTHREADCONTEXTPROC alcSetThreadContext = nullptr;
    LPALCGETCONTEXTSDEVICE alcGetContextsDevice = nullptr;
    LPALCGETSTRING alcGetString = nullptr;
    LPALCGETPROCADDRESS alcGetProcAddress = nullptr;
    LPALCLOOPBACKOPENDEVICESOFT alcLoopbackOpenDeviceSOFT = nullptr;
    LPALCRENDERSAMPLESSOFT alcRenderSamplesSOFT = nullptr;

    // State and extensions
    LPALGETERROR alGetError = nullptr;
    LPALISEXTENSIONPRESENT alIsExtensionPresent = nullptr;
    LPALGETPROCADDRESS alGetProcAddress = nullptr;

    // Sources
    LPALGENSOURCES alGenSources = nullptr;
    LPALDELETESOURCES alDeleteSources = nullptr;
    LPALSOURCEI alSourcei = nullptr;
    LPALSOURCEF alSourcef = nullptr;
    LPALGETSOURCEI alGetSourcei = nullptr;
    LPALSOURCEPLAY alSourcePlay = nullptr;
    LPALSOURCESTOP alSourceStop = nullptr;
    LPALSOURCEREWIND alSourceRewind = nullptr;
    LPALSOURCEQUEUEBUFFERS alSourceQueueBuffers = nullptr;
    LPALSOURCEUNQUEUEBUFFERS alSourceUnqueueBuffers = nullptr;

    // Buffers
    LPALGENBUFFERS alGenBuffers = nullptr;
    LPALDELETEBUFFERS alDeleteBuffers = nullptr;
    LPALBUFFERDATA alBufferData = nullptr;
};
