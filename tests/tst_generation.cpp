/*
 * Tests NewDialog's random operand helpers and its generate_maths, reading back the problems it
 * leaves in the settings record. The generate helper writes counts, lengths and decimal share
 * straight into Settings the way a confirmed dialog would, clears the old problems, then
 * generates. parse turns each question back into an operation and two Decimals, so every answer
 * can be recomputed with Decimal arithmetic. Random behaviour is checked either by exhaustive
 * coverage over many draws or by withinBinomialBounds, with expected counts worked from each
 * draw's probability.
 */
#include "decimal_testing.h"
#include "newdialog.h"

#include <QSet>
#include <QTest>

#include <cmath>

namespace {

// Statistical checks allow six standard deviations: a correct program fails
// one of them about once in five hundred million runs.
bool withinBinomialBounds(int hits, int trials, double probability)
{
    // With 90000 draws at 1/9: expected 10000, deviation √(90000 × 1/9 × 8/9) ≈ 94.3, so counts
    // within about ±566 pass.
    const double expected = trials * probability;
    const double deviation = std::sqrt(trials * probability * (1.0 - probability));
    return std::abs(hits - expected) <= 6.0 * deviation;
}

QString binomialMessage(int hits, int trials, double probability)
{
    return QStringLiteral("%1 hits in %2 trials, expected about %3")
        .arg(hits).arg(trials).arg(trials * probability);
}

// Fills the record the way a confirmed dialog does, then generates.
void generate(NewDialog &dialog, QList<int> counts, int digits, int places, int share = 0)
{
    Settings &s = dialog.settings();
    s.mathtype_num = counts;
    // Lengths are digits then places; the share goes in as whole-number weight then decimal
    // weight, so share 30 gives {70, 30}.
    s.numbertype_length = {digits, places};
    s.numbertype_percent = {100 - share, share};
    s.maths = {};
    dialog.generate_maths();
}

enum Operation { Addition, Subtraction, Multiplication, Division };

struct ParsedProblem
{
    Operation operation;
    Decimal num1;
    Decimal num2;
};

// Splits a question at its one separator; fails the test on anything else.
bool parse(const QString &question, ParsedProblem &parsed)
{
    // Order matches the Operation enum, so the index found is the operation; the spaces around the
    // minus keep a leading negative sign from counting as a separator.
    static const QString separators[] = {QStringLiteral(" ＋ "), QStringLiteral(" - "),
                                         QStringLiteral(" × "), QStringLiteral(" ÷ ")};
    int found = 0;
    for (int op = Addition; op <= Division; ++op) {
        const qsizetype at = question.indexOf(separators[op]);
        if (at < 0)
            continue;
        ++found;
        // fromString rejects blanks, so a question with extra spaces around its separator fails to
        // parse.
        const auto num1 = Decimal::fromString(QStringView(question).left(at));
        const auto num2 = Decimal::fromString(QStringView(question).mid(at + separators[op].size()));
        if (!num1 || !num2)
            return false;
        parsed = {Operation(op), *num1, *num2};
    }
    // A question holding two separators returns false even though parsed was filled.
    return found == 1;
}

} // namespace

class tst_Generation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeOperandRange_data();
    void wholeOperandRange();
    void oneDigitOperandsCoverOneToNine();
    void decimalOperand_data();
    void decimalOperand();
    void oneDigitOnePlaceOperandsTakeAll81Values();
    void kindWeightsAsStated();
    void kindFollowsShare_data();
    void kindFollowsShare();

    void problemsFollowTheRules_data();
    void problemsFollowTheRules();
    void noOperationGivesNoProblem();
    void decimalsOffGivesWholeNumbers();
    void decimalShareOfGeneratedProblems_data();
    void decimalShareOfGeneratedProblems();
    void recordWithoutShareKeepsDefaultWeights();
    void oneDigitDivisionHasFourteenProblems();
    void shuffleMixesOperations();
    void shuffleIsUniformAtTheEnds();
};

void tst_Generation::wholeOperandRange_data()
{
    QTest::addColumn<int>("digits");
    QTest::newRow("1 digit") << 1;
    QTest::newRow("2 digits") << 2;
    QTest::newRow("3 digits") << 3;
}

void tst_Generation::wholeOperandRange()
{
    QFETCH(int, digits);
    NewDialog dialog;
    // Operands of d digits lie in 1 to 10^d − 1: for 2 digits, 1 to 99, and the largest seen must
    // reach at least 90.
    const int high = digits == 1 ? 10 : digits == 2 ? 100 : 1000;
    int largest = 0;
    for (int i = 0; i < 50000; ++i) {
        const int n = dialog.get_random_int_number(digits);
        QVERIFY2(n >= 1 && n < high, qPrintable(QString::number(n)));
        largest = qMax(largest, n);
    }
    // The top tenth of the range turns up; the chance of missing it is 0.9^50000.
    QVERIFY(largest >= high - high / 10);
}

void tst_Generation::oneDigitOperandsCoverOneToNine()
{
    NewDialog dialog;
    const int draws = 90000;
    QList<int> seen(10, 0);
    for (int i = 0; i < draws; ++i)
        ++seen[dialog.get_random_int_number(1)];
    QCOMPARE(seen[0], 0);
    for (int value = 1; value <= 9; ++value)
        QVERIFY2(withinBinomialBounds(seen[value], draws, 1.0 / 9),
                 qPrintable(binomialMessage(seen[value], draws, 1.0 / 9)));
}

void tst_Generation::decimalOperand_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("places");
    for (int digits = 1; digits <= 3; ++digits)
        for (int places = 1; places <= 3; ++places)
            QTest::addRow("%d digits, %d places", digits, places) << digits << places;
}

void tst_Generation::decimalOperand()
{
    QFETCH(int, digits);
    QFETCH(int, places);
    NewDialog dialog;
    // A d-digit, p-place operand is scaled by 10^p, so 3.10 at 2 places is scaled 310: whole 310 /
    // 100 = 3, fraction 310 % 100 = 10.
    const qint64 unit = places == 1 ? 10 : places == 2 ? 100 : 1000;
    const qint64 high = digits == 1 ? 10 : digits == 2 ? 100 : 1000;
    // With one place and a non-zero fraction the last digit can never be 0, so trailing zeros are
    // only required for more than one place.
    int trailingZeros = 0;
    for (int i = 0; i < 20000; ++i) {
        const Decimal d = dialog.get_random_float_number(digits, places);
        QCOMPARE(d.places(), places);
        const qint64 whole = d.scaled() / unit;
        const qint64 fraction = d.scaled() % unit;
        QVERIFY2(whole >= 1 && whole < high, qPrintable(d.toString()));
        QVERIFY2(fraction != 0, qPrintable(d.toString()));
        const QString text = d.toString();
        // Writing the Decimal out and reading it back must give the same value and places, and
        // exactly places digits must follow the point.
        QCOMPARE(Decimal::fromString(text), std::optional<Decimal>(d));
        QCOMPARE(text.size() - text.indexOf(u'.') - 1, places);
        if (text.endsWith(u'0'))
            ++trailingZeros;
    }
    // Fractions such as .10 or .100 occur and keep their zeros.
    if (places > 1)
        QVERIFY(trailingZeros > 0);
}

void tst_Generation::oneDigitOnePlaceOperandsTakeAll81Values()
{
    NewDialog dialog;
    QSet<QString> seen;
    for (int i = 0; i < 20000; ++i)
        seen.insert(dialog.get_random_float_number(1, 1).toString());
    // 9 whole parts times 9 fractions 0.1 to 0.9 give 81 values; with 20000 draws the chance of
    // missing any one is negligible.
    QCOMPARE(seen.size(), 81);
    QVERIFY(seen.contains("1.1"));
    QVERIFY(seen.contains("9.9"));
}

void tst_Generation::kindWeightsAsStated()
{
    NewDialog dialog;
    const int draws = 100000;
    int zeros = 0;
    for (int i = 0; i < draws; ++i) {
        const int kind = dialog.get_random_float_or_int();
        QVERIFY(kind == 0 || kind == 1);
        zeros += kind == 0;
    }
    // The default call gives 0 one time in five: expected 20000 zeros, deviation √(100000 × 0.2 ×
    // 0.8) ≈ 126.5.
    QVERIFY2(withinBinomialBounds(zeros, draws, 0.2), qPrintable(binomialMessage(zeros, draws, 0.2)));
}

void tst_Generation::kindFollowsShare_data()
{
    QTest::addColumn<int>("share");
    for (int share : {0, 5, 30, 85, 100})
        QTest::addRow("%d%%", share) << share;
}

void tst_Generation::kindFollowsShare()
{
    QFETCH(int, share);
    NewDialog dialog;
    const int draws = 50000;
    int ones = 0;
    for (int i = 0; i < draws; ++i)
        ones += dialog.get_random_float_or_int(share);
    // At 0% and 100% the deviation is 0, so the count must be exactly 0 or exactly 50000.
    const double p = share / 100.0;
    QVERIFY2(withinBinomialBounds(ones, draws, p), qPrintable(binomialMessage(ones, draws, p)));
}

void tst_Generation::problemsFollowTheRules_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("share");

    // Each row sets counts per operation in the order addition, subtraction, multiplication,
    // division, then digits, places and decimal share.
    QTest::newRow("largest sheet") << QList<int>{50, 50, 50, 50} << 3 << 3 << 85;
    QTest::newRow("one digit, one place") << QList<int>{50, 50, 50, 50} << 1 << 1 << 50;
    QTest::newRow("two digits, two places") << QList<int>{20, 5, 0, 0} << 2 << 2 << 30;
    QTest::newRow("whole numbers only") << QList<int>{15, 25, 35, 45} << 2 << 0 << 0;
    QTest::newRow("division only") << QList<int>{0, 0, 0, 5} << 1 << 0 << 0;
    QTest::newRow("multiplication, decimals on") << QList<int>{0, 0, 40, 0} << 3 << 2 << 85;
}

// Every problem: one separator, operands of one kind within range, an exact
// answer with the operands' places, never negative, even division.
void tst_Generation::problemsFollowTheRules()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, digits);
    QFETCH(int, places);
    QFETCH(int, share);
    NewDialog dialog;
    generate(dialog, counts, digits, places, share);

    const QList<Problem> &maths = dialog.settings().maths;
    QCOMPARE(maths.size(), counts[0] + counts[1] + counts[2] + counts[3]);
    const Decimal smallest = Decimal::whole(1);
    // Operands must lie from the whole 1 up to but not including 10^digits.
    const Decimal limit = Decimal::whole(digits == 1 ? 10 : digits == 2 ? 100 : 1000);
    QList<int> perOperation(4, 0);
    for (const Problem &problem : maths) {
        ParsedProblem p;
        QVERIFY2(parse(problem.question, p), qPrintable(problem.question));
        ++perOperation[p.operation];
        QVERIFY(!problem.question.contains(u'+'));
        QVERIFY(!problem.question.contains(u'='));
        QCOMPARE(p.num1.places(), p.num2.places());
        QCOMPARE(problem.answer.places(), p.num1.places());
        // Multiplication and division use whole operands only; addition and subtraction use either
        // whole operands or operands with the chosen places, both of the same kind.
        if (p.operation >= Multiplication)
            QCOMPARE(p.num1.places(), 0);
        else
            QVERIFY(p.num1.places() == 0 || p.num1.places() == places);
        for (const Decimal &operand : {p.num1, p.num2}) {
            QVERIFY2(!(operand < smallest) && operand < limit, qPrintable(problem.question));
            // A decimal operand's fraction must be non-zero, so 2.00 at 2 places (scaled 200, unit
            // 100) fails.
            const qint64 unit = operand.places() == 0 ? 1 : operand.places() == 1 ? 10 : operand.places() == 2 ? 100 : 1000;
            if (operand.places() > 0)
                QVERIFY2(operand.scaled() % unit != 0, qPrintable(problem.question));
        }
        switch (p.operation) {
        case Addition:
            QCOMPARE(problem.answer, p.num1 + p.num2);
            break;
        case Subtraction:
            QVERIFY2(!(p.num1 < p.num2), qPrintable(problem.question));
            QCOMPARE(problem.answer, p.num1 - p.num2);
            break;
        case Multiplication:
            // Both operands have 0 places here, so their scaled values are the whole numbers
            // themselves.
            QCOMPARE(problem.answer, Decimal::whole(p.num1.scaled() * p.num2.scaled()));
            break;
        case Division:
            // The divisor must be strictly smaller than the dividend and divide it without
            // remainder.
            QVERIFY2(p.num2 < p.num1, qPrintable(problem.question));
            QCOMPARE(p.num1.scaled() % p.num2.scaled(), 0);
            QCOMPARE(problem.answer, Decimal::whole(p.num1.scaled() / p.num2.scaled()));
            break;
        }
        QVERIFY(!(problem.answer < Decimal()));
    }
    QCOMPARE(perOperation, counts);
}

void tst_Generation::noOperationGivesNoProblem()
{
    NewDialog dialog;
    generate(dialog, {0, 0, 0, 0}, 3, 3, 85);
    QVERIFY(dialog.settings().maths.isEmpty());
}

void tst_Generation::decimalsOffGivesWholeNumbers()
{
    NewDialog dialog;
    // Even a recorded share cannot bring decimals in while places are 0.
    generate(dialog, {50, 50, 0, 0}, 3, 0, 85);
    for (const Problem &problem : dialog.settings().maths) {
        QVERIFY2(!problem.question.contains(u'.'), qPrintable(problem.question));
        QCOMPARE(problem.answer.places(), 0);
    }
}

void tst_Generation::decimalShareOfGeneratedProblems_data()
{
    QTest::addColumn<int>("share");
    for (int share : {5, 30, 85})
        QTest::addRow("%d%%", share) << share;
}

void tst_Generation::decimalShareOfGeneratedProblems()
{
    QFETCH(int, share);
    NewDialog dialog;
    int decimals = 0;
    int total = 0;
    for (int round = 0; round < 100; ++round) {
        // Each round gives 100 additions and subtractions plus 10 multiplications; multiplications
        // are always whole and are skipped, so 100 rounds count 10000 problems.
        generate(dialog, {50, 50, 10, 0}, 1, 2, share);
        for (const Problem &problem : dialog.settings().maths) {
            if (problem.question.contains(u'×'))
                continue;
            ++total;
            decimals += problem.answer.places() > 0;
        }
    }
    QCOMPARE(total, 10000);
    const double p = share / 100.0;
    QVERIFY2(withinBinomialBounds(decimals, total, p), qPrintable(binomialMessage(decimals, total, p)));
}

void tst_Generation::recordWithoutShareKeepsDefaultWeights()
{
    NewDialog dialog;
    // The share is never written here, so the fresh dialog's own weights apply; the expected 0.8
    // matches the default 0.2 chance of a whole draw in kindWeightsAsStated.
    Settings &s = dialog.settings();
    int decimals = 0;
    for (int round = 0; round < 100; ++round) {
        s.mathtype_num = {50, 50, 0, 0};
        s.numbertype_length = {2, 1};
        s.maths = {};
        dialog.generate_maths();
        for (const Problem &problem : s.maths)
            decimals += problem.answer.places() > 0;
    }
    // Expected 8000 decimal answers, deviation √(10000 × 0.8 × 0.2) = 40, so 7760 to 8240 pass.
    QVERIFY2(withinBinomialBounds(decimals, 10000, 0.8), qPrintable(binomialMessage(decimals, 10000, 0.8)));
}

void tst_Generation::oneDigitDivisionHasFourteenProblems()
{
    // Every one-digit pair with divisor smaller than dividend and no remainder: 8 with divisor 1,
    // 3 with 2, 2 with 3 and 1 with 4, all with answers 2 to 9.
    const QSet<QString> possible = {
        "2 ÷ 1", "3 ÷ 1", "4 ÷ 1", "5 ÷ 1", "6 ÷ 1", "7 ÷ 1", "8 ÷ 1", "9 ÷ 1",
        "4 ÷ 2", "6 ÷ 2", "8 ÷ 2", "6 ÷ 3", "9 ÷ 3", "8 ÷ 4"};
    NewDialog dialog;
    QSet<QString> seen;
    for (int round = 0; round < 20; ++round) {
        // 20 rounds of 50 give 1000 problems, enough for all 14 to turn up.
        generate(dialog, {0, 0, 0, 50}, 1, 0);
        for (const Problem &problem : dialog.settings().maths) {
            QVERIFY2(possible.contains(problem.question), qPrintable(problem.question));
            const int answer = int(problem.answer.scaled());
            QVERIFY(answer >= 2 && answer <= 9);
            seen.insert(problem.question);
        }
    }
    QCOMPARE(seen, possible);
}

void tst_Generation::shuffleMixesOperations()
{
    NewDialog dialog;
    generate(dialog, {50, 0, 50, 0}, 1, 0);
    const QList<Problem> &maths = dialog.settings().maths;
    int additionsFirst = 0;
    // Counts the additions at the start; without mixing all 50 would come first, which a uniform
    // shuffle gives only once in C(100, 50) runs.
    while (additionsFirst < maths.size() && maths[additionsFirst].question.contains(u'＋'))
        ++additionsFirst;
    QVERIFY(additionsFirst < 50);
}

void tst_Generation::shuffleIsUniformAtTheEnds()
{
    NewDialog dialog;
    const int rounds = 4000;
    int firstIsAddition = 0;
    int lastIsAddition = 0;
    for (int round = 0; round < rounds; ++round) {
        // 5 additions among 20 problems, so either end is an addition with chance 0.25: expected
        // 1000 of 4000, deviation √(4000 × 0.25 × 0.75) ≈ 27.4.
        generate(dialog, {5, 0, 15, 0}, 1, 0);
        const QList<Problem> &maths = dialog.settings().maths;
        firstIsAddition += maths.first().question.contains(u'＋');
        lastIsAddition += maths.last().question.contains(u'＋');
    }
    QVERIFY2(withinBinomialBounds(firstIsAddition, rounds, 0.25),
             qPrintable(binomialMessage(firstIsAddition, rounds, 0.25)));
    QVERIFY2(withinBinomialBounds(lastIsAddition, rounds, 0.25),
             qPrintable(binomialMessage(lastIsAddition, rounds, 0.25)));
}

QTEST_MAIN(tst_Generation)
#include "tst_generation.moc"
