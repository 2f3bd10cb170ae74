// Resources built into the program that have been copied out (the pictures into the window's
// images, the clips into the sound's memory): their pages are given back, so they no longer count
// in the game's resident memory. Their bytes stay as they are; a later read brings them back from
// the program's file.
#pragma once
#include <QString>
#include <cstddef>

class ResourcePages {
public:
    // Every file of a resource folder (":/pictures"), its subfolders too.
    static void release(const QString& folder);
    // The bytes of one resource (QResource::data(), size()).
    static void release(const unsigned char* data, std::size_t size);
};
