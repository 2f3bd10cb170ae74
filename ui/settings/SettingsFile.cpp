// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The player's settings file.
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "failures/LogCategories.h"

namespace {

// Far above what the file ever holds: a larger file is not a settings file.
constexpr qint64 MaxBytes = 4096;

// Each setting's name in the file, written once.
struct Named {
    // The name as it appears before the '=' in each line; load() compares it byte for byte after
    // trimming.
    const char* name;
    // A member pointer, so load() and save() reach each field through the same table without
    // naming it.
    bool Settings::*setting;
};
// save() writes the lines in this order; load() matches by name, so the lines may come in any
// order.
constexpr Named Names[] = {{"music", &Settings::music}, {"effects", &Settings::effects}, {"marks", &Settings::marks}};

// A value not understood means the default, whatever an earlier line said.
bool switchValue(const QByteArray& value, bool byDefault)
{
    // Exact and case-sensitive after trimming: "On" or "1" gives the default.
    if (value == "on")
        return true;
    if (value == "off")
        return false;
    return byDefault;
}

QByteArray switchText(bool on)
{
    return on ? "on" : "off";
}

}  // namespace

QString SettingsFile::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavlo/settings");
}

Settings SettingsFile::load() const
{
    // Read only as a fallback for values that are not understood; `settings` starts as the same
    // defaults.
    const Settings defaults;
    Settings settings;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(logSettings) << "no settings read from" << path_ << ":" << file.errorString();
        return settings;
    }
    // One byte over the limit tells the two cases apart: 4096 bytes read is a whole file, while
    // 4097 means a larger one.
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes) {
        qCDebug(logSettings) << path_ << "is larger than" << MaxBytes << "bytes: not read";
        return settings;
    }
    for (const QByteArray& rawLine : bytes.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        // The split is at the first '=', so "music=on=x" gives the value "on=x", which falls back
        // to the default.
        const QByteArray name = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        for (const Named& known : Names)
            if (name == known.name)
                settings.*known.setting = switchValue(value, defaults.*known.setting);
    }
    qCDebug(logSettings) << "read" << path_ << ": music" << settings.music << "effects" << settings.effects << "marks"
                         << settings.marks;
    return settings;
}

bool SettingsFile::save(const Settings& settings) const
{
    const QString folder = QFileInfo(path_).absolutePath();
    // mkpath succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        qCDebug(logSettings) << "cannot make" << folder;
        return false;
    }
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("# Tavlo's settings: on or off\n");
        for (const Named& known : Names)
            file.write(QByteArray(known.name) + '=' + switchText(settings.*known.setting) + '\n');
        if (file.commit()) {
            qCDebug(logSettings) << "wrote" << path_;
            return true;
        }
    }
    // Reached when either open() or commit() fails; errorString() reports whichever step failed.
    qCDebug(logSettings) << "cannot write" << path_ << ":" << file.errorString();
    return false;
}
