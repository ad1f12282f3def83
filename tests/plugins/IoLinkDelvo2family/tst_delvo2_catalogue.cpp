// A Delvo2 catalogue whose parameter tree cannot be built completely: the window says so once
// and shows no parameter at all, instead of a tree with holes (or ending the program).
#include "SensorWindow.h"
#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Prompt.h"

#include <QDockWidget>
#include <QLoggingCategory>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestDelvo2Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void invalidCatalogueReportedOnceTreeEmpty()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        Morlix::Globals::setLanguage("en");
        QStringList prompts;
        Utils::Prompt::setHandler([&prompts](const Utils::Prompt::Request& request) {
            prompts << request.text;
            return Utils::Prompt::Answer();
        });
        Morlix::SensorBasic sensor;
        sensor.setName("DLVX618");
        SensorWindow window(sensor);
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QLatin1String("invalid")));
        QVERIFY(prompts.first().contains(QLatin1String("SwitchOnDelay")));
        const SensorWindowData* d = window.data();
        QVERIFY(d->poRootProperty);
        QVERIFY(d->poRootProperty->subProperties().isEmpty());
        QVERIFY(d->poPropertyBrowser->properties().isEmpty());
        QVERIFY(window.addressMap().isEmpty());
        // The rest of the window works without a tree.
        window.vSensorUpdate(true);
        window.vSensorUpdate(false);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(prompts.size(), 1);
    }
};

QTEST_MAIN(TestDelvo2Catalogue)
#include "tst_delvo2_catalogue.moc"
