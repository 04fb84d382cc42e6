/*
 * Opens a main window with a six-action tool bar at the worksheet's size and runs the event loop
 * until it closes.
 */
#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("toolBar"));
    for (const char *text : {"新建题目", "打开", "保存", "清空", "显示答案", "打印"})
        toolBar->addAction(QString::fromUtf8(text));
    window.resize(752, 602);
    window.show();
    return app.exec();
}
