// OpenAL Soft, loaded with dlopen by soname when the effects device opens. A library that cannot
// be loaded, or that lacks an entry point Tavlo calls (the one that opens an output among them),
// fails with "libopenal.so.1 is not loaded" (the library's file name).
#pragma once
#include <stdexcept>
#include <string>

#include "OpenAlFunctions.h"
#include "SoundLibraries.h"

class OpenAlLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OpenAlLibrary {
public:
    // Tests pass another file name to see the failure.
    explicit OpenAlLibrary(const std::string& soname = OpenAlLibraryName.Soname);
    ~OpenAlLibrary();
    OpenAlLibrary(const OpenAlLibrary&) = delete;
    OpenAlLibrary& operator=(const OpenAlLibrary&) = delete;

    const OpenAlFunctions& functions() const { return fn_; }

private:
    void* handle_ = nullptr;
    OpenAlFunctions fn_;
};
