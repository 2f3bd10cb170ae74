/*
 * Makes a fresh temporary folder holding data/ the working folder while the object lives, writes
 * the score file there, and restores the previous working folder on destruction.
 */
#include "ScratchRunFolder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

ScratchRunFolder::ScratchRunFolder(const QByteArray& score) : previous_(QDir::currentPath())
{
    if (!scratch_.isValid() || !QDir(scratch_.path()).mkdir(QStringLiteral("data")))
        throw std::runtime_error("no scratch folder");
    // Must come before writeScoreFile, whose relative path resolves against the current folder.
    QDir::setCurrent(scratch_.path());
    writeScoreFile(score);
}

ScratchRunFolder::~ScratchRunFolder()
{
    QDir::setCurrent(previous_);
}

void ScratchRunFolder::writeScoreFile(const QByteArray& bytes)
{
    QFile file(QStringLiteral("data/data.iso"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the score file");
}
