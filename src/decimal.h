#ifndef DECIMAL_H
#define DECIMAL_H

#include <QtGlobal>
#include <QString>

#include <optional>

// An exact decimal number with a fixed count of places, held as a scaled
// whole number: value = scaled() / 10^places(). A whole number is a Decimal
// with no places. Arithmetic that leaves the 64-bit range throws
// std::overflow_error instead of giving a wrong value.
class Decimal
{
public:
    static constexpr int MaxPlaces = 18;

    constexpr Decimal() = default;
    // Throws std::invalid_argument when places is outside 0..MaxPlaces.
    Decimal(qint64 scaled, int places);

    static Decimal whole(qint64 value) { return Decimal(value, 0); }
    // "0.1" is one tenth with one place, "4.10" keeps its two places.
    // Accepts an optional '-', digits, and optionally '.' followed by digits;
    // anything else gives no value.
    static std::optional<Decimal> fromString(QStringView text);

    qint64 scaled() const { return m_scaled; }
    int places() const { return m_places; }

    // Exact power for exponent >= 0; places multiply by the exponent.
    Decimal pow(int exponent) const;

    // Plain positional notation with exactly places() digits after the point.
    QString toString() const;

    friend Decimal operator*(const Decimal &d, qint64 factor);
    friend Decimal operator+(qint64 wholeNumber, const Decimal &d);
    // Sum and difference keep the larger count of places of the operands.
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);

    // Numeric order, whatever the places.
    friend bool operator<(const Decimal &a, const Decimal &b);
    // Equal when the value and the places are the same: 4.1 != 4.10.
    friend bool operator==(const Decimal &a, const Decimal &b)
    {
        return a.m_scaled == b.m_scaled && a.m_places == b.m_places;
    }
    friend bool operator!=(const Decimal &a, const Decimal &b) { return !(a == b); }

private:
    Decimal rescaled(int places) const;

    qint64 m_scaled = 0;
    int m_places = 0;
};

// 10 to the power exponent, for exponents 0 to 18.
qint64 powerOfTen(int exponent);

#endif // DECIMAL_H
