// A run folder of its own for a test: a scratch folder holding data/, made the working folder
// while the object lives.
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ScratchRunFolder {
public:
    // Starts with a score file holding `score`.
    explicit ScratchRunFolder(const QByteArray& score = "60\r\n");
    ~ScratchRunFolder();
    ScratchRunFolder(const ScratchRunFolder&) = delete;
    ScratchRunFolder& operator=(const ScratchRunFolder&) = delete;

    static void writeScoreFile(const QByteArray& bytes);
    QString path() const { return scratch_.path(); }

private:
    QTemporaryDir scratch_;
    QString previous_;
};
