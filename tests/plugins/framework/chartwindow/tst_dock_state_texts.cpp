// The "On"/"Off" texts of dock rows at a language switch: every state row below the given
// parents (nested too) goes into the new language and back, other texts stay.
#include "plugins/framework/chartwindow/DockStateTexts.h"

#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

using CorvelSensorPlugin::Core::DockStateTexts;

class tst_dock_state_texts : public QObject
{
    Q_OBJECT

    QTranslator m_oGerman;

    void vGerman(bool on)
    {
        if (on)
            QVERIFY(QCoreApplication::installTranslator(&m_oGerman));
        else
            QCoreApplication::removeTranslator(&m_oGerman);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_oGerman.load(QStringLiteral("KalvioSensors_de"), qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")));
    }
    void cleanup() { vGerman(false); }

    void rowsFollowTheLanguage()
    {
        DockStateTexts texts;
        QTreeWidgetItem group;
        QTreeWidgetItem other;
        auto* on = new QTreeWidgetItem(&group, {QString(), QString(), QString(), QStringLiteral("On")});
        auto* off = new QTreeWidgetItem(&group, {QString(), QString(), QString(), QStringLiteral("Off")});
        auto* value = new QTreeWidgetItem(&group, {QStringLiteral("Off"), QString(), QString(), QStringLiteral("mm")});
        auto* unit = new QTreeWidgetItem(&other);
        auto* nested = new QTreeWidgetItem(unit, {QString(), QString(), QString(), QStringLiteral("On")});
        auto* elsewhere = new QTreeWidgetItem(&other, {QString(), QString(), QString(), QStringLiteral("Off")});

        vGerman(true);
        texts.vRetranslate({&group, nullptr}, 3);
        QCOMPARE(on->text(3), QStringLiteral("Ein"));
        QCOMPARE(off->text(3), QStringLiteral("Aus"));
        QCOMPARE(value->text(3), QStringLiteral("mm"));
        QCOMPARE(value->text(0), QStringLiteral("Off"));  // only the state column
        // A second dock of the window after the first in the same switch.
        texts.vRetranslate({unit}, 3);
        QCOMPARE(nested->text(3), QStringLiteral("Ein"));
        QCOMPARE(elsewhere->text(3), QStringLiteral("Off"));  // not below a parent given

        // A row the live data set in German, then back to English.
        off->setText(3, QStringLiteral("Ein"));
        vGerman(false);
        texts.vRetranslate({&group, unit}, 3);
        QCOMPARE(on->text(3), QStringLiteral("On"));
        QCOMPARE(off->text(3), QStringLiteral("On"));
        QCOMPARE(nested->text(3), QStringLiteral("On"));
    }
};

QTEST_MAIN(tst_dock_state_texts)
#include "tst_dock_state_texts.moc"
