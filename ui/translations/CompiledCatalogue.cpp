// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The file, as GNU gettext writes it: a magic number that also tells the byte order, a revision,
// the number of texts N, the offsets of two tables of N (length, offset) pairs, one for the
// originals and one for the translations, and a hash table of the originals; every text is followed
// by a NUL.
#include "translations/CompiledCatalogue.h"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::uint32_t Magic = 0x950412DE;
constexpr std::uint32_t SwappedMagic = 0xDE120495;

class Reader {
public:
    explicit Reader(std::string_view data) : data_(data)
    {
        const std::uint32_t magic = word(0);
        if (magic != Magic && magic != SwappedMagic)
            throw std::runtime_error("not a message catalogue");
        swapped_ = magic == SwappedMagic;
        // Revision 0: the only one msgfmt writes for texts like the game's, without system macros,
        // whose tables would need checks of their own.
        if (word(4) != 0)
            throw std::runtime_error("a message catalogue of an unknown revision");
    }

    // The 32-bit word at `at`, in the file's byte order.
    std::uint32_t word(std::uint64_t at) const
    {
        if (at + 4 > data_.size())
            throw std::runtime_error("a message catalogue cut short");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data_[at + std::uint64_t(swapped_ ? i : 3 - i)]);
        return value;
    }

    // The text whose (length, offset) pair lies at `entry`, without its closing NUL.
    std::string text(std::uint64_t entry) const
    {
        const std::uint64_t length = word(entry), offset = word(entry + 4);
        if (offset + length >= data_.size() || data_[offset + length] != '\0')
            throw std::runtime_error("a message catalogue cut short");
        return std::string(data_.substr(offset, length));
    }

private:
    std::string_view data_;
    bool swapped_ = false;
};

}  // namespace

CompiledCatalogue CompiledCatalogue::parse(std::string_view data)
{
    const Reader reader(data);
    const std::uint64_t count = reader.word(8), originals = reader.word(12), translations = reader.word(16),
                        hashSize = reader.word(20), hashes = reader.word(24);
    if (hashSize == 1 || hashSize == 2 || hashes + 4 * hashSize > data.size())
        throw std::runtime_error("a message catalogue cut short");
    for (std::uint64_t i = 0; i < hashSize; ++i)
        if (reader.word(hashes + 4 * i) > count)
            throw std::runtime_error("a message catalogue whose hash table names no text");
    CompiledCatalogue catalogue;
    for (std::uint64_t i = 0; i < count; ++i)
        catalogue.texts_[reader.text(originals + 8 * i)] = reader.text(translations + 8 * i);
    return catalogue;
}
