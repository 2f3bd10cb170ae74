// The failure boxes on screen.
#include "FailureBox.h"

#include <QMessageBox>

QString singleByteText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

void showFailureBox(const QString& caption, const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, caption, singleByteText(message), QMessageBox::Ok);
    // A message may quote a file's bytes: "<img src=...>" is shown, not loaded.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
