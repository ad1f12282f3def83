#include "TourLoop.h"

#include <QApplication>
#include <QTimer>

int TourLoop::nRun(const std::function<int()>& walk)
{
    const bool quitOnLastWindow = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    int result = 0;
    QTimer::singleShot(0, qApp, [&result, &walk] {
        result = walk();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    return result;
}
