#ifndef STDOUT_CAPTURE_H
#define STDOUT_CAPTURE_H

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Sends standard output to a temporary file while alive; text() reads what
// was written so far, traceLines() only the worksheet's trace lines (the
// test framework writes its own messages to standard output too).
class StdoutCapture
{
public:
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }

    QString text()
    {
        std::fflush(stdout);
        QFile written(m_file.fileName());
        written.open(QIODevice::ReadOnly);
        return QString::fromUtf8(written.readAll());
    }

    QStringList traceLines()
    {
        static const QRegularExpression trace(QStringLiteral("^\\d+ \\[.*\\]$"));
        return text().split(u'\n').filter(trace);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

#endif // STDOUT_CAPTURE_H
