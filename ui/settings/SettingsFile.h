// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The player's settings kept between runs: a small text file of "name=value" lines in the
// desktop's folder for settings. A missing or damaged file means every sound on and the marks off.
#pragma once
#include <QString>
#include <utility>

#include "settings/Settings.h"

class SettingsFile {
public:
    explicit SettingsFile(QString path) : path_(std::move(path)) {}

    // ${XDG_CONFIG_HOME:-~/.config}/tavlo/settings
    static QString standardPath();

    const QString& path() const { return path_; }
    // A setting that is missing or not understood keeps its default; nothing here fails.
    Settings load() const;
    // Replaces the file whole, so a reader never sees half of it; false when it cannot be written.
    bool save(const Settings& settings) const;

private:
    QString path_;
};
