#ifndef DECIMAL_TESTING_H
#define DECIMAL_TESTING_H

#include "decimal.h"

#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(Decimal)

// Lets QCOMPARE print a Decimal as its text, places included.
inline char *toString(const Decimal &d)
{
    return QTest::toString(d.toString() + QStringLiteral(" (%1 places)").arg(d.places()));
}

inline Decimal dec(const char *text)
{
    const auto d = Decimal::fromString(QString::fromUtf8(text));
    if (!d)
        qFatal("bad decimal in test data: %s", text);
    return *d;
}

#endif // DECIMAL_TESTING_H
