// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The Ogg Vorbis libraries, loaded with dlopen at start in the order ogg, vorbis, vorbisfile,
// vorbisenc. All four must load, the encoder's too although the game never encodes; the game
// resolves only the decoder's entry points it calls. The first that cannot be loaded (or lacks one
// of those entry points) fails with its message, e.g. "ogg.dll library could not be loaded." (the
// names the messages use for the four libraries).
#pragma once
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "SharedLibrary.h"
#include "VorbisFunctions.h"

class VorbisLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VorbisLibrary {
public:
    // The sonames of VorbisLibraryNames, in load order.
    static const std::array<std::string, 4> DefaultNames;

    // Tests pass other names to see which message a missing library gives.
    explicit VorbisLibrary(const std::array<std::string, 4>& names = DefaultNames);
    ~VorbisLibrary();
    VorbisLibrary(const VorbisLibrary&) = delete;
    VorbisLibrary& operator=(const VorbisLibrary&) = delete;

    const VorbisFunctions& functions() const { return fn_; }

private:
    // In load order; closed in reverse, as later libraries depend on earlier ones.
    std::array<std::unique_ptr<SharedLibrary>, 4> libraries_;
    VorbisFunctions fn_;
};
