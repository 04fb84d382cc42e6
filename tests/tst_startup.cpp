// Runs the program's own entry (main.cpp, renamed tallyfold_main) twice: once
// ended by QCoreApplication::exit(42), once by the user closing the window.
#include "mainwindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int tallyfold_main(int argc, char *argv[]);

namespace {

enum class Ending { ExitCode42, CloseWindow };
// Read by the startup timer to choose how the current run ends. main sets it before each run.
Ending ending = Ending::ExitCode42;
// Checks run inside the entry's event loop, so they record failures here instead of aborting. main
// reports them after both runs.
QStringList failures;

void check(bool condition, const char *what)
{
    if (!condition)
        failures << QString::fromLatin1(what);
}

// Runs once the entry has created its application object; the timer fires
// when the entry's event loop is running.
void whenApplicationStarts()
{
    QTimer::singleShot(0, [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        MainWindow *window = nullptr;
        for (QWidget *w : windows) {
            if (auto *candidate = qobject_cast<MainWindow *>(w))
                window = candidate;
        }
        check(window != nullptr, "a main window exists");
        check(window && window->isVisible(), "the main window is shown");
        check(window && window->parentWidget() == nullptr, "the main window has no parent");
        check(QCoreApplication::arguments().value(1) == QLatin1String("--any-argument"),
              "the arguments reach the application unchanged");
        if (ending == Ending::ExitCode42)
            QCoreApplication::exit(42);
        else if (window)
            window->close();
    });
}
// The registered function is called from every QCoreApplication constructor, so each of the two
// runs schedules its own timer.
Q_COREAPP_STARTUP_FUNCTION(whenApplicationStarts)

int run()
{
    // Writable arrays, because argv is char *[]. argc is 2, which leaves the trailing null pointer
    // outside the count.
    char program[] = "tallyfold";
    char argument[] = "--any-argument";
    char *argv[] = {program, argument, nullptr};
    int argc = 2;
    return tallyfold_main(argc, argv);
}

} // namespace

int main()
{
    int passed = 0;
    int failed = 0;
    auto report = [&](bool ok, const char *name) {
        std::printf("%s: %s\n", ok ? "PASS" : "FAIL", name);
        ok ? ++passed : ++failed;
    };

    ending = Ending::ExitCode42;
    report(run() == 42, "the exit code is the event loop's result");
    ending = Ending::CloseWindow;
    // Closing the only window should end the loop with code 0, which the entry is expected to
    // return.
    report(run() == 0, "closing the window ends the event loop with 0");
    for (const QString &failure : std::as_const(failures))
        report(false, qPrintable(failure));

    std::printf("%d passed, %d failed\n", passed, failed);
    // Any failed report, including collected check failures, makes the process exit with 1.
    return failed == 0 ? 0 : 1;
}
