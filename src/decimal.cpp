/*
 * Implements the exact decimal type: each value is a scaled 64-bit integer with a place count, and
 * all arithmetic works on those integers. Multiplication, addition, subtraction and place counts
 * go through helpers that detect overflow and throw std::overflow_error instead of returning a
 * wrapped result. Sum and difference first bring both operands to the larger place count through
 * rescaled. Comparison splits each value into a whole part and a fraction, so it needs no
 * rescaling. Parsing reports bad or too-long input as an empty optional rather than throwing.
 */
#include "decimal.h"

#include <QtNumeric>

#include <stdexcept>

namespace {

qint64 checkedMul(qint64 a, qint64 b)
{
    qint64 result;
    if (qMulOverflow(a, b, &result))
        throw std::overflow_error("decimal number out of range");
    return result;
}

qint64 checkedAdd(qint64 a, qint64 b)
{
    qint64 result;
    if (qAddOverflow(a, b, &result))
        throw std::overflow_error("decimal number out of range");
    return result;
}

qint64 checkedSub(qint64 a, qint64 b)
{
    qint64 result;
    if (qSubOverflow(a, b, &result))
        throw std::overflow_error("decimal number out of range");
    return result;
}

int checkedPlaces(int places)
{
    if (places < 0 || places > Decimal::MaxPlaces)
        throw std::overflow_error("too many decimal places");
    return places;
}

} // namespace

// Multiplies by ten exponent times starting from 1, so 3 gives 1000 and an exponent of 0 or less
// gives 1.
qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

Decimal::Decimal(qint64 scaled, int places)
    : m_scaled(scaled), m_places(places)
{
    if (places < 0 || places > MaxPlaces)
        throw std::invalid_argument("decimal places out of range");
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    qsizetype pos = 0;
    const bool negative = text.startsWith(u'-');
    if (negative)
        ++pos;

    // Digits are accumulated with the sign already applied, so the most negative 64-bit value
    // parses without overflowing; "-4.10" gives scaled -410 with two places.
    qint64 scaled = 0;
    int places = 0;
    int wholeDigits = 0;
    bool inFraction = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        // A point is taken only once and only after a whole digit, so ".5" and "1.2.3" fall
        // through to the digit check and give no value.
        if (c == u'.' && !inFraction && wholeDigits > 0) {
            inFraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (qMulOverflow(scaled, qint64(10), &scaled)
            || qAddOverflow(scaled, qint64(negative ? -digit : digit), &scaled))
            return std::nullopt;
        if (inFraction) {
            if (++places > MaxPlaces)
                return std::nullopt;
        } else {
            ++wholeDigits;
        }
    }
    // Rejects a bare "-" and a trailing point as in "5.".
    if (wholeDigits == 0 || (inFraction && places == 0))
        return std::nullopt;
    return Decimal(scaled, places);
}

Decimal Decimal::pow(int exponent) const
{
    if (exponent < 0)
        throw std::invalid_argument("negative exponent");
    // Places multiply by the exponent: 0.1 to the third has three places and scaled 1, that is
    // 0.001.
    const int places = checkedPlaces(m_places * exponent);
    qint64 scaled = 1;
    for (int i = 0; i < exponent; ++i)
        scaled = checkedMul(scaled, m_scaled);
    return Decimal(scaled, places);
}

QString Decimal::toString() const
{
    // Work on the magnitude as unsigned so that the most negative value has one.
    const quint64 magnitude = m_scaled < 0 ? 0 - quint64(m_scaled) : quint64(m_scaled);
    QString digits = QString::number(magnitude);
    // Pads with zeros so that at least one digit precedes the point: scaled 5 with three places
    // becomes "0005", then "0.005".
    if (digits.size() <= m_places)
        digits.prepend(QString(m_places + 1 - digits.size(), u'0'));
    if (m_places > 0)
        digits.insert(digits.size() - m_places, u'.');
    if (m_scaled < 0)
        digits.prepend(u'-');
    return digits;
}

Decimal Decimal::rescaled(int places) const
{
    // Multiplies by 10 to the difference in places, so 4.1 brought to two places is scaled 41 × 10
    // = 410.
    return Decimal(checkedMul(m_scaled, powerOfTen(places - m_places)), places);
}

Decimal operator*(const Decimal &d, qint64 factor)
{
    return Decimal(checkedMul(d.m_scaled, factor), d.m_places);
}

Decimal operator+(qint64 wholeNumber, const Decimal &d)
{
    return Decimal::whole(wholeNumber) + d;
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    // For 1.5 + 0.25, both operands become two places, 150 + 25, giving 1.75 with two places.
    const int places = qMax(a.m_places, b.m_places);
    return Decimal(checkedAdd(a.rescaled(places).m_scaled, b.rescaled(places).m_scaled), places);
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    const int places = qMax(a.m_places, b.m_places);
    return Decimal(checkedSub(a.rescaled(places).m_scaled, b.rescaled(places).m_scaled), places);
}

bool operator<(const Decimal &a, const Decimal &b)
{
    // Compare whole parts, then fractions brought to MaxPlaces; neither step
    // can overflow, whatever the places of the two numbers.
    const qint64 unitA = powerOfTen(a.m_places);
    const qint64 unitB = powerOfTen(b.m_places);
    const qint64 wholeA = a.m_scaled / unitA;
    const qint64 wholeB = b.m_scaled / unitB;
    if (wholeA != wholeB)
        return wholeA < wholeB;
    // Remainders keep the sign of scaled, so between negatives with equal whole parts the more
    // negative fraction orders first: -1.5 < -1.2.
    const qint64 fractionA = (a.m_scaled % unitA) * powerOfTen(Decimal::MaxPlaces - a.m_places);
    const qint64 fractionB = (b.m_scaled % unitB) * powerOfTen(Decimal::MaxPlaces - b.m_places);
    return fractionA < fractionB;
}
