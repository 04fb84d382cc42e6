/*
 * Turns the options form into a record of choices and fills that record with random arithmetic
 * problems. Confirming runs apply, which calls update_settings. That method resets the record,
 * reads each ticked operation's count and the digit, place and share combos, and then calls
 * generate_maths. The record then goes out through new_math_signal and the dialog hides. Additions
 * and subtractions draw their operands through drawSumOperands, which may pick decimals;
 * multiplications and divisions use whole numbers only. Everything is then shuffled, and all draws
 * come from the global QRandomGenerator.
 */
#include "newdialog.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

QString question(const Decimal &num1, QStringView separator, const Decimal &num2)
{
    // Both operands print with all their places, so a drawn 3.100 keeps its zeros.
    return num1.toString().append(separator).append(num2.toString());
}

QString question(int num1, QStringView separator, int num2)
{
    return QString::number(num1).append(separator).append(QString::number(num2));
}

// The whole number of a combo box's current text; the share combo's "%" is
// dropped first.
int currentNumber(const QComboBox *combo)
{
    // An item of "85%" gives 85; text that is not a number gives 0.
    return combo->currentText().remove(u'%').toInt();
}

} // namespace

NewDialog::NewDialog(QWidget *parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.pushButton_confirm, &QPushButton::clicked, this, &NewDialog::apply);
    // Cancel closes the dialog as Esc and the close button do.
    connect(m_ui.pushButton_cancel, &QPushButton::clicked, this, &NewDialog::reject);
}

Settings &NewDialog::settings()
{
    return m_currentSettings;
}

void NewDialog::apply()
{
    update_settings();
    Q_EMIT new_math_signal(m_currentSettings);
    hide();
}

void NewDialog::update_settings()
{
    Settings &s = m_currentSettings;
    // Fresh lists of fixed lengths, so the index writes below never go past an end; unticked
    // entries keep 0, and the share stays at 100 to 0.
    s.mathtype = QStringList();
    s.mathtype_num = QList<int>{0, 0, 0, 0};
    s.numbertype = QList<int>{0, 0};
    s.numbertype_length = QList<int>{0, 0};
    s.numbertype_percent = QList<int>{100, 0};
    s.maths = QList<Problem>();

    const struct {
        QCheckBox *ticked;
        QComboBox *count;
        const char *symbol;
    } operations[] = {
        {m_ui.checkBox_add, m_ui.comboBox_addnum, "+"},
        {m_ui.checkBox_sub, m_ui.comboBox_subnum, "-"},
        {m_ui.checkBox_mut, m_ui.comboBox_mutnum, "×"},
        {m_ui.checkBox_div, m_ui.comboBox_divnum, "÷"},
    };
    // Index i follows the order of mathtype_num (+, -, ×, ÷); a ticked box whose count combo reads
    // 50 yields 50 problems.
    for (int i = 0; i < 4; ++i) {
        if (operations[i].ticked->isChecked()) {
            s.mathtype.append(QString::fromUtf8(operations[i].symbol));
            s.mathtype_num[i] = currentNumber(operations[i].count);
        }
    }
    if (m_ui.checkBox_zhengshu->isChecked()) {
        s.numbertype[0] = 1;
        s.numbertype_length[0] = currentNumber(m_ui.comboBox_zhengshudigit);
    }
    if (m_ui.checkBox_xiaoshu->isChecked()) {
        s.numbertype[1] = 1;
        s.numbertype_length[1] = currentNumber(m_ui.comboBox_xiaoshudigit);
        s.numbertype_percent[1] = currentNumber(m_ui.comboBox_xiaoshubili);
        // The whole-number share follows from the decimal share: 85 gives {15, 85}.
        s.numbertype_percent[0] = 100 - s.numbertype_percent[1];
    }
    generate_maths();
}

void NewDialog::generate_maths()
{
    // Appends to maths without clearing it, so callers empty it first, as update_settings does.
    Settings &s = m_currentSettings;
    const int d = s.numbertype_length.value(0);

    for (int init_count = 1; init_count <= s.mathtype_num.value(0); ++init_count) {
        Decimal num1, num2;
        drawSumOperands(num1, num2);
        s.maths.append(Problem{question(num1, u" ＋ ", num2), num1 + num2});
    }
    for (int init_count = 1; init_count <= s.mathtype_num.value(1); ++init_count) {
        Decimal num1, num2;
        drawSumOperands(num1, num2);
        // Swapping keeps every difference at zero or above: 3.2 - 7.45 becomes 7.45 - 3.2 = 4.25.
        if (num1 < num2)
            std::swap(num1, num2);
        s.maths.append(Problem{question(num1, u" - ", num2), num1 - num2});
    }
    for (int init_count = 1; init_count <= s.mathtype_num.value(2); ++init_count) {
        const int num1 = get_random_int_number(d);
        const int num2 = get_random_int_number(d);
        s.maths.append(Problem{question(num1, u" × ", num2), Decimal::whole(num1 * num2)});
    }
    // Draws until the count is met and keeps only pairs where num1 is above num2 and divisible by
    // it, so every quotient is a whole number of at least 2: 84 and 12 give 84 ÷ 12 = 7.
    for (int init_count = 1; init_count <= s.mathtype_num.value(3);) {
        const int num1 = get_random_int_number(d);
        const int num2 = get_random_int_number(d);
        if (num1 > num2 && num1 % num2 == 0) {
            s.maths.append(Problem{question(num1, u" ÷ ", num2), Decimal::whole(num1 / num2)});
            ++init_count;
        }
    }
    // Shuffling mixes the operations; without it, all additions would come first on the sheet.
    std::shuffle(s.maths.begin(), s.maths.end(), *QRandomGenerator::global());
}

// Both operands of an addition or subtraction problem, of one kind: whole
// numbers, or decimals in the share of problems that the user chose.
void NewDialog::drawSumOperands(Decimal &num1, Decimal &num2)
{
    const Settings &s = m_currentSettings;
    const int d = s.numbertype_length.value(0);
    const int p = s.numbertype_length.value(1);
    // A record that holds no share yet keeps the default weights.
    int number_type = get_random_float_or_int(s.numbertype_percent.value(1, 80));
    // When no decimal places are chosen, whole numbers are forced, whatever the draw.
    if (p == 0)
        number_type = 0;
    if (number_type == 0) {
        num1 = Decimal::whole(get_random_int_number(d));
        num2 = Decimal::whole(get_random_int_number(d));
    } else {
        num1 = get_random_float_number(d, p);
        num2 = get_random_float_number(d, p);
    }
}

Decimal NewDialog::get_random_float_number(int len1, int len2)
{
    static const Decimal oneTenth = *Decimal::fromString(u"0.1");
    // The whole part runs from 1 to 10^len1 - 1 and the fraction from 1 to 10^len2 - 1, so the
    // last place is never zero.
    const int whole = QRandomGenerator::global()->bounded(1, int(powerOfTen(len1)));
    const int fraction = QRandomGenerator::global()->bounded(1, int(powerOfTen(len2)));
    const Decimal lastPlace = oneTenth.pow(len2);
    // With len1 = 3 and len2 = 3, whole 42 and fraction 7 give 0.001 × 7 = 0.007, and so 42.007
    // with three places.
    return whole + lastPlace * fraction;
}

int NewDialog::get_random_int_number(int len1)
{
    // Gives 1 to 10^len1 - 1: three digits give 1 to 999.
    return QRandomGenerator::global()->bounded(1, int(powerOfTen(len1)));
}

int NewDialog::get_random_float_or_int(int decimalPercent)
{
    // bounded(100) gives 0 to 99, so a share of 0 never picks decimals and a share of 100 always
    // does.
    return QRandomGenerator::global()->bounded(100) < decimalPercent ? 1 : 0;
}
