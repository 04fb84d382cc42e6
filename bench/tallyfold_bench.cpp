#include "newdialog.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

const QList<int> LargestCounts = {50, 50, 50, 50};
constexpr int Digits = 3;
constexpr int Places = 3;
constexpr int Share = 85;

// The random draws that generating the largest sheet makes, and nothing else.
int drawLikeGeneration()
{
    QRandomGenerator *rng = QRandomGenerator::global();
    int sink = 0;
    for (int i = 0; i < LargestCounts[0] + LargestCounts[1]; ++i) {
        const bool decimal = rng->bounded(100) < Share;
        for (int operand = 0; operand < 2; ++operand) {
            sink += rng->bounded(1, 1000);
            if (decimal)
                sink += rng->bounded(1, 1000);
        }
    }
    for (int i = 0; i < LargestCounts[2]; ++i)
        sink += rng->bounded(1, 1000) + rng->bounded(1, 1000);
    for (int accepted = 0; accepted < LargestCounts[3];) {
        const int num1 = rng->bounded(1, 1000);
        const int num2 = rng->bounded(1, 1000);
        if (num1 > num2 && num1 % num2 == 0)
            ++accepted;
    }
    QList<int> order(LargestCounts[0] + LargestCounts[1] + LargestCounts[2] + LargestCounts[3]);
    std::shuffle(order.begin(), order.end(), *rng);
    return sink + order.first();
}

} // namespace

class tallyfold_bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generateLargestSheet();
    void drawsOfLargestSheet();
};

void tallyfold_bench::generateLargestSheet()
{
    NewDialog dialog;
    Settings &s = dialog.settings();
    s.mathtype_num = LargestCounts;
    s.numbertype_length = {Digits, Places};
    s.numbertype_percent = {100 - Share, Share};
    QBENCHMARK {
        s.maths = {};
        dialog.generate_maths();
    }
    QCOMPARE(s.maths.size(), 200);
}

void tallyfold_bench::drawsOfLargestSheet()
{
    int sink = 0;
    QBENCHMARK {
        sink += drawLikeGeneration();
    }
    QVERIFY(sink != 0);
}

QTEST_MAIN(tallyfold_bench)
#include "tallyfold_bench.moc"
