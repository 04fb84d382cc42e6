/*
 * Drives a NewDialog through DialogDriver the way a user would: it ticks boxes, picks combo
 * entries, then confirms or closes. It checks the Settings record that settings() returns and what
 * new_math_signal delivers. Each test gets a fresh dialog that is already shown. A test that
 * confirms more than once calls show() again first, because every confirmation is expected to hide
 * the dialog. Receiver watches the signal from the outside. decimalProblems measures the share of
 * generated questions that contain a '.'.
 */
#include "dialog_driver.h"
#include "newdialog.h"

#include <QMetaMethod>
#include <QTest>

#include <cmath>

namespace {

// Records each emission of new_math_signal: which record it carried and
// whether the dialog was still visible while the receiver ran.
struct Receiver
{
    // The lambda's context object is the dialog itself, so the connection stays in place for as
    // long as the dialog exists.
    explicit Receiver(NewDialog &dialog)
    {
        QObject::connect(&dialog, &NewDialog::new_math_signal, &dialog, [this, &dialog](Settings &setting) {
            // Stores the address, not a copy, so tests can compare it with &settings() and show
            // that the signal carries the dialog's own record.
            records << &setting;
            visibleWhileReceiving << dialog.isVisible();
            // Samples the list size during the emission, which shows whether the problems were
            // generated before the signal went out.
            problemCounts << setting.maths.size();
        });
    }
    QList<Settings *> records;
    QList<bool> visibleWhileReceiving;
    QList<qsizetype> problemCounts;
};

int decimalProblems(const Settings &s)
{
    int count = 0;
    for (const Problem &problem : s.maths)
        count += problem.question.contains(u'.');
    return count;
}

} // namespace

class tst_NewDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newRecord();
    void confirmAsFirstShown();
    void mixedChoices();
    void decimalChoicesIgnoredWhileDecimalsOff();
    void untickedRowsIgnored();
    void shareRecorded_data();
    void shareRecorded();
    void shareTakesEffect_data();
    void shareTakesEffect();
    void isShowKept();
    void twoConfirmationsNeverAddUp();
    void oneEmissionPerConfirmWithTheOwnRecord();
    void closingEmitsNothingAndKeepsStates_data();
    void closingEmitsNothingAndKeepsStates();
    void interface();

private:
    NewDialog *m_dialog = nullptr;
    DialogDriver *m_user = nullptr;
};

void tst_NewDialog::init()
{
    // A new dialog for every test function, so ticks and picks from one test never carry into the
    // next.
    m_dialog = new NewDialog;
    m_user = new DialogDriver(m_dialog);
    m_dialog->show();
    // Waits until the window is exposed, so simulated input from the driver reaches a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void tst_NewDialog::cleanup()
{
    // Deleted in the reverse order of creation, because the driver was built over this dialog.
    delete m_user;
    delete m_dialog;
}

void tst_NewDialog::newRecord()
{
    const Settings s;
    QVERIFY(s.mathtype.isEmpty());
    QVERIFY(s.mathtype_num.isEmpty());
    QVERIFY(s.numbertype.isEmpty());
    QVERIFY(s.numbertype_length.isEmpty());
    QVERIFY(s.numbertype_percent.isEmpty());
    QVERIFY(s.maths.isEmpty());
    QVERIFY(!s.isShow);
    // Before any confirmation, the dialog's own record holds no problems and no per-operation
    // counts.
    QVERIFY(m_dialog->settings().maths.isEmpty());
    QVERIFY(m_dialog->settings().mathtype_num.isEmpty());
}

void tst_NewDialog::confirmAsFirstShown()
{
    Receiver receiver(*m_dialog);
    m_user->confirm();
    const Settings &s = m_dialog->settings();
    QCOMPARE(s.mathtype, QStringList());
    // Confirming an untouched dialog still records four zero counts and the default number
    // settings, {1,0} {1,0} {100,0}, and generates no problems.
    QCOMPARE(s.mathtype_num, QList<int>({0, 0, 0, 0}));
    QCOMPARE(s.numbertype, QList<int>({1, 0}));
    QCOMPARE(s.numbertype_length, QList<int>({1, 0}));
    QCOMPARE(s.numbertype_percent, QList<int>({100, 0}));
    QVERIFY(s.maths.isEmpty());
    QCOMPARE(receiver.records.size(), 1);
    QVERIFY(m_dialog->isHidden());
}

void tst_NewDialog::mixedChoices()
{
    m_user->tick("checkBox_add");
    m_user->pick("comboBox_addnum", "20");
    m_user->tick("checkBox_sub");
    m_user->pick("comboBox_subnum", "5");
    m_user->pick("comboBox_zhengshudigit", "3");
    m_user->tick("checkBox_xiaoshu");
    m_user->pick("comboBox_xiaoshudigit", "2");
    m_user->pick("comboBox_xiaoshubili", "30%");
    m_user->confirm();

    const Settings &s = m_dialog->settings();
    // Operators are listed only for ticked rows, and in row order. Counts 20 + 5 give the 25
    // problems expected below.
    QCOMPARE(s.mathtype, QStringList({"+", "-"}));
    QCOMPARE(s.mathtype_num, QList<int>({20, 5, 0, 0}));
    QCOMPARE(s.numbertype, QList<int>({1, 1}));
    QCOMPARE(s.numbertype_length, QList<int>({3, 2}));
    // A 30% pick is stored as the second entry, and the first entry gets the rest: 100 - 30 = 70.
    QCOMPARE(s.numbertype_percent, QList<int>({70, 30}));
    QCOMPARE(s.maths.size(), 25);
    int additions = 0;
    for (const Problem &problem : s.maths) {
        additions += problem.question.contains(u'＋');
        // Answers carry either 0 places or the 2 places picked for the second number kind. No
        // other place count is accepted.
        QVERIFY(problem.answer.places() == 0 || problem.answer.places() == 2);
    }
    QCOMPARE(additions, 20);
}

void tst_NewDialog::decimalChoicesIgnoredWhileDecimalsOff()
{
    m_user->tick("checkBox_add");
    m_user->pick("comboBox_addnum", "50");
    m_user->pick("comboBox_xiaoshudigit", "3");
    m_user->pick("comboBox_xiaoshubili", "85%");
    m_user->confirm();

    const Settings &s = m_dialog->settings();
    // The second kind's length and share picks are recorded as 0 while its box is unticked. No
    // question gets a '.'.
    QCOMPARE(s.numbertype, QList<int>({1, 0}));
    QCOMPARE(s.numbertype_length, QList<int>({1, 0}));
    QCOMPARE(s.numbertype_percent, QList<int>({100, 0}));
    QCOMPARE(decimalProblems(s), 0);
}

void tst_NewDialog::untickedRowsIgnored()
{
    m_user->tick("checkBox_add");
    m_user->pick("comboBox_mutnum", "50");
    m_user->pick("comboBox_divnum", "45");
    m_user->confirm();
    QCOMPARE(m_dialog->settings().mathtype, QStringList({"+"}));
    // The count picked for the unticked multiplication row is dropped. The addition row, never
    // picked, counts its default of 5.
    QCOMPARE(m_dialog->settings().mathtype_num, QList<int>({5, 0, 0, 0}));

    m_dialog->show();
    m_user->tick("checkBox_mut");
    m_user->confirm();
    QCOMPARE(m_dialog->settings().mathtype, QStringList({"+", "×"}));
    // The earlier pick of 50 survives in the combo and applies once the box is ticked: 5 + 50 = 55
    // problems. Division stays at 0 because its box is still unticked.
    QCOMPARE(m_dialog->settings().mathtype_num, QList<int>({5, 0, 50, 0}));
    QCOMPARE(m_dialog->settings().maths.size(), 55);
}

void tst_NewDialog::shareRecorded_data()
{
    QTest::addColumn<QString>("share");
    QTest::addColumn<QList<int>>("percent");
    // Each row pairs a picked share with the expected record, whose first entry is 100 minus the
    // share.
    QTest::newRow("85%") << "85%" << QList<int>{15, 85};
    QTest::newRow("5%") << "5%" << QList<int>{95, 5};
    QTest::newRow("50%") << "50%" << QList<int>{50, 50};
}

void tst_NewDialog::shareRecorded()
{
    QFETCH(QString, share);
    QFETCH(QList<int>, percent);
    m_user->tick("checkBox_xiaoshu");
    m_user->pick("comboBox_xiaoshubili", share);
    m_user->confirm();
    QCOMPARE(m_dialog->settings().numbertype_percent, percent);
    QCOMPARE(m_dialog->settings().numbertype, QList<int>({1, 1}));
    // Ticking the second kind alone records length 1 for both kinds.
    QCOMPARE(m_dialog->settings().numbertype_length, QList<int>({1, 1}));
}

void tst_NewDialog::shareTakesEffect_data()
{
    QTest::addColumn<QString>("share");
    QTest::addColumn<double>("probability");
    QTest::newRow("85%") << "85%" << 0.85;
    QTest::newRow("5%") << "5%" << 0.05;
}

// Over 2000 addition and subtraction problems the decimal ones make up the
// chosen share, within six standard deviations.
void tst_NewDialog::shareTakesEffect()
{
    QFETCH(QString, share);
    QFETCH(double, probability);
    m_user->tick("checkBox_add");
    m_user->pick("comboBox_addnum", "50");
    m_user->tick("checkBox_sub");
    m_user->pick("comboBox_subnum", "50");
    m_user->tick("checkBox_xiaoshu");
    m_user->pick("comboBox_xiaoshubili", share);
    int decimals = 0;
    // 20 rounds of 50 + 50 problems give 2000 trials. At 0.85 the deviation is
    // sqrt(2000·0.85·0.15) ≈ 15.97, so the count must fall within 1700 ± 95.8. At 0.05 it must
    // fall within 100 ± 58.5.
    const int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        // Each round shows the dialog again, because confirming hides it. The record is replaced
        // each time, so decimals are counted per round.
        m_dialog->show();
        m_user->confirm();
        decimals += decimalProblems(m_dialog->settings());
    }
    const int trials = rounds * 100;
    const double deviation = std::sqrt(trials * probability * (1 - probability));
    QVERIFY2(std::abs(decimals - trials * probability) <= 6 * deviation,
             qPrintable(QStringLiteral("%1 decimal problems of %2").arg(decimals).arg(trials)));
}

void tst_NewDialog::isShowKept()
{
    // Writes through the reference returned by settings(), so the flag is set on the dialog's own
    // record before the confirmation.
    m_dialog->settings().isShow = true;
    m_user->tick("checkBox_div");
    m_user->confirm();
    QVERIFY(m_dialog->settings().isShow);
    // Ticking division without a pick yields its default count of 5.
    QCOMPARE(m_dialog->settings().maths.size(), 5);
}

void tst_NewDialog::twoConfirmationsNeverAddUp()
{
    m_user->tick("checkBox_mut");
    m_user->pick("comboBox_mutnum", "50");
    m_user->confirm();
    // Copied by value, so it keeps the first list after the second confirmation replaces the
    // record's contents.
    const QList<Problem> first = m_dialog->settings().maths;

    m_dialog->show();
    // The second argument false unticks the box, so the second confirmation sees only subtraction
    // at its default of 5.
    m_user->tick("checkBox_mut", false);
    m_user->tick("checkBox_sub");
    m_user->confirm();
    const Settings &s = m_dialog->settings();
    QCOMPARE(s.mathtype, QStringList({"-"}));
    QCOMPARE(s.mathtype_num, QList<int>({0, 5, 0, 0}));
    QCOMPARE(s.maths.size(), 5);
    for (const Problem &problem : s.maths)
        QVERIFY(problem.question.contains(" - "));
    // The earlier copy still has 50 problems, while the record now has 5. Confirming replaces the
    // list instead of appending to it.
    QCOMPARE(first.size(), 50);
}

void tst_NewDialog::oneEmissionPerConfirmWithTheOwnRecord()
{
    // The address is taken before any confirmation, so the checks below show the record is never
    // reallocated or swapped.
    Settings *const own = &m_dialog->settings();
    Receiver receiver(*m_dialog);
    m_user->tick("checkBox_add");
    m_user->confirm();
    QCOMPARE(receiver.records.size(), 1);
    m_dialog->show();
    m_user->confirm();
    QCOMPARE(receiver.records, QList<Settings *>({own, own}));
    // The receiver sees the finished list while the dialog is still open.
    QCOMPARE(receiver.visibleWhileReceiving, QList<bool>({true, true}));
    // Each emission already sees all 5 problems.
    QCOMPARE(receiver.problemCounts, QList<qsizetype>({5, 5}));
    QVERIFY(m_dialog->isHidden());
    QCOMPARE(&m_dialog->settings(), own);
}

void tst_NewDialog::closingEmitsNothingAndKeepsStates_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("取消") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close button") << "close";
}

void tst_NewDialog::closingEmitsNothingAndKeepsStates()
{
    QFETCH(QString, how);
    m_user->tick("checkBox_add");
    m_user->confirm();
    const QList<Problem> before = m_dialog->settings().maths;
    // Connected after the first confirmation, so only emissions caused by the closing are
    // recorded.
    Receiver receiver(*m_dialog);

    m_dialog->show();
    m_user->tick("checkBox_div");
    m_user->pick("comboBox_divnum", "35");
    m_user->tick("checkBox_xiaoshu");
    m_user->pick("comboBox_xiaoshubili", "60%");
    // Three ways to close: the cancel button, an Escape key press, and close(), which must report
    // that the window accepted closing.
    if (how == "cancel")
        m_user->click("pushButton_cancel");
    else if (how == "escape")
        QTest::keyClick(m_dialog, Qt::Key_Escape);
    else
        QVERIFY(m_dialog->close());

    QVERIFY(m_dialog->isHidden());
    QVERIFY(receiver.records.isEmpty());
    // The record still holds the first confirmation's counts and questions, so none of the new
    // ticks or picks were applied.
    QCOMPARE(m_dialog->settings().mathtype_num, QList<int>({5, 0, 0, 0}));
    QCOMPARE(m_dialog->settings().maths.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        QCOMPARE(m_dialog->settings().maths[i].question, before[i].question);

    m_dialog->show();
    // After it is shown again, every control keeps the state set before closing. Closing does not
    // reset the form.
    QVERIFY(m_user->widget<QCheckBox>("checkBox_add")->isChecked());
    QVERIFY(m_user->widget<QCheckBox>("checkBox_div")->isChecked());
    QVERIFY(m_user->widget<QCheckBox>("checkBox_xiaoshu")->isChecked());
    QCOMPARE(m_user->widget<QComboBox>("comboBox_divnum")->currentText(), "35");
    QCOMPARE(m_user->widget<QComboBox>("comboBox_xiaoshubili")->currentText(), "60%");
}

// One slot, apply(), and one signal carrying the record by reference.
void tst_NewDialog::interface()
{
    const QMetaObject &meta = NewDialog::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset skips the methods inherited from base classes, so only the ones
    // NewDialog declares are listed, each prefixed by its numeric method type.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        methods << QString::number(method.methodType()) + ":" + QString::fromLatin1(method.methodSignature());
    }
    // The expected list has exactly two entries, in declaration order. Any added signal or slot
    // fails the comparison.
    QCOMPARE(methods, QStringList({QString::number(QMetaMethod::Signal) + ":new_math_signal(Settings&)",
                                   QString::number(QMetaMethod::Slot) + ":apply()"}));
}

// QTEST_MAIN supplies main() with a QApplication and runs every private slot, wrapping each in
// init() and cleanup().
QTEST_MAIN(tst_NewDialog)
#include "tst_newdialog.moc"
