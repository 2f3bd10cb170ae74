// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Little-endian fields of the picture files held in memory, read at a place or one after another;
// reading past the end fails with std::runtime_error carrying the caller's message.
#pragma once
#include <QByteArray>
#include <cstdint>
#include <stdexcept>
#include <string>

class ByteFields {
public:
    ByteFields(const QByteArray& data, std::string failure) : data_(data), failure_(std::move(failure)) {}

    // An unsigned field of 1 to 4 bytes at a place; the caller has checked that it lies inside.
    static std::uint32_t at(const QByteArray& data, qsizetype place, int bytes)
    {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | static_cast<std::uint8_t>(data[place + i]);
        return v;
    }

    std::uint32_t next(int bytes) { return at(data_, take(bytes), bytes); }
    int nextSigned8() { return static_cast<std::int8_t>(next(1)); }
    int nextSigned16() { return static_cast<std::int16_t>(next(2)); }
    // The next `count` bytes as they are.
    const std::uint8_t* bytes(qsizetype count)
    {
        return reinterpret_cast<const std::uint8_t*>(data_.constData()) + take(count);
    }
    bool atEnd() const { return place_ == data_.size(); }

private:
    qsizetype take(qsizetype count)
    {
        if (count < 0 || data_.size() - place_ < count)
            throw std::runtime_error(failure_);
        place_ += count;
        return place_ - count;
    }

    const QByteArray& data_;
    std::string failure_;
    qsizetype place_ = 0;
};
