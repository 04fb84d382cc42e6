#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "ui_mainwindow.h"

#include <QMainWindow>

#include <array>

class NewDialog;
class QPrinter;
struct Settings;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Flips whether answers are shown, retitles the action and redraws.
    void show_or_hide_answer();
    // Removes every row of the five worksheet columns.
    void delete_Label();
    // Writes the trace line, clears the sheet and lays out setting.maths,
    // problem i in column i % 5, row i / 5.
    void set_Label(const Settings &setting);
    // Asks for a printer and prints the sheet; does nothing while it is empty.
    void print_math();

    // Prints the sheet as shown, in its five columns; false when it is empty.
    bool print_sheet(QPrinter &printer) const;

private:
    // The worksheet's columns, from the left.
    std::array<QFormLayout *, 5> columnLayouts() const;

    Ui_MainWindow m_ui;
    NewDialog *m_newDialog;
    Settings *curr_settings;
};

#endif // MAINWINDOW_H
