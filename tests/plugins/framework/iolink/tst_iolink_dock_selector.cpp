// The selector below a window's process-data tree (a colour window's channel or memory bank):
// its texts translated in its own context, one report per change of the chosen item however
// often the language changed, and a language change that rebuilds the items (keeping the chosen
// one) or leaves them as they are.
#include "plugins/framework/iolink/IoLinkDockSelector.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkDockSelector;

namespace {

// "Bank n" as "Speicher n", "No selection" as "Keine Auswahl", in the selector's context only.
class GermanTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "CorvelSensorPlugin::Core::IoLinkDockSelector")
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QLatin1String("No selection"))
            return QStringLiteral("Keine Auswahl");
        if (text.startsWith(QLatin1String("Bank ")))
            return QStringLiteral("Speicher ") + text.mid(5);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

QStringList texts(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class tst_iolink_dock_selector : public QObject
{
    Q_OBJECT
private slots:
    void languageChanges_data()
    {
        QTest::addColumn<bool>("retranslated");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("rebuilt") << true << QStringList{"Keine Auswahl", "Speicher 0", "Speicher 1"};
        QTest::newRow("kept") << false << QStringList{"No selection", "Bank 0", "Bank 1"};
    }
    void languageChanges()
    {
        QFETCH(bool, retranslated);
        QFETCH(QStringList, after);
        QWidget host;
        IoLinkDockSelector selector(&host, {"No selection", "Bank 0", "Bank 1"}, retranslated);
        QSignalSpy chosen(&selector, &IoLinkDockSelector::chosen);
        QComboBox* combo = selector.poCombo();
        QCOMPARE(texts(combo), (QStringList{"No selection", "Bank 0", "Bank 1"}));
        combo->setCurrentIndex(2);
        QCOMPARE(chosen.count(), 1);

        GermanTexts german;
        QCoreApplication::installTranslator(&german);
        for (int change = 0; change < 3; ++change)
            selector.vRetranslate();
        QCoreApplication::removeTranslator(&german);
        // The language changes report nothing and keep the choice.
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(texts(combo), after);
        QCOMPARE(selector.nCurrent(), 2);
        // One change, one report.
        combo->setCurrentIndex(1);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.last().first().toInt(), 1);
        // A choice set by the window is no report.
        selector.vSetCurrent(0);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(selector.nCurrent(), 0);
    }

    // Placed into a row of the process-data tree: the combo leaves the layout below the tree and
    // becomes the row's widget, which then carries no check box, row number or state text; its
    // reports go on as before. Without a row nothing moves.
    void placedInARow()
    {
        QWidget host;
        auto* grid = new QGridLayout(&host);
        auto* tree = new QTreeWidget(&host);
        tree->setColumnCount(4);
        grid->addWidget(tree, 0, 0);
        IoLinkDockSelector selector(&host, {"No selection", "Bank 0"}, true);
        grid->addWidget(selector.poCombo(), 1, 0);
        auto* row = new QTreeWidgetItem(tree);
        row->setCheckState(2, Qt::Unchecked);
        row->setData(2, 99, 12);
        row->setText(3, QStringLiteral("Off"));

        selector.vPlaceInRow(tree, nullptr, 2);
        QCOMPARE(grid->indexOf(selector.poCombo()), 1);
        selector.vPlaceInRow(tree, row, 2);
        QCOMPARE(grid->indexOf(selector.poCombo()), -1);
        QCOMPARE(tree->itemWidget(row, 2), selector.poCombo());
        QVERIFY(!row->data(2, Qt::CheckStateRole).isValid());
        QVERIFY(!row->data(2, 99).isValid());
        QVERIFY(row->text(3).isEmpty());
        QSignalSpy chosen(&selector, &IoLinkDockSelector::chosen);
        selector.poCombo()->setCurrentIndex(1);
        QCOMPARE(chosen.count(), 1);
    }
};

QTEST_MAIN(tst_iolink_dock_selector)
#include "tst_iolink_dock_selector.moc"
