#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "ui_mainwindow.h"

#include <QMainWindow>

struct Settings;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Removes every row of the five worksheet columns.
    void delete_Label();
    // Writes the trace line, clears the sheet and lays out setting.maths,
    // problem i in column i % 5, row i / 5.
    void set_Label(const Settings &setting);

private:
    Ui_MainWindow m_ui;
};

#endif // MAINWINDOW_H
