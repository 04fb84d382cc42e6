/*
 * Checks how MainWindow draws a Settings record onto the worksheet and clears it. set_Label places
 * problem i in column i % 5 of five form layouts inside the scroll area's contents widget, as a
 * question label and an answer label. delete_Label empties them. The helpers locate the columns
 * and the sheet by object name and count labels, so the checks follow the widget tree. Drawing is
 * wrapped in StdoutCapture, because each set_Label call prints one trace line, which the last two
 * tests compare exactly.
 */
#include "decimal_testing.h"
#include "mainwindow.h"
#include "newdialog.h"
#include "sheet_geometry.h"
#include "stdout_capture.h"

#include <QFormLayout>
#include <QLabel>
#include <QTest>

namespace {

// n problems with distinct questions; the answers include trailing zeros,
// zero with places and a value below one.
QList<Problem> problems(int n)
{
    // Answers cycle with i % 5, so with n ≥ 4 the first row of columns 0 to 3 holds "4.10",
    // "0.00", "0.35" and "37.100". The drawing test reads these back to confirm that trailing
    // zeros are kept.
    const QList<Decimal> answers = {dec("4.10"), dec("0.00"), dec("0.35"), dec("37.100"), dec("12")};
    QList<Problem> result;
    for (int i = 0; i < n; ++i)
        result.append(Problem{QStringLiteral("%1 ＋ %2").arg(i).arg(i + 1), answers[i % answers.size()]});
    return result;
}

QList<QFormLayout *> columns(const MainWindow &window)
{
    QList<QFormLayout *> result;
    for (int k = 1; k <= 5; ++k)
        result << window.findChild<QFormLayout *>(QStringLiteral("formLayout_col%1").arg(k));
    return result;
}

QWidget *sheet(const MainWindow &window)
{
    return window.findChild<QWidget *>("scrollAreaWidgetContents");
}

qsizetype labelsOnSheet(const MainWindow &window)
{
    // Counts every label below the sheet, questions and answers alike, so a drawn list of n
    // problems should give 2n.
    return sheet(window)->findChildren<QLabel *>().size();
}

QList<int> rowCounts(const MainWindow &window)
{
    QList<int> result;
    for (QFormLayout *layout : columns(window))
        result << layout->rowCount();
    return result;
}

QLabel *labelAt(QFormLayout *layout, int row, QFormLayout::ItemRole role)
{
    QLayoutItem *item = layout->itemAt(row, role);
    // Returns null for an empty cell or a cell whose widget is not a QLabel.
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

} // namespace

class tst_Worksheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmpty();
    void drawing_data();
    void drawing();
    void layoutInShownWindow_data();
    void layoutInShownWindow();
    void drawingAfterDrawingLeavesNoEarlierLabel();
    void clearingTwice();
    void clearingKeepsTheRecord();
    void traceLinePerDrawing();
    void traceLineOfEmptyList();
};

// The clearing at construction removes the form's placeholder row and
// nothing else.
void tst_Worksheet::startsEmpty()
{
    QMainWindow formOnly;
    Ui_MainWindow ui;
    ui.setupUi(&formOnly);
    // Counts the sheet's objects in the bare form, placeholders included, as the baseline.
    const qsizetype objectsWithPlaceholders =
        formOnly.findChild<QWidget *>("scrollAreaWidgetContents")->findChildren<QObject *>().size();

    MainWindow window;
    QCOMPARE(rowCounts(window), QList<int>({0, 0, 0, 0, 0}));
    QCOMPARE(labelsOnSheet(window), 0);
    // Two fewer than the bare form: exactly the two placeholder labels checked by name below.
    QCOMPARE(sheet(window)->findChildren<QObject *>().size(), objectsWithPlaceholders - 2);
    QVERIFY(sheet(window)->findChildren<QLabel *>("label").isEmpty());
    QVERIFY(sheet(window)->findChildren<QLabel *>("label_2").isEmpty());
}

void tst_Worksheet::drawing_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("isShow");
    QTest::addColumn<QList<int>>("rows");

    for (bool isShow : {false, true}) {
        const char *state = isShow ? "shown" : "hidden";
        QTest::addRow("0, %s", state) << 0 << isShow << QList<int>{0, 0, 0, 0, 0};
        QTest::addRow("1, %s", state) << 1 << isShow << QList<int>{1, 0, 0, 0, 0};
        // Seven problems fall into columns 0,1,2,3,4,0,1, giving rows {2,2,1,1,1}. 200 problems
        // give 40 rows in each column.
        QTest::addRow("7, %s", state) << 7 << isShow << QList<int>{2, 2, 1, 1, 1};
        QTest::addRow("200, %s", state) << 200 << isShow << QList<int>{40, 40, 40, 40, 40};
    }
}

// Problem i sits in column i % 5, row i / 5: the question with " =" in the
// label role, the answer (only while shown) in the field role.
void tst_Worksheet::drawing()
{
    QFETCH(int, count);
    QFETCH(bool, isShow);
    QFETCH(QList<int>, rows);

    MainWindow window;
    window.show();
    Settings settings;
    settings.maths = problems(count);
    settings.isShow = isShow;
    {
        StdoutCapture capture;
        window.set_Label(settings);
    }
    QCoreApplication::processEvents(); // the layouts show new labels from the event loop

    QCOMPARE(rowCounts(window), rows);
    QCOMPARE(labelsOnSheet(window), 2 * count);
    const QList<QFormLayout *> layouts = columns(window);
    for (int i = 0; i < count; ++i) {
        QFormLayout *layout = layouts[i % 5];
        QLabel *question = labelAt(layout, i / 5, QFormLayout::LabelRole);
        QLabel *answer = labelAt(layout, i / 5, QFormLayout::FieldRole);
        QVERIFY(question && answer);
        QCOMPARE(question->objectName(), "label_i_0");
        QCOMPARE(answer->objectName(), "label_i_1");
        QCOMPARE(question->text(), settings.maths[i].question + " =");
        // While hidden, the answer label still exists but is empty, which keeps the label count at
        // 2·count.
        QCOMPARE(answer->text(), isShow ? settings.maths[i].answer.toString() : QString());
        QCOMPARE(question->parentWidget(), layout->parentWidget());
        QCOMPARE(answer->parentWidget(), layout->parentWidget());
        QVERIFY(question->isVisible() && answer->isVisible());
    }
    if (isShow && count >= 4) {
        QCOMPARE(labelAt(layouts[0], 0, QFormLayout::FieldRole)->text(), "4.10");
        QCOMPARE(labelAt(layouts[1], 0, QFormLayout::FieldRole)->text(), "0.00");
        QCOMPARE(labelAt(layouts[2], 0, QFormLayout::FieldRole)->text(), "0.35");
        QCOMPARE(labelAt(layouts[3], 0, QFormLayout::FieldRole)->text(), "37.100");
    }
}

void tst_Worksheet::layoutInShownWindow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("afterClearing");
    for (int count : {1, 7, 200}) {
        QTest::addRow("%d, fresh", count) << count << false;
        QTest::addRow("%d, after clearing", count) << count << true;
    }
}

// Drawn onto an empty sheet, in a shown window, every label ends up laid out
// in its column once pending events have run; so does the redraw over it.
void tst_Worksheet::layoutInShownWindow()
{
    QFETCH(int, count);
    QFETCH(bool, afterClearing);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Settings settings;
    StdoutCapture capture;
    if (afterClearing) {
        settings.maths = problems(23);
        window.set_Label(settings);
        // QTRY_COMPARE retries while processing events until sheetLayoutFault returns an empty
        // string, or it times out.
        QTRY_COMPARE(sheetLayoutFault(window), QString());
        window.delete_Label();
        // Runs pending events after clearing, so the redraw starts from a sheet whose removals
        // have been processed.
        QCoreApplication::processEvents();
    }
    settings.maths = problems(count);
    window.set_Label(settings);
    QTRY_COMPARE(sheetLayoutFault(window), QString());
    QCOMPARE(labelsOnSheet(window), 2 * count);

    settings.isShow = true;
    window.set_Label(settings);
    QTRY_COMPARE(sheetLayoutFault(window), QString());
    // Redrawing the same list with answers shown must not double the labels, since the earlier
    // ones are removed first.
    QCOMPARE(labelsOnSheet(window), 2 * count);
}

void tst_Worksheet::drawingAfterDrawingLeavesNoEarlierLabel()
{
    MainWindow window;
    // Counts the labels in the whole window, not only the sheet. Ending at +14 shows that the 400
    // labels from the first drawing are gone entirely and not just taken out of the layouts.
    const qsizetype labelsInWindow = window.findChildren<QLabel *>().size();
    Settings settings;
    StdoutCapture capture;
    settings.maths = problems(200);
    window.set_Label(settings);
    settings.maths = problems(7);
    settings.isShow = true;
    window.set_Label(settings);

    QCOMPARE(rowCounts(window), QList<int>({2, 2, 1, 1, 1}));
    QCOMPARE(labelsOnSheet(window), 14);
    QCOMPARE(window.findChildren<QLabel *>().size(), labelsInWindow + 14);
    // Row 1 of column 0 holds problem 5 of the second list.
    QCOMPARE(labelAt(columns(window)[0], 1, QFormLayout::LabelRole)->text(), "5 ＋ 6 =");
}

void tst_Worksheet::clearingTwice()
{
    MainWindow window;
    Settings settings;
    settings.maths = problems(23);
    {
        StdoutCapture capture;
        window.set_Label(settings);
    }
    window.delete_Label();
    QCOMPARE(rowCounts(window), QList<int>({0, 0, 0, 0, 0}));
    QCOMPARE(labelsOnSheet(window), 0);
    // Clearing an already empty sheet leaves the same zero counts.
    window.delete_Label();
    QCOMPARE(rowCounts(window), QList<int>({0, 0, 0, 0, 0}));
    QCOMPARE(labelsOnSheet(window), 0);
}

void tst_Worksheet::clearingKeepsTheRecord()
{
    MainWindow window;
    Settings settings;
    settings.maths = problems(3);
    settings.isShow = true;
    StdoutCapture capture;
    window.set_Label(settings);
    window.delete_Label();
    // delete_Label only touches widgets. The caller's record keeps its problems and flag and can
    // be drawn again, which gives three problems in columns 0 to 2.
    QCOMPARE(settings.maths.size(), 3);
    QVERIFY(settings.isShow);
    window.set_Label(settings);
    QCOMPARE(rowCounts(window), QList<int>({1, 1, 1, 0, 0}));
}

void tst_Worksheet::traceLinePerDrawing()
{
    MainWindow window;
    Settings settings;
    settings.maths = {Problem{"3 ＋ 4", dec("7")}, Problem{"4.10 - 4.10", dec("0.00")}};
    StdoutCapture capture;
    window.set_Label(settings);
    settings.isShow = true;
    window.set_Label(settings);
    window.delete_Label();
    // One line for each set_Label call and none for delete_Label. The line gives the problem
    // count, then each question and answer text in brackets, and it is the same whether answers
    // are shown or not.
    QCOMPARE(capture.text(), "2 [(3 ＋ 4, 7), (4.10 - 4.10, 0.00)]\n"
                             "2 [(3 ＋ 4, 7), (4.10 - 4.10, 0.00)]\n");
}

void tst_Worksheet::traceLineOfEmptyList()
{
    MainWindow window;
    StdoutCapture capture;
    window.set_Label(Settings());
    // An empty list still prints a line, with count 0 and empty brackets.
    QCOMPARE(capture.text(), "0 []\n");
}

QTEST_MAIN(tst_Worksheet)
#include "tst_worksheet.moc"
