/*
 * Checks the options dialog built by NewDialog against its form: object names, sizes, texts, grid
 * cells, combo items, check box states and the tab order. Each slot makes its own NewDialog, so no
 * state passes from one test to the next. DialogDriver finds widgets by name and stops the run
 * when one is missing. Creation order matters in two places: the direct-children lists follow it,
 * and so does the focus chain walked with Tab. A MarkingTranslator installed while the dialog is
 * built shows which texts go through translation and under which context.
 */
#include "dialog_driver.h"
#include "marking_translator.h"
#include "newdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

namespace {

// Names of the direct widget children in the order Qt keeps them, which is the order they were
// created; widgets nested deeper and layouts are left out.
QStringList widgetChildren(const QWidget *parent)
{
    QStringList names;
    for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        names << child->objectName();
    return names;
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Makes the texts count × step for 1 to count, with suffix appended: numbers(17, 5, "%") gives
// "5%" up to "85%".
QStringList numbers(int count, int step, const QString &suffix = QString())
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QString::number(i * step) + suffix;
    return texts;
}

} // namespace

class tst_DialogForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameSizeAndTitle();
    void dialogKeepsItsName();
    void groupBoxesAndTheirCreationOrder();
    void gridCells_data();
    void gridCells();
    void buttonRow();
    void labels();
    void checkBoxStates();
    void comboItems_data();
    void comboItems();
    void nothingElseSet();
    void textsGoThroughTranslationUnderDialog();
    void focusChainFollowsCreationOrder();
};

void tst_DialogForm::nameSizeAndTitle()
{
    // A newly built dialog has its form's name, size and title and is not shown.
    NewDialog dialog;
    QCOMPARE(dialog.objectName(), "Dialog");
    QCOMPARE(dialog.size(), QSize(322, 209));
    QCOMPARE(dialog.windowTitle(), "新建");
    QVERIFY(dialog.isHidden());
}

// setupUi on a dialog that already has a name must leave that name unchanged.
void tst_DialogForm::dialogKeepsItsName()
{
    QDialog named;
    named.setObjectName("options");
    Ui_Dialog ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), "options");
}

void tst_DialogForm::groupBoxesAndTheirCreationOrder()
{
    NewDialog dialog;
    // Creation order differs from grid position: groupBox_2 is created first but sits in column 1,
    // right of groupBox.
    QCOMPARE(widgetChildren(&dialog), QStringList({"groupBox_2", "groupBox", "groupBox_3"}));
    DialogDriver d(&dialog);
    QCOMPARE(d.widget<QGroupBox>("groupBox")->title(), "选择题型");
    QCOMPARE(d.widget<QGroupBox>("groupBox_2")->title(), "数字类型");
    QVERIFY(!d.widget<QGroupBox>("groupBox")->isFlat());
    QVERIFY(!d.widget<QGroupBox>("groupBox_2")->isFlat());
    QVERIFY(d.widget<QGroupBox>("groupBox_3")->isFlat());
    QCOMPARE(d.widget<QGroupBox>("groupBox_3")->title(), QString());

    // The widgets inside each group box are the box's children, not the dialog's, in the order the
    // form creates them.
    QCOMPARE(widgetChildren(d.widget<QGroupBox>("groupBox_2")),
             QStringList({"label_6", "comboBox_xiaoshudigit", "comboBox_zhengshudigit", "checkBox_zhengshu",
                          "label_5", "checkBox_xiaoshu", "comboBox_xiaoshubili", "label_7"}));
    QCOMPARE(widgetChildren(d.widget<QGroupBox>("groupBox")),
             QStringList({"comboBox_subnum", "label_2", "label", "checkBox_mut", "checkBox_add", "label_3",
                          "checkBox_sub", "comboBox_addnum", "comboBox_mutnum", "checkBox_div", "label_4",
                          "comboBox_divnum"}));
    QCOMPARE(widgetChildren(d.widget<QGroupBox>("groupBox_3")),
             QStringList({"pushButton_confirm", "pushButton_cancel"}));
}

void tst_DialogForm::gridCells_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QList<int>>("cell"); // row, column, row span, column span

    // Each cell is row, column, row span, column span; groupBox_3 takes all of row 1 across both
    // columns.
    QTest::newRow("groupBox") << "gridLayout_3" << "groupBox" << QList<int>{0, 0, 1, 1};
    QTest::newRow("groupBox_2") << "gridLayout_3" << "groupBox_2" << QList<int>{0, 1, 1, 1};
    QTest::newRow("groupBox_3") << "gridLayout_3" << "groupBox_3" << QList<int>{1, 0, 1, 2};

    // One row of gridLayout per operation, with its check box, label and combo in columns 0, 1 and
    // 2, so the row and column of the table are the expected cell.
    const char *operations[4][3] = {{"checkBox_add", "label", "comboBox_addnum"},
                                    {"checkBox_sub", "label_2", "comboBox_subnum"},
                                    {"checkBox_mut", "label_3", "comboBox_mutnum"},
                                    {"checkBox_div", "label_4", "comboBox_divnum"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            QTest::newRow(operations[row][column]) << "gridLayout" << operations[row][column]
                                                   << QList<int>{row, column, 1, 1};

    QTest::newRow("checkBox_zhengshu") << "gridLayout_2" << "checkBox_zhengshu" << QList<int>{0, 0, 1, 1};
    QTest::newRow("label_5") << "gridLayout_2" << "label_5" << QList<int>{0, 1, 1, 1};
    QTest::newRow("comboBox_zhengshudigit") << "gridLayout_2" << "comboBox_zhengshudigit" << QList<int>{0, 2, 1, 1};
    QTest::newRow("checkBox_xiaoshu") << "gridLayout_2" << "checkBox_xiaoshu" << QList<int>{1, 0, 1, 1};
    QTest::newRow("label_6") << "gridLayout_2" << "label_6" << QList<int>{1, 1, 1, 1};
    QTest::newRow("comboBox_xiaoshudigit") << "gridLayout_2" << "comboBox_xiaoshudigit" << QList<int>{1, 2, 1, 1};
    // label_7 spans columns 0 and 1 of row 2, leaving column 2 for comboBox_xiaoshubili.
    QTest::newRow("label_7") << "gridLayout_2" << "label_7" << QList<int>{2, 0, 1, 2};
    QTest::newRow("comboBox_xiaoshubili") << "gridLayout_2" << "comboBox_xiaoshubili" << QList<int>{2, 2, 1, 1};
}

void tst_DialogForm::gridCells()
{
    QFETCH(QString, layout);
    QFETCH(QString, widget);
    QFETCH(QList<int>, cell);

    NewDialog dialog;
    auto *grid = dialog.findChild<QGridLayout *>(layout);
    QVERIFY(grid);
    QWidget *w = dialog.findChild<QWidget *>(widget);
    QVERIFY(w);
    // The widget must belong to the widget that owns the grid, or indexOf would not find it as an
    // item of that grid.
    QCOMPARE(w->parentWidget(), grid->parentWidget());
    const int index = grid->indexOf(w);
    QVERIFY(index >= 0);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), cell);
    // No alignment is set on any grid item, so each fills its cell.
    QCOMPARE(grid->itemAt(index)->alignment(), Qt::Alignment());
}

void tst_DialogForm::buttonRow()
{
    NewDialog dialog;
    DialogDriver d(&dialog);
    auto *row = dialog.findChild<QHBoxLayout *>("horizontalLayout");
    QVERIFY(row);
    QCOMPARE(d.widget<QGroupBox>("groupBox_3")->layout(), row);
    QCOMPARE(row->count(), 3);
    // The expanding spacer comes before the buttons, so it takes the spare width and pushes both
    // buttons to the right.
    QSpacerItem *spacer = row->itemAt(0)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(40, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(row->itemAt(1)->widget(), d.widget<QPushButton>("pushButton_confirm"));
    QCOMPARE(row->itemAt(2)->widget(), d.widget<QPushButton>("pushButton_cancel"));
    QCOMPARE(d.widget<QPushButton>("pushButton_confirm")->text(), "确定");
    QCOMPARE(d.widget<QPushButton>("pushButton_cancel")->text(), "取消");

    // Three grids: the dialog's own holds the three group boxes, groupBox's holds 4 rows × 3
    // widgets = 12, and groupBox_2's holds 3 + 3 + 2 = 8.
    QCOMPARE(dialog.findChildren<QGridLayout *>().size(), 3);
    QCOMPARE(dialog.layout()->objectName(), "gridLayout_3");
    QCOMPARE(d.widget<QGroupBox>("groupBox")->layout()->objectName(), "gridLayout");
    QCOMPARE(d.widget<QGroupBox>("groupBox_2")->layout()->objectName(), "gridLayout_2");
    QCOMPARE(dialog.layout()->count(), 3);
    QCOMPARE(d.widget<QGroupBox>("groupBox")->layout()->count(), 12);
    QCOMPARE(d.widget<QGroupBox>("groupBox_2")->layout()->count(), 8);
}

void tst_DialogForm::labels()
{
    NewDialog dialog;
    const QList<std::pair<QString, QString>> expected = {
        {"label", "题数"}, {"label_2", "题数"}, {"label_3", "题数"}, {"label_4", "题数"},
        {"label_5", "位数"}, {"label_6", "位数"}, {"label_7", "小数题比例"}};
    // Checking the count first means the loop below covers every label, not just the named ones.
    QCOMPARE(dialog.findChildren<QLabel *>().size(), expected.size());
    for (const auto &[name, text] : expected) {
        auto *label = dialog.findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    }
}

void tst_DialogForm::checkBoxStates()
{
    NewDialog dialog;
    DialogDriver d(&dialog);
    // The whole-number box is shown ticked and cannot be changed by the user; every other box
    // starts enabled and unticked.
    QCheckBox *whole = d.widget<QCheckBox>("checkBox_zhengshu");
    QVERIFY(!whole->isEnabled());
    QVERIFY(whole->isCheckable());
    QVERIFY(whole->isChecked());
    QCOMPARE(whole->text(), "整数");
    const QList<std::pair<const char *, QString>> others = {{"checkBox_add", "加法"}, {"checkBox_sub", "减法"},
                                                            {"checkBox_mut", "乘法"}, {"checkBox_div", "除法"},
                                                            {"checkBox_xiaoshu", "小数"}};
    for (const auto &[name, text] : others) {
        QCheckBox *box = d.widget<QCheckBox>(name);
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), text);
    }
    QCOMPARE(dialog.findChildren<QCheckBox *>().size(), 6);
}

void tst_DialogForm::comboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    // The four count combos hold 5 to 50 in steps of 5, the two digit combos 1 to 3, and the share
    // combo 5% to 85%.
    for (const char *name : {"comboBox_addnum", "comboBox_subnum", "comboBox_mutnum", "comboBox_divnum"})
        QTest::newRow(name) << name << numbers(10, 5);
    for (const char *name : {"comboBox_zhengshudigit", "comboBox_xiaoshudigit"})
        QTest::newRow(name) << name << numbers(3, 1);
    QTest::newRow("comboBox_xiaoshubili") << "comboBox_xiaoshubili" << numbers(17, 5, "%");
}

void tst_DialogForm::comboItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    NewDialog dialog;
    auto *combo = dialog.findChild<QComboBox *>(name);
    QVERIFY(combo);
    QCOMPARE(itemTexts(combo), items);
    // No starting item is chosen beyond the first, and no combo accepts typed text.
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), items.first());
    QVERIFY(!combo->isEditable());
}

void tst_DialogForm::nothingElseSet()
{
    NewDialog dialog;
    DialogDriver d(&dialog);
    // Properties the form leaves alone keep Qt's defaults.
    QVERIFY(!dialog.isModal());
    QVERIFY(!d.widget<QPushButton>("pushButton_confirm")->isDefault());
    QVERIFY(!d.widget<QPushButton>("pushButton_cancel")->isDefault());
    QCOMPARE(dialog.minimumSize(), QSize(0, 0));
    QCOMPARE(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(dialog.findChildren<QComboBox *>().size(), 7);
    QCOMPARE(dialog.findChildren<QPushButton *>().size(), 2);
    QCOMPARE(dialog.findChildren<QGroupBox *>().size(), 3);
}

// Every text but the empty title of groupBox_3 goes through translation
// under the context "Dialog".
void tst_DialogForm::textsGoThroughTranslationUnderDialog()
{
    // The translator is present only while the dialog is built, so the marks prove the texts are
    // translated once, at construction.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    NewDialog dialog;
    QCoreApplication::removeTranslator(&translator);
    DialogDriver d(&dialog);

    QCOMPARE(dialog.windowTitle(), "[Dialog]新建");
    QCOMPARE(d.widget<QGroupBox>("groupBox")->title(), "[Dialog]选择题型");
    QCOMPARE(d.widget<QGroupBox>("groupBox_2")->title(), "[Dialog]数字类型");
    QCOMPARE(d.widget<QGroupBox>("groupBox_3")->title(), QString());
    QCOMPARE(d.widget<QCheckBox>("checkBox_add")->text(), "[Dialog]加法");
    QCOMPARE(d.widget<QLabel>("label_7")->text(), "[Dialog]小数题比例");
    QCOMPARE(d.widget<QPushButton>("pushButton_cancel")->text(), "[Dialog]取消");
    // Item 9 is the tenth item, "50"; item 16 of the share combo is "85%"; item texts are
    // translated like every other text.
    QCOMPARE(d.widget<QComboBox>("comboBox_addnum")->itemText(9), "[Dialog]50");
    QCOMPARE(d.widget<QComboBox>("comboBox_xiaoshubili")->itemText(16), "[Dialog]85%");
    QCOMPARE(d.widget<QComboBox>("comboBox_xiaoshudigit")->itemText(0), "[Dialog]1");
}

void tst_DialogForm::focusChainFollowsCreationOrder()
{
    // The chain is creation order with labels skipped, since they take no focus, and
    // checkBox_zhengshu skipped because it is disabled.
    const QStringList expected = {"comboBox_xiaoshudigit", "comboBox_zhengshudigit", "checkBox_xiaoshu",
                                  "comboBox_xiaoshubili", "comboBox_subnum", "checkBox_mut", "checkBox_add",
                                  "checkBox_sub", "comboBox_addnum", "comboBox_mutnum", "checkBox_div",
                                  "comboBox_divnum", "pushButton_confirm", "pushButton_cancel"};
    NewDialog dialog;
    dialog.show();
    // Keyboard focus and Tab only move inside the active window, so the test waits until the
    // dialog is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    DialogDriver d(&dialog);
    QWidget *first = d.widget<QWidget>("comboBox_xiaoshudigit");
    first->setFocus(Qt::TabFocusReason);
    QStringList visited = {QApplication::focusWidget()->objectName()};
    // Fourteen Tab presses over fourteen widgets give fifteen names, the last of which must be the
    // first again.
    for (int i = 1; i < expected.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Tab goes round the chain and comes back to the first widget.
    QCOMPARE(visited, expected + QStringList{expected.first()});
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(tst_DialogForm)
#include "tst_dialogform.moc"
