#include "mainwindow.h"

#include "newdialog.h"

#include <QTextStream>

#include <cstdio>

namespace {

// One line: the count, a blank, then each problem as (question, answer).
void writeTrace(const QList<Problem> &maths)
{
    QTextStream out(stdout);
    out << maths.size() << " [";
    for (qsizetype i = 0; i < maths.size(); ++i) {
        if (i > 0)
            out << ", ";
        out << '(' << maths[i].question << ", " << maths[i].answer.toString() << ')';
    }
    out << ']' << Qt::endl;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    m_ui.setupUi(this);
    delete_Label();
}

void MainWindow::delete_Label()
{
    for (QFormLayout *column : {m_ui.formLayout_col1, m_ui.formLayout_col2, m_ui.formLayout_col3,
                                m_ui.formLayout_col4, m_ui.formLayout_col5}) {
        const int r = column->rowCount();
        for (int row = 0; row < r; ++row)
            column->removeRow(0);
    }
}

void MainWindow::set_Label(const Settings &setting)
{
    writeTrace(setting.maths);
    // Rebuilding inside hidden columns shows each column's labels in one go
    // instead of relaying out the column once per label.
    QWidget *const columnWidgets[] = {m_ui.widget_col1, m_ui.widget_col2, m_ui.widget_col3,
                                      m_ui.widget_col4, m_ui.widget_col5};
    for (QWidget *column : columnWidgets)
        column->hide();
    delete_Label();

    QFormLayout *const columns[] = {m_ui.formLayout_col1, m_ui.formLayout_col2, m_ui.formLayout_col3,
                                    m_ui.formLayout_col4, m_ui.formLayout_col5};
    for (qsizetype i = 0; i < setting.maths.size(); ++i) {
        const Problem &problem = setting.maths[i];
        auto *label = new QLabel(m_ui.widget_col1);
        label->setObjectName("label_i_0");
        label->setText(problem.question + " =");
        auto *label_2 = new QLabel(m_ui.widget_col1);
        label_2->setObjectName("label_i_1");
        if (setting.isShow)
            label_2->setText(problem.answer.toString());

        QFormLayout *column = columns[i % 5];
        const int row = int(i / 5);
        column->setWidget(row, QFormLayout::LabelRole, label);
        column->setWidget(row, QFormLayout::FieldRole, label_2);
    }
    for (QWidget *column : columnWidgets)
        column->show();
}
