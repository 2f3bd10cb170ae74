// A resource built into the program that has been copied out and is not read again: its pages are
// given back, so they no longer count in the game's resident memory. Its bytes stay as they are;
// a later read brings them back from the program's file.
#pragma once
#include <cstddef>

class ResourcePages {
public:
    // The bytes of a resource (QResource::data(), size()).
    static void release(const unsigned char* data, std::size_t size);
};
