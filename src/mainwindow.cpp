/*
 * Shows the generated problems as a five-column worksheet and prints it. The window owns the
 * options dialog and points curr_settings at the dialog's record. The dialog's new_math_signal
 * feeds set_Label, which writes a trace line, empties the five form layouts and refills them with
 * one question label and one answer label per problem. The answer toggle flips isShow in that same
 * record and redraws from it; clearing only removes rows and leaves the record alone. Printing
 * reads the texts back from the layouts' labels, so it prints them as shown and paints them page
 * by page.
 */
#include "mainwindow.h"

#include "newdialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextStream>

#include <algorithm>

namespace {

// One line: the count, a blank, then each problem as (question, answer).
void writeTrace(const QList<Problem> &maths)
{
    // Writes to standard output; the line ends with endl, so it is flushed at each drawing.
    QTextStream out(stdout);
    out << maths.size() << " [";
    for (qsizetype i = 0; i < maths.size(); ++i) {
        if (i > 0)
            out << ", ";
        out << '(' << maths[i].question << ", " << maths[i].answer.toString() << ')';
    }
    out << ']' << Qt::endl;
}

// What one column of the sheet shows: per row, the question and the answer.
using SheetColumn = QList<std::pair<QString, QString>>;

QString labelText(const QFormLayout *layout, int row, QFormLayout::ItemRole role)
{
    // A missing cell, or a widget that is not a label, gives an empty text rather than failing.
    const QLayoutItem *item = layout->itemAt(row, role);
    const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// Widest question and widest answer of a column.
std::pair<int, int> widths(const SheetColumn &column, const QFontMetrics &metrics)
{
    int question = 0;
    int answer = 0;
    for (const auto &[q, a] : column) {
        question = std::max(question, metrics.horizontalAdvance(q));
        answer = std::max(answer, metrics.horizontalAdvance(a));
    }
    return {question, answer};
}

// Draws the five columns side by side, row by row, on as many pages as they
// need, shrinking the font when a column would run into the next.
void paintSheet(QPrinter &printer, QPainter &painter, const QList<SheetColumn> &columns)
{
    const QRect page = painter.viewport();
    const int columnWidth = page.width() / 5;

    // The widest column decides: its longest question, its longest answer and four spaces of room
    // must fit into one fifth of the page width.
    int needed = 0;
    for (const SheetColumn &column : columns) {
        const auto [question, answer] = widths(column, painter.fontMetrics());
        needed = std::max(needed, question + answer + 4 * painter.fontMetrics().horizontalAdvance(u' '));
    }
    if (needed > columnWidth) {
        QFont smaller = painter.font();
        // The font shrinks in proportion, in points or else in pixels: a column width of 150
        // against 200 needed turns 12 points into 9.
        if (smaller.pointSizeF() > 0)
            smaller.setPointSizeF(smaller.pointSizeF() * columnWidth / needed);
        else
            smaller.setPixelSize(std::max(1, smaller.pixelSize() * columnWidth / needed));
        painter.setFont(smaller);
    }

    const QFontMetrics metrics = painter.fontMetrics();
    // Rows are one and a half lines apart; a page 1000 high with rows 30 apart holds 33 rows, and
    // row 33 starts a new page at the top.
    const int rowHeight = metrics.lineSpacing() * 3 / 2;
    const int rowsPerPage = std::max(1, page.height() / rowHeight);
    // Answers line up within a column, as the form layouts show them.
    QList<int> answerOffsets;
    for (const SheetColumn &column : columns)
        answerOffsets.append(widths(column, metrics).first + metrics.horizontalAdvance(u' '));

    // Column 1 has the most rows, since problem i goes to column i % 5: 12 problems give columns
    // of 3, 3, 2, 2 and 2 rows, and the inner loop stops at the first column that has run out.
    const int rows = int(columns.first().size());
    for (int row = 0; row < rows; ++row) {
        if (row > 0 && row % rowsPerPage == 0)
            printer.newPage();
        const int baseline = (row % rowsPerPage) * rowHeight + metrics.ascent();
        for (int k = 0; k < 5 && row < columns[k].size(); ++k) {
            painter.drawText(k * columnWidth, baseline, columns[k][row].first);
            painter.drawText(k * columnWidth + answerOffsets[k], baseline, columns[k][row].second);
        }
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_newDialog(new NewDialog(this))
{
    m_ui.setupUi(this);
    // Points at the dialog's own record, so choices confirmed later are seen here without copying.
    curr_settings = &m_newDialog->settings();

    connect(m_ui.action_newmath, &QAction::triggered, m_newDialog, &QWidget::show);
    connect(m_ui.action_clearmath, &QAction::triggered, this, &MainWindow::delete_Label);
    connect(m_ui.action_showanswer, &QAction::triggered, this, &MainWindow::show_or_hide_answer);
    connect(m_ui.action_printmath, &QAction::triggered, this, &MainWindow::print_math);
    connect(m_newDialog, &NewDialog::new_math_signal, this, &MainWindow::set_Label);

    // Empties the columns so the sheet starts blank, whatever rows the form file set up.
    delete_Label();
}

void MainWindow::show_or_hide_answer()
{
    // Flips isShow in the dialog's record itself; update_settings leaves isShow untouched, so the
    // next confirm keeps the current answer setting.
    curr_settings = &m_newDialog->settings();
    if (curr_settings->isShow) {
        curr_settings->isShow = false;
        m_ui.action_showanswer->setText(QStringLiteral("显示答案"));
    } else {
        curr_settings->isShow = true;
        m_ui.action_showanswer->setText(QStringLiteral("隐藏答案"));
    }
    set_Label(*curr_settings);
}

std::array<QFormLayout *, 5> MainWindow::columnLayouts() const
{
    return {m_ui.formLayout_col1, m_ui.formLayout_col2, m_ui.formLayout_col3, m_ui.formLayout_col4,
            m_ui.formLayout_col5};
}

void MainWindow::delete_Label()
{
    for (QFormLayout *column : columnLayouts()) {
        // The count is taken first because each removeRow(0) shrinks the layout; removing row 0 r
        // times empties it, and removeRow also deletes that row's labels.
        const int r = column->rowCount();
        for (int row = 0; row < r; ++row)
            column->removeRow(0);
    }
}

void MainWindow::set_Label(const Settings &setting)
{
    // The trace is written before clearing, once per call, and that includes each answer toggle.
    writeTrace(setting.maths);
    delete_Label();

    // Held layouts let every label be placed and shown first, so that each
    // column is laid out once, from the event loop, not once per label.
    const auto columns = columnLayouts();
    for (QFormLayout *column : columns)
        column->setEnabled(false);
    for (qsizetype i = 0; i < setting.maths.size(); ++i) {
        const Problem &problem = setting.maths[i];
        // Labels start under the first column's widget; setWidget moves each one to the widget of
        // the column it lands in.
        auto *label = new QLabel(m_ui.widget_col1);
        label->setObjectName("label_i_0");
        label->setText(problem.question + " =");
        auto *label_2 = new QLabel(m_ui.widget_col1);
        label_2->setObjectName("label_i_1");
        if (setting.isShow)
            label_2->setText(problem.answer.toString());

        // Problem 7 goes to columns[2], row 1.
        QFormLayout *column = columns[i % 5];
        const int row = int(i / 5);
        column->setWidget(row, QFormLayout::LabelRole, label);
        column->setWidget(row, QFormLayout::FieldRole, label_2);
        // New children of a shown widget are not shown on their own, so they are shown here; a
        // hidden window shows them when it is shown itself.
        if (column->parentWidget()->isVisible()) {
            label->show();
            label_2->show();
        }
    }
    for (QFormLayout *column : columns)
        column->setEnabled(true);
}

void MainWindow::print_math()
{
    // Column 1 receives the first problem, so an empty column 1 means the sheet is empty.
    if (m_ui.formLayout_col1->rowCount() == 0)
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Nothing is printed when the print dialog is cancelled.
    if (dialog.exec() == QDialog::Accepted)
        print_sheet(printer);
}

bool MainWindow::print_sheet(QPrinter &printer) const
{
    QList<SheetColumn> columns;
    for (const QFormLayout *layout : columnLayouts()) {
        SheetColumn column;
        for (int row = 0; row < layout->rowCount(); ++row)
            column.append({labelText(layout, row, QFormLayout::LabelRole),
                           labelText(layout, row, QFormLayout::FieldRole)});
        columns.append(column);
    }
    // Returns false before beginning on the printer when there is nothing to print.
    if (columns.first().isEmpty())
        return false;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Starts from the window's font, which paintSheet may shrink to fit the columns.
    painter.setFont(font());
    paintSheet(printer, painter, columns);
    // The result of end() tells whether painting to the printer finished.
    return painter.end();
}
