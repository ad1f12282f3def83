// Builds a 5 000-property tree (groups of mixed kinds) in a tree browser as a sensor window
// builds its own (the properties first, then the root handed to the browser sized to its
// contents), shows it until its rows are painted, then changes 1 000 values. Prints one line
// per figure, the processor time of the process beside the wall time.
#include "bench/BenchCpu.h"
#include "propertybrowser/QtPropertyBrowser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>

namespace {

// Notes the first paint of the widget it watches.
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
    QtGroupPropertyManager groups;
    QtIntPropertyManager ints;
    QtDoublePropertyManager doubles;
    QtBoolPropertyManager bools;
    QtEnumPropertyManager enums;
    QtStringPropertyManager strings;
    QtSpinBoxFactory spinBoxes;
    QtDoubleSpinBoxFactory doubleSpinBoxes;
    QtCheckBoxFactory checkBoxes;
    QtEnumEditorFactory comboBoxes;
    QtLineEditFactory lineEdits;

    QElapsedTimer timer;
    timer.start();
    double cpu = BenchCpu::dProcessSeconds();
    QtTreePropertyBrowser browser;
    browser.setFactoryForManager(&ints, &spinBoxes);
    browser.setFactoryForManager(&doubles, &doubleSpinBoxes);
    browser.setFactoryForManager(&bools, &checkBoxes);
    browser.setFactoryForManager(&enums, &comboBoxes);
    browser.setFactoryForManager(&strings, &lineEdits);
    browser.setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    QtProperty* root = groups.addProperty("root");
    QList<QtProperty*> values;
    const QStringList names{"Off", "On", "Auto", "Teach"};
    int made = 1;
    for (int g = 0; made < 5000; ++g) {
        QtProperty* group = groups.addProperty(QString("Group %1").arg(g));
        root->addSubProperty(group);
        ++made;
        for (int i = 0; i < 19 && made < 5000; ++i, ++made) {
            QtProperty* p = nullptr;
            const QString name = QString("Parameter %1.%2").arg(g).arg(i);
            switch (i % 5) {
            case 0: p = ints.addProperty(name); ints.setRange(p, 0, 10000); ints.setValue(p, i); break;
            case 1: p = doubles.addProperty(name); doubles.setRange(p, 0, 100); doubles.setDecimals(p, 3); doubles.setValue(p, i / 3.0); break;
            case 2: p = bools.addProperty(name); bools.setValue(p, i % 2, QString(), QString()); break;
            case 3: p = enums.addProperty(name); enums.setEnumNames(p, names); enums.setValue(p, i % 4); break;
            default: p = strings.addProperty(name); strings.setValue(p, name); break;
            }
            p->setPropertyId(name);
            group->addSubProperty(p);
            values << p;
        }
    }
    browser.addProperty(root);
    browser.resize(500, 800);
    PaintWatch rows;
    QAbstractItemView* view = browser.findChild<QAbstractItemView*>();
    if (!view)
        return 1;
    view->viewport()->installEventFilter(&rows);
    browser.show();
    // Waited for as the floor waits (floor_tree): the rows' first paint, the events handled as
    // they come. A wait for the window's exposure first would sleep in steps of 10 ms.
    QDeadlineTimer deadline(5000);
    while (!rows.bPainted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!rows.bPainted) {
        std::fprintf(stderr, "the tree's rows were not painted\n");
        return 1;
    }
    QCoreApplication::processEvents();
    const double buildMs = timer.nsecsElapsed() / 1e6;
    const double buildCpuMs = (BenchCpu::dProcessSeconds() - cpu) * 1000.0;

    timer.restart();
    cpu = BenchCpu::dProcessSeconds();
    for (int n = 0; n < 1000; ++n) {
        QtProperty* p = values.at((n * 7) % values.size());
        if (auto* m = qobject_cast<QtIntPropertyManager*>(p->propertyManager())) m->setValue(p, m->value(p) + 1);
        else if (auto* m = qobject_cast<QtDoublePropertyManager*>(p->propertyManager())) m->setValue(p, m->value(p) + 0.5);
        else if (auto* m = qobject_cast<QtBoolPropertyManager*>(p->propertyManager())) m->setValue(p, !m->value(p));
        else if (auto* m = qobject_cast<QtEnumPropertyManager*>(p->propertyManager())) m->setValue(p, (m->value(p) + 1) % 4);
        else if (auto* m = qobject_cast<QtStringPropertyManager*>(p->propertyManager())) m->setValue(p, m->value(p) + "x");
    }
    QCoreApplication::processEvents();
    const double changeMs = timer.nsecsElapsed() / 1e6;
    const double changeCpuMs = (BenchCpu::dProcessSeconds() - cpu) * 1000.0;
    std::printf("BENCH propertybrowser_build_and_show_5000 %.1f ms target < 50 (processor %.1f ms)\n", buildMs,
                buildCpuMs);
    std::printf("BENCH propertybrowser_1000_value_changes %.1f ms target < 50 (processor %.1f ms)\n", changeMs,
                changeCpuMs);
    return 0;
}
