// Looks up one entry point in a library opened with dlopen and stores it with its own type.
#pragma once
#include <dlfcn.h>

template <typename F>
bool resolveSymbol(void* handle, const char* name, F& slot)
{
    void* p = dlsym(handle, name);
    slot = reinterpret_cast<F>(p);
    return p != nullptr;
}
