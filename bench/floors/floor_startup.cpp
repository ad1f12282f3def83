// The floor of start-up: a bare Qt Widgets program that shows what the product's first window
// shows, a main window with a menu bar, a tool bar, a dock holding a tree of 57 rows of five
// columns and a multi-document area. bench_startup starts it as it starts the product, with the
// same probe that notes the first painted window and ends the process there.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    const char* menus[] = {"File", "Edit", "View", "Window", "Help"};
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    for (const char* name : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(name));
        for (int a = 0; a < 6; ++a) {
            QAction* action = menu->addAction(QStringLiteral("%1 action %2").arg(QLatin1String(name)).arg(a));
            if (a == 0) {
                action->setIcon(app.style()->standardIcon(QStyle::SP_FileIcon));
                tools->addAction(action);
            }
        }
    }
    auto* mdi = new QMdiArea;
    window.setCentralWidget(mdi);
    auto* dock = new QDockWidget(QStringLiteral("Devices"), &window);
    auto* tree = new QTreeWidget(dock);
    tree->setColumnCount(5);
    tree->setHeaderLabels({QStringLiteral("Sensor"), QStringLiteral("Family"), QStringLiteral("Group"),
                           QStringLiteral("Type"), QStringLiteral("Interface")});
    QList<QTreeWidgetItem*> rows;
    for (int r = 0; r < 57; ++r) {
        rows << new QTreeWidgetItem(QStringList{QStringLiteral("Sensor family %1").arg(r),
                                                QStringLiteral("Family %1").arg(r), QString::number(r % 9),
                                                QString::number(r), QStringLiteral("Serial")});
    }
    tree->addTopLevelItems(rows);
    dock->setWidget(tree);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
