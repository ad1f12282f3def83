// The floor of the 5 000-property tree: a QTreeWidget with the rows bench_propertybrowser builds
// (a root, groups of 19 values of mixed kinds, the value as text in the second column), every row
// expanded, both columns sized to their contents, shown until its rows are painted. Prints the
// wall time from the first row made to the first paint, the processor time beside it.
#include "../BenchCpu.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <cstdio>

namespace {

class PaintWatch : public QObject
{
public:
    bool bPainted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            bPainted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const double cpu = BenchCpu::dProcessSeconds();
    QTreeWidget tree;
    tree.setColumnCount(2);
    tree.setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    tree.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree.setAlternatingRowColors(true);
    auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("root")});
    const QStringList names{"Off", "On", "Auto", "Teach"};
    int made = 1;
    for (int g = 0; made < 5000; ++g) {
        auto* group = new QTreeWidgetItem(root, QStringList{QString("Group %1").arg(g)});
        ++made;
        for (int i = 0; i < 19 && made < 5000; ++i, ++made) {
            const QString name = QString("Parameter %1.%2").arg(g).arg(i);
            QString value;
            switch (i % 5) {
            case 0: value = QString::number(i); break;
            case 1: value = QString::number(i / 3.0, 'f', 3); break;
            case 2: value = i % 2 ? QStringLiteral("True") : QStringLiteral("False"); break;
            case 3: value = names.at(i % 4); break;
            default: value = name; break;
            }
            new QTreeWidgetItem(group, QStringList{name, value});
        }
    }
    tree.addTopLevelItem(root);
    tree.expandAll();
    tree.resize(500, 800);
    PaintWatch rows;
    tree.viewport()->installEventFilter(&rows);
    tree.show();
    QDeadlineTimer deadline(5000);
    while (!rows.bPainted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!rows.bPainted) {
        std::fprintf(stderr, "floor_tree: the rows were not painted\n");
        return 1;
    }
    QCoreApplication::processEvents();
    std::printf("BENCH floor_tree_build_and_show_5000 %.1f ms (processor %.1f ms)\n", timer.nsecsElapsed() / 1e6,
                (BenchCpu::dProcessSeconds() - cpu) * 1000.0);
    return 0;
}
