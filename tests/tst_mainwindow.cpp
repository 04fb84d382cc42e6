/*
 * Drives a shown MainWindow through its tool bar buttons and through the one NewDialog it owns,
 * then checks the worksheet labels, the answer toggle, clearing, printing to PDF and the trace
 * lines captured from standard output. Each test gets a fresh window and capture from init, and
 * cleanup deletes both. DialogDriver ticks and picks dialog widgets by object name. The helper
 * sheet reads the problems back from five form layouts in problem order. Print tests check the PDF
 * with the poppler tools pdfinfo and pdftotext, which must be on the path.
 */
#include "dialog_driver.h"
#include "mainwindow.h"
#include "newdialog.h"
#include "sheet_geometry.h"
#include "stdout_capture.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Removes every whitespace character, so PDF text with layout padding and line breaks compares
// equal to label text.
QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void afterStart();
    void newMathShowsTheOneModelessDialog();
    void confirmedDialogDrawsItsWorksheetAndHides();
    void answerToggleBeforeAnyWorksheet();
    void answerToggleAfterClearingBringsTheSheetBack();
    void sheetIsLaidOut_data();
    void sheetIsLaidOut();
    void printedSheet_data();
    void printedSheet();
    void printOnEmptySheetDoesNothing();
    void printAsksForAPrinter();
    void soak();

private:
    void trigger(const char *actionName);
    QAction *action(const char *name) const;
    NewDialog *dialog() const;
    // Opens the dialog, ticks the given operations and confirms.
    void confirmSheet(const QStringList &operations, const QString &count = "5");
    // The questions and answers on the sheet, in problem order.
    QList<std::pair<QString, QString>> sheet() const;
    qsizetype labelsOnSheet() const;

    // Both members are created in init and deleted in cleanup, so every test function starts from
    // a new window and an empty capture.
    MainWindow *m_window = nullptr;
    StdoutCapture *m_stdout = nullptr;
};

void tst_MainWindow::init()
{
    // The capture exists before the window is built, so anything written while the window is
    // constructed is captured; afterStart expects no trace lines at that point.
    m_stdout = new StdoutCapture;
    m_window = new MainWindow;
    m_window->show();
    // Waits until the window is on screen, so that later mouse clicks reach the tool bar buttons.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_MainWindow::cleanup()
{
    // The window goes first, so it is deleted while the capture is still in place.
    delete m_window;
    delete m_stdout;
}

QAction *tst_MainWindow::action(const char *name) const
{
    // Looks the action up by object name and yields null if the window has no such child.
    return m_window->findChild<QAction *>(QString::fromLatin1(name));
}

// Clicks the action's button on the tool bar.
void tst_MainWindow::trigger(const char *actionName)
{
    auto *toolBar = m_window->findChild<QToolBar *>("toolBar");
    QWidget *button = toolBar->widgetForAction(action(actionName));
    // A failure here returns from this helper only; the calling test is marked failed but goes on
    // running.
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

NewDialog *tst_MainWindow::dialog() const
{
    // Takes the first NewDialog child; afterStart checks that there is exactly one.
    return m_window->findChild<NewDialog *>();
}

void tst_MainWindow::confirmSheet(const QStringList &operations, const QString &count)
{
    trigger("action_newmath");
    DialogDriver user(dialog());
    for (const QString &name : operations) {
        // Object names come from the operation name, for example "add" gives checkBox_add and
        // comboBox_addnum.
        user.tick(qPrintable("checkBox_" + name));
        user.pick(qPrintable("comboBox_" + name + "num"), count);
    }
    user.confirm();
}

QList<std::pair<QString, QString>> tst_MainWindow::sheet() const
{
    // Collects formLayout_col1 to formLayout_col5 in column order; sheet assumes all five exist.
    QList<QFormLayout *> columns;
    for (int k = 1; k <= 5; ++k)
        columns << m_window->findChild<QFormLayout *>(QStringLiteral("formLayout_col%1").arg(k));
    QList<std::pair<QString, QString>> result;
    // Problem i sits in column i % 5 at row i / 5, so problem 7 is in formLayout_col3 at row 1.
    // With 20 problems every column has 4 rows, and i = 20 asks for row 4 of column 1, which ends
    // the loop.
    for (int i = 0;; ++i) {
        QFormLayout *column = columns[i % 5];
        if (i / 5 >= column->rowCount())
            return result;
        auto text = [&](QFormLayout::ItemRole role) {
            // Assumes both cells of the row hold QLabels; otherwise qobject_cast gives null and
            // the text call dereferences it.
            return qobject_cast<QLabel *>(column->itemAt(i / 5, role)->widget())->text();
        };
        result.append({text(QFormLayout::LabelRole), text(QFormLayout::FieldRole)});
    }
}

qsizetype tst_MainWindow::labelsOnSheet() const
{
    // Counts every QLabel under the scroll content widget. Each problem contributes a question
    // label and an answer label.
    return m_window->findChild<QWidget *>("scrollAreaWidgetContents")->findChildren<QLabel *>().size();
}

void tst_MainWindow::afterStart()
{
    QCOMPARE(m_window->objectName(), "MainWindow");
    QCOMPARE(m_window->windowTitle(), "Tallyfold");
    QCOMPARE(labelsOnSheet(), 0);
    for (QLabel *label : m_window->findChildren<QLabel *>())
        QVERIFY(label->text() != "TextLabel");
    QCOMPARE(action("action_showanswer")->text(), "显示答案");
    QCOMPARE(m_window->findChildren<NewDialog *>().size(), 1);
    QVERIFY(dialog()->isHidden());
    QCOMPARE(dialog()->parentWidget(), m_window);
    QVERIFY(dialog()->settings().maths.isEmpty());
    // Nothing is traced before a sheet is confirmed or toggled.
    QVERIFY(m_stdout->traceLines().isEmpty());
}

void tst_MainWindow::newMathShowsTheOneModelessDialog()
{
    NewDialog *const theDialog = dialog();
    trigger("action_newmath");
    QVERIFY(theDialog->isVisible());
    QVERIFY(!theDialog->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The tick must survive a second press of the action, which shows that the dialog is reused
    // and not rebuilt.
    DialogDriver(theDialog).tick("checkBox_sub");
    trigger("action_newmath");
    QCOMPARE(m_window->findChildren<NewDialog *>().size(), 1);
    QCOMPARE(dialog(), theDialog);
    QVERIFY(theDialog->isVisible());
    QVERIFY(DialogDriver(theDialog).widget<QCheckBox>("checkBox_sub")->isChecked());

    // The main window stays usable while the dialog is open.
    trigger("action_showanswer");
    QCOMPARE(action("action_showanswer")->text(), "隐藏答案");
}

void tst_MainWindow::confirmedDialogDrawsItsWorksheetAndHides()
{
    // Two operations with 10 problems each give 20 problems.
    confirmSheet({"add", "mut"}, "10");
    QVERIFY(dialog()->isHidden());
    const QList<Problem> &maths = dialog()->settings().maths;
    QCOMPARE(maths.size(), 20);
    const auto shown = sheet();
    QCOMPARE(shown.size(), 20);
    for (int i = 0; i < 20; ++i) {
        // Each question is shown with " =" added, in the order of settings().maths, and answer
        // cells stay empty while answers are hidden.
        QCOMPARE(shown[i].first, maths[i].question + " =");
        QCOMPARE(shown[i].second, QString());
    }
    QCOMPARE(m_stdout->traceLines().size(), 1);
    // One trace line per confirm, which starts with the problem count.
    QVERIFY(m_stdout->traceLines().first().startsWith("20 [("));
}

void tst_MainWindow::answerToggleBeforeAnyWorksheet()
{
    trigger("action_showanswer");
    QCOMPARE(action("action_showanswer")->text(), "隐藏答案");
    // The toggle sets the flag even with no problems, but draws no labels.
    QVERIFY(dialog()->settings().isShow);
    QCOMPARE(labelsOnSheet(), 0);

    confirmSheet({"sub"});
    QCOMPARE(action("action_showanswer")->text(), "隐藏答案");
    const QList<Problem> &maths = dialog()->settings().maths;
    const auto shown = sheet();
    QCOMPARE(shown.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(shown[i].second, maths[i].answer.toString());
    // The toggle with an empty sheet traced "0 []" first; the confirm traced the second line.
    QCOMPARE(m_stdout->traceLines().size(), 2);
    QCOMPARE(m_stdout->traceLines().first(), "0 []");
}

void tst_MainWindow::answerToggleAfterClearingBringsTheSheetBack()
{
    // Three operations with the default count of 5 give 15 problems.
    confirmSheet({"add", "sub", "div"});
    const auto before = sheet();
    QCOMPARE(before.size(), 15);

    trigger("action_clearmath");
    QCOMPARE(labelsOnSheet(), 0);
    // Clearing removes the labels but keeps the problems in the settings, so the toggle can redraw
    // them.
    QCOMPARE(dialog()->settings().maths.size(), 15);

    trigger("action_showanswer");
    const auto withAnswers = sheet();
    QCOMPARE(withAnswers.size(), 15);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(withAnswers[i].first, before[i].first);
        QCOMPARE(withAnswers[i].second, dialog()->settings().maths[i].answer.toString());
    }

    trigger("action_showanswer");
    QCOMPARE(action("action_showanswer")->text(), "显示答案");
    QCOMPARE(sheet(), before);
    // Hiding answers keeps the empty answer labels, so 15 problems still give 30 labels.
    QCOMPARE(labelsOnSheet(), 30);
}

void tst_MainWindow::sheetIsLaidOut_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("first confirm") << QStringList{"confirm"};
    QTest::newRow("show answers") << QStringList{"confirm", "toggle"};
    QTest::newRow("hide answers") << QStringList{"confirm", "toggle", "toggle"};
    QTest::newRow("clear, show answers") << QStringList{"confirm", "clear", "toggle"};
    QTest::newRow("clear, confirm") << QStringList{"confirm", "clear", "confirm"};
    QTest::newRow("confirm while answers shown") << QStringList{"confirm", "toggle", "confirm"};
    QTest::newRow("answers shown before the first confirm") << QStringList{"toggle", "confirm"};
    // "confirm 50" ticks four operations with 50 each, which gives 200 problems.
    QTest::newRow("200 problems") << QStringList{"confirm 50", "toggle"};
    QTest::newRow("200 problems, clear, show answers") << QStringList{"confirm 50", "toggle", "clear", "toggle"};
}

// After each step of the user's path, once pending events have run, every
// label on the sheet is laid out where the user can read it.
void tst_MainWindow::sheetIsLaidOut()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps) {
        if (step.startsWith("confirm"))
            confirmSheet({"add", "sub", "mut", "div"}, step == "confirm 50" ? "50" : "5");
        else if (step == "toggle")
            trigger("action_showanswer");
        else
            trigger("action_clearmath");
        // After a clear no labels remain; after any other step there are two per problem in the
        // settings.
        const qsizetype problems = step == "clear" ? 0 : dialog()->settings().maths.size();
        QCOMPARE(labelsOnSheet(), 2 * problems);
        // Retries until pending layout work settles or the default timeout runs out; an empty
        // string means sheetLayoutFault found nothing wrong.
        QTRY_COMPARE(sheetLayoutFault(*m_window), QString());
    }
}

void tst_MainWindow::printedSheet_data()
{
    QTest::addColumn<bool>("answersShown");
    QTest::addColumn<QPageSize::PageSizeId>("pageSize");
    QTest::addColumn<bool>("severalPages");
    QTest::newRow("answers hidden") << false << QPageSize::A4 << false;
    QTest::newRow("answers shown") << true << QPageSize::A4 << false;
    // A7 pages are small enough that 200 problems must spread over more than one page.
    QTest::newRow("small pages") << true << QPageSize::A7 << true;
}

// The PDF holds every question with " =", followed by its answer only while
// answers are shown; nothing else.
void tst_MainWindow::printedSheet()
{
    QFETCH(bool, answersShown);
    QFETCH(QPageSize::PageSizeId, pageSize);
    QFETCH(bool, severalPages);
    // Four operations with 50 each, so 200 problems are printed.
    confirmSheet({"add", "sub", "mut", "div"}, "50");
    if (answersShown)
        trigger("action_showanswer");

    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(pageSize));
    QVERIFY(m_window->print_sheet(printer));

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdf});
    // Waits up to 30 seconds; a tool that is missing or hangs fails the test with this message.
    QVERIFY2(pdfinfo.waitForFinished(30000), "pdfinfo (poppler-utils) did not run");
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // Reads the count from the "Pages: N" line; if the line is missing the capture is empty, toInt
    // gives 0 and both branches fail.
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    QVERIFY2(severalPages ? pages > 1 : pages == 1, qPrintable(info));

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checks the PDF header bytes, so the output is a PDF and not an empty or foreign file.
    QVERIFY(file.read(5) == "%PDF-");

    QProcess pdftotext;
    // "-layout" keeps the page arrangement and "-" sends the text to standard output.
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
    QCOMPARE(pdftotext.exitCode(), 0);
    QString text = withoutBlanks(QString::fromUtf8(pdftotext.readAllStandardOutput()));

    // Read row by row, each problem is its question, " =" and its answer.
    for (const auto &[question, answer] : sheet()) {
        const QString printed = withoutBlanks(question + answer);
        const qsizetype at = text.indexOf(printed);
        QVERIFY2(at >= 0, qPrintable(printed));
        // Each match is cut out once found, so two equal problems need two printed copies, and
        // whatever is left over was printed without belonging to any problem.
        text.remove(at, printed.size());
    }
    QVERIFY2(text.isEmpty(), qPrintable(text));
}

void tst_MainWindow::printOnEmptySheetDoesNothing()
{
    bool dialogOpened = false;
    // Records and rejects any modal dialog, so a print dialog cannot block the test.
    auto watchdog = [&dialogOpened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            dialogOpened = true;
            static_cast<QDialog *>(modal)->reject();
        }
    };
    // If printing opened a modal dialog, this timer fires inside the dialog's event loop after 500
    // ms and closes it.
    QTimer::singleShot(500, this, watchdog);
    // Printing before any sheet exists must not ask for a printer.
    trigger("action_printmath");

    confirmSheet({"add"});
    trigger("action_clearmath");
    QTimer::singleShot(500, this, watchdog);
    trigger("action_printmath");
    // Waits past the 500 ms of the second timer, so the watchdog runs before the check.
    QTest::qWait(600);
    QVERIFY(!dialogOpened);
}

void tst_MainWindow::printAsksForAPrinter()
{
    confirmSheet({"add"});
    QPrintDialog *asked = nullptr;
    // A zero-delay timer runs inside the modal dialog's event loop, since the click does not
    // return until that dialog closes.
    QTimer::singleShot(0, this, [&asked] {
        asked = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (asked)
            asked->reject();
    });
    trigger("action_printmath");
    QVERIFY(asked);
    // Rejecting the printer dialog leaves the sheet as it was.
    QCOMPARE(sheet().size(), 5);
}

// Confirm the largest sheet, toggle the answers and clear, 500 times: what
// the window holds comes back to the same count every round.
void tst_MainWindow::soak()
{
    trigger("action_newmath");
    DialogDriver user(dialog());
    // Four operations with 50 each give 200 problems, which is 400 labels per round.
    for (const char *operation : {"add", "sub", "mut", "div"}) {
        user.tick(qPrintable(QStringLiteral("checkBox_%1").arg(operation)));
        user.pick(qPrintable(QStringLiteral("comboBox_%1num").arg(operation)), "50");
    }
    // These settings are made once and stay in the dialog for all rounds.
    user.pick("comboBox_zhengshudigit", "3");
    user.tick("checkBox_xiaoshu");
    user.pick("comboBox_xiaoshudigit", "3");
    user.pick("comboBox_xiaoshubili", "85%");

    qsizetype labels = -1;
    qsizetype objects = -1;
    const int rounds = 500;
    for (int round = 0; round < rounds; ++round) {
        // The dialog hides itself after each confirm, so it is shown again before confirming.
        dialog()->show();
        user.confirm();
        QCOMPARE(labelsOnSheet(), 400);
        trigger("action_showanswer");
        trigger("action_clearmath");
        // Lets pending events run before the objects are counted.
        QCoreApplication::processEvents();
        QCOMPARE(labelsOnSheet(), 0);
        const qsizetype labelsNow = m_window->findChildren<QLabel *>().size();
        const qsizetype objectsNow = m_window->findChildren<QObject *>().size();
        // The first round sets the baseline, and every later round must return to exactly those
        // counts, so nothing piles up.
        if (round == 0) {
            labels = labelsNow;
            objects = objectsNow;
        }
        QCOMPARE(labelsNow, labels);
        QCOMPARE(objectsNow, objects);
    }
    // Two lines per round, one from the confirm and one from the toggle, so clearing traces
    // nothing.
    QCOMPARE(m_stdout->traceLines().size(), 2 * rounds);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
