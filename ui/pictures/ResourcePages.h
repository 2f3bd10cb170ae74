// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Resources built into the program that have been read once and copied out (the clips into the
// sound's memory, the icon's larger sizes into its pixmaps): their pages are given back, so they no
// longer count in the game's resident memory. Their bytes stay as they are; a later read brings them
// back from the program's file.
#pragma once
#include <QString>
#include <cstddef>

class ResourcePages {
public:
    // The files of a resource folder (":/clips"), not those of its subfolders.
    static void release(const QString& folder);
    // The bytes of one resource (QResource::data(), size()).
    static void release(const unsigned char* data, std::size_t size);
};
