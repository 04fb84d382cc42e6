#include "mainwindow.h"
#include "newdialog.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

// Sends standard output to /dev/null while alive, so that trace lines do
// not drown the results (writing them is still measured).
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }

private:
    int m_saved;
};

// Runs the event loop until it is about to wait: every posted event (shows,
// layout requests, paints) has been delivered.
void runUntilIdle()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    loop.exec();
}

// Reports the median wall time of measure() over rounds, each preceded by
// prepare(), which is not timed.
template<typename Prepare, typename Measure>
void reportMedian(Prepare prepare, Measure measure)
{
    constexpr int Rounds = 15;
    QList<qint64> times;
    for (int round = 0; round < Rounds; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measure();
        times.append(timer.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + Rounds / 2, times.end());
    QTest::setBenchmarkResult(times[Rounds / 2] / 1e6, QTest::WalltimeMilliseconds);
}

// The offscreen platform warns at every window shown; nothing else is dropped.
QtMessageHandler previousMessageHandler = nullptr;
void dropSizeHintsWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    previousMessageHandler(type, context, message);
}

// Records the largest choices in the dialog's record, as a confirm would.
Settings &chooseLargest(NewDialog &dialog)
{
    Settings &s = dialog.settings();
    s.mathtype_num = LargestCounts;
    s.numbertype_length = {Digits, Places};
    s.numbertype_percent = {100 - Share, Share};
    s.maths = {};
    return s;
}

Settings largestSheet(NewDialog &dialog)
{
    Settings &s = chooseLargest(dialog);
    dialog.generate_maths();
    return s;
}

// A main window with the same six Chinese texts on its tool bar, so that it
// loads the same CJK font.
class PlainWindow : public QMainWindow
{
public:
    PlainWindow()
    {
        QToolBar *toolBar = addToolBar(QStringLiteral("toolBar"));
        for (const char *text : {"新建题目", "打开", "保存", "清空", "显示答案", "打印"})
            toolBar->addAction(QString::fromUtf8(text));
        resize(752, 602);
    }
};

// A shown window of five plain form-layout columns, side by side: the floor
// of the worksheet.
class PlainColumns
{
public:
    PlainColumns() : m_row(new QHBoxLayout(&m_page))
    {
        m_page.resize(752, 602);
        m_page.show();
    }

    bool isExposed() { return QTest::qWaitForWindowExposed(&m_page); }

    // Deletes the columns with their labels and adds five new empty ones.
    void renew()
    {
        qDeleteAll(m_columns);
        m_columns.clear();
        for (int k = 0; k < 5; ++k) {
            m_columns << new QWidget(&m_page);
            new QFormLayout(m_columns[k]);
            m_row->addWidget(m_columns[k]);
        }
    }

    // Removes every row of every column.
    void clear()
    {
        for (QWidget *column : m_columns) {
            auto *layout = static_cast<QFormLayout *>(column->layout());
            while (layout->rowCount() > 0)
                layout->removeRow(0);
        }
    }

    // Places problem i in column i % 5, row i / 5, as the worksheet does.
    void fill(const Settings &settings, bool withAnswers)
    {
        for (qsizetype i = 0; i < settings.maths.size(); ++i) {
            auto *question = new QLabel(settings.maths[i].question + " =", m_columns[0]);
            auto *answer = new QLabel(m_columns[0]);
            if (withAnswers)
                answer->setText(settings.maths[i].answer.toString());
            auto *layout = static_cast<QFormLayout *>(m_columns[i % 5]->layout());
            layout->setWidget(int(i / 5), QFormLayout::LabelRole, question);
            layout->setWidget(int(i / 5), QFormLayout::FieldRole, answer);
        }
    }

private:
    QWidget m_page;
    QHBoxLayout *m_row;
    QList<QWidget *> m_columns;
};

// Starts a window, shows it until the event loop is idle, and closes it.
template<typename Window>
void startAndSettle()
{
    Window window;
    window.show();
    // Spin rather than wait, so that no timer granularity enters the figure.
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    runUntilIdle();
}

} // namespace

class tallyfold_bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startMainWindow();
    void startPlainWindow();
    void generateLargestSheet();
    void drawsOfLargestSheet();
    void confirmLargestSheet();
    void redrawLargestSheetWithAnswers();
    void create400LabelsInFiveFormLayouts();
    void drawLargestSheetOntoEmptySheet();
    void fill400LabelsIntoEmptyFormLayouts();
};

// Both start-ups once, so that neither pays alone for loading fonts.
void tallyfold_bench::initTestCase()
{
    previousMessageHandler = qInstallMessageHandler(dropSizeHintsWarning);
    startAndSettle<PlainWindow>();
    startAndSettle<MainWindow>();
}

// Constructing the main window with its dialog, showing it until the event
// loop is idle, and destroying it; compare with startPlainWindow.
void tallyfold_bench::startMainWindow()
{
    QBENCHMARK {
        startAndSettle<MainWindow>();
    }
}

void tallyfold_bench::startPlainWindow()
{
    QBENCHMARK {
        startAndSettle<PlainWindow>();
    }
}

void tallyfold_bench::generateLargestSheet()
{
    NewDialog dialog;
    Settings &s = chooseLargest(dialog);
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

// One click on "确定" with the largest choices and no receiver: reading the
// form, generating, emitting and hiding; compare with generateLargestSheet.
void tallyfold_bench::confirmLargestSheet()
{
    NewDialog dialog;
    for (const char *name : {"checkBox_add", "checkBox_sub", "checkBox_mut", "checkBox_div", "checkBox_xiaoshu"})
        dialog.findChild<QCheckBox *>(name)->setChecked(true);
    for (const char *name : {"comboBox_addnum", "comboBox_subnum", "comboBox_mutnum", "comboBox_divnum"})
        dialog.findChild<QComboBox *>(name)->setCurrentText("50");
    dialog.findChild<QComboBox *>("comboBox_zhengshudigit")->setCurrentText("3");
    dialog.findChild<QComboBox *>("comboBox_xiaoshudigit")->setCurrentText("3");
    dialog.findChild<QComboBox *>("comboBox_xiaoshubili")->setCurrentText("85%");
    auto *confirm = dialog.findChild<QPushButton *>("pushButton_confirm");
    QBENCHMARK {
        QTest::mouseClick(confirm, Qt::LeftButton);
    }
    QCOMPARE(dialog.settings().maths.size(), 200);
    QCOMPARE(dialog.settings().numbertype_percent, QList<int>({15, 85}));
}

// The answer toggle's redraw of 200 problems over the sheet it replaces,
// until the event loop is idle: the new labels are shown, laid out and painted.
void tallyfold_bench::redrawLargestSheetWithAnswers()
{
    NewDialog dialog;
    Settings settings = largestSheet(dialog);
    settings.isShow = true;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QuietStdout quiet;
    window.set_Label(settings);
    runUntilIdle();
    QBENCHMARK {
        window.set_Label(settings);
        runUntilIdle();
    }
}

// The floor of a redraw: each round deletes the previous round's five form
// layouts with their labels and places 400 labels with texts into five new
// ones of a shown window, until the event loop is idle.
void tallyfold_bench::create400LabelsInFiveFormLayouts()
{
    NewDialog dialog;
    const Settings settings = largestSheet(dialog);
    PlainColumns page;
    QVERIFY(page.isExposed());
    auto replaceColumns = [&] {
        page.renew();
        page.fill(settings, true);
        runUntilIdle();
    };
    replaceColumns();
    QBENCHMARK {
        replaceColumns();
    }
}

// The first "确定", and every drawing after "清空": 200 problems without
// answers drawn onto the empty sheet of a shown window, until idle.
void tallyfold_bench::drawLargestSheetOntoEmptySheet()
{
    NewDialog dialog;
    const Settings settings = largestSheet(dialog);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QuietStdout quiet;
    reportMedian(
        [&] {
            window.delete_Label();
            runUntilIdle();
        },
        [&] {
            window.set_Label(settings);
            runUntilIdle();
        });
}

// Its floor: 400 labels, the answers without text, placed into five empty
// form layouts of a shown window, until idle.
void tallyfold_bench::fill400LabelsIntoEmptyFormLayouts()
{
    NewDialog dialog;
    const Settings settings = largestSheet(dialog);
    PlainColumns page;
    QVERIFY(page.isExposed());
    page.renew();
    reportMedian(
        [&] {
            page.clear();
            runUntilIdle();
        },
        [&] {
            page.fill(settings, false);
            runUntilIdle();
        });
}

QTEST_MAIN(tallyfold_bench)
#include "tallyfold_bench.moc"
