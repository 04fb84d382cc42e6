#include "mainwindow.h"
#include "newdialog.h"

#include <QCheckBox>
#include <QComboBox>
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

// Starts a window, shows it until the event loop is idle, and closes it.
template<typename Window>
void startAndSettle()
{
    Window window;
    window.show();
    // Spin rather than wait, so that no timer granularity enters the figure.
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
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
};

// Both start-ups once, so that neither pays alone for loading fonts.
void tallyfold_bench::initTestCase()
{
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

// The answer toggle's redraw of 200 problems, until the window has shown,
// laid out and painted the new labels.
void tallyfold_bench::redrawLargestSheetWithAnswers()
{
    NewDialog dialog;
    Settings settings = largestSheet(dialog);
    settings.isShow = true;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QuietStdout quiet;
    QBENCHMARK {
        window.set_Label(settings);
        QCoreApplication::processEvents();
    }
}

// The floor of a redraw: 400 labels with texts placed into five new form
// layouts of a shown window, shown, laid out and painted; each round first
// deletes the previous round's.
void tallyfold_bench::create400LabelsInFiveFormLayouts()
{
    NewDialog dialog;
    const Settings settings = largestSheet(dialog);
    QWidget page;
    auto *row = new QHBoxLayout(&page);
    page.resize(752, 602);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QList<QWidget *> columns;
    QBENCHMARK {
        qDeleteAll(columns);
        columns.clear();
        QFormLayout *layouts[5];
        for (int k = 0; k < 5; ++k) {
            columns << new QWidget(&page);
            layouts[k] = new QFormLayout(columns[k]);
            row->addWidget(columns[k]);
        }
        for (qsizetype i = 0; i < settings.maths.size(); ++i) {
            auto *question = new QLabel(settings.maths[i].question + " =", columns[0]);
            auto *answer = new QLabel(settings.maths[i].answer.toString(), columns[0]);
            layouts[i % 5]->setWidget(int(i / 5), QFormLayout::LabelRole, question);
            layouts[i % 5]->setWidget(int(i / 5), QFormLayout::FieldRole, answer);
        }
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(tallyfold_bench)
#include "tallyfold_bench.moc"
