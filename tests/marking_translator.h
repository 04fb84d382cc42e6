#ifndef MARKING_TRANSLATOR_H
#define MARKING_TRANSLATOR_H

#include <QTranslator>

// Marks every text that passes through translation with its context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("[%1]%2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

#endif // MARKING_TRANSLATOR_H
