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

void readSwitch(const QByteArray& value, bool& setting)
{
    if (value == "on")
        setting = true;
    else if (value == "off")
        setting = false;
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

SoundSettings SettingsFile::load() const
{
    SoundSettings settings;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(logSettings) << "no settings read from" << path_ << ":" << file.errorString();
        return settings;
    }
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
        const QByteArray name = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (name == "music")
            readSwitch(value, settings.music);
        else if (name == "effects")
            readSwitch(value, settings.effects);
    }
    qCDebug(logSettings) << "read" << path_ << ": music" << settings.music << "effects" << settings.effects;
    return settings;
}

bool SettingsFile::save(const SoundSettings& settings) const
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCDebug(logSettings) << "cannot make" << folder;
        return false;
    }
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("# Tavlo's settings: on or off\n");
        file.write("music=" + switchText(settings.music) + "\n");
        file.write("effects=" + switchText(settings.effects) + "\n");
        if (file.commit()) {
            qCDebug(logSettings) << "wrote" << path_;
            return true;
        }
    }
    qCDebug(logSettings) << "cannot write" << path_ << ":" << file.errorString();
    return false;
}
