// A choice text kept in a settings file as its position in the property's choices, and back.
#include "plugins/framework/settingsfile/SettingsChoicePositions.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class tst_settings_choice_positions : public QObject
{
    Q_OBJECT
private slots:
    void toFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("first") << "Normal" << "0";
        QTest::newRow("last") << QString::fromUtf8("Äußerst") << "2";
        QTest::newRow("not a choice") << "Other" << "-1";
    }
    void toFile()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(SettingsChoicePositions::oToFile(choices(), text), stored);
    }

    void fromFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");  // null: the property keeps its text
        QTest::newRow("a position") << "1" << "Inverted";
        QTest::newRow("the last") << " 2" << QString::fromUtf8("Äußerst");
        QTest::newRow("-1") << "-1" << QString();
        QTest::newRow("beyond the list") << "3" << QString();
        QTest::newRow("a text") << "Normal" << QString();
    }
    void fromFile()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        const QString taken = SettingsChoicePositions::oFromFile(choices(), stored);
        QCOMPARE(taken, text);
        QCOMPARE(taken.isNull(), text.isNull());
    }

private:
    static QStringList choices() { return {"Normal", "Inverted", QString::fromUtf8("Äußerst")}; }
};

QTEST_MAIN(tst_settings_choice_positions)
#include "tst_settings_choice_positions.moc"
