// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Every picture file of the game, made in memory, keyed by its path under assets/.
#pragma once
#include <QByteArray>
#include <QString>
#include <map>

class FontSet;

class PictureSet {
public:
    static std::map<QString, QByteArray> make(const FontSet& fonts);
};
