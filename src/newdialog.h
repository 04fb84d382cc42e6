#ifndef NEWDIALOG_H
#define NEWDIALOG_H

#include "decimal.h"
#include "ui_newdialog.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

// One worksheet problem: the question without " =", and its exact answer
// (a whole number is a Decimal with no places).
struct Problem
{
    QString question;
    Decimal answer;
};

// The dialog's choices at its last confirmation, the problems made from
// them, and whether the worksheet shows the answers.
struct Settings
{
    QStringList mathtype;            // "+", "-", "×", "÷" of the ticked operations
    QList<int> mathtype_num;         // counts of +, -, ×, ÷; 0 when not ticked
    QList<int> numbertype;           // whole numbers ticked, decimals ticked
    QList<int> numbertype_length;    // whole-number digits, decimal places
    QList<int> numbertype_percent;   // 100 - decimal share, decimal share
    QList<Problem> maths;
    bool isShow = false;
};

// The options dialog: on "确定" it reads its form into the record, generates
// the problems, hands the record on through new_math_signal and hides.
class NewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewDialog(QWidget *parent = nullptr);

    Settings &settings();

public Q_SLOTS:
    void apply();

public:
    // Gives the record fresh lists, reads the form into them, then generates.
    void update_settings();
    // Fills maths from mathtype_num and numbertype_length, then shuffles it.
    void generate_maths();

    Decimal get_random_float_number(int len1, int len2);
    int get_random_int_number(int len1);
    // 1 (decimal problem) with probability decimalPercent / 100, else 0.
    int get_random_float_or_int(int decimalPercent = 80);

Q_SIGNALS:
    void new_math_signal(Settings &setting);

private:
    void drawSumOperands(Decimal &num1, Decimal &num2);

    Ui_Dialog m_ui;
    Settings m_currentSettings;
};

#endif // NEWDIALOG_H
