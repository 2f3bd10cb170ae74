// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A shared library opened with dlopen by soname and closed with the object; entry points are looked
// up by name and stored with their own types.
#pragma once
#include <dlfcn.h>

class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}
    ~SharedLibrary()
    {
        if (handle_ != nullptr)
            dlclose(handle_);
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }

    // False when the library is not loaded or lacks the entry point.
    template <typename F> bool resolve(const char* name, F& slot) const
    {
        void* p = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
        slot = reinterpret_cast<F>(p);
        return p != nullptr;
    }

private:
    void* handle_;
};
