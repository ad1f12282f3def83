// The light curtain's setup assistant model without QML: page lists by device, button choices and
// what they send, pages that follow the helper and expert switches and the muting type, the rules
// between choices, the reduced-resolution page, delayed password sends, reset view, save and cancel.

#pragma once

#include "AssistantManager.h"

#include "utils/assistant/BoxComponent.h"
#include "utils/assistant/ButtonComponent.h"
#include "utils/assistant/ButtonsComponent.h"
#include "utils/assistant/Page.h"
#include "utils/assistant/SignalComponent.h"
#include "utils/assistant/SpinBoxComponent.h"
#include "utils/assistant/SpinComponentBase.h"
#include "utils/assistant/SwitchComponent.h"

#include <QSignalSpy>
#include <QTest>

using CorvelSensorPlugin::AssistantManager;
using namespace Assistant;

namespace TestBrenaAssistantSupport {
constexpr int kUnlocked = 2;
constexpr int kLocked = 1;

template <typename T>
T* element(AssistantManager& manager, const QString& name)
{
    T* found = manager.findChild<T*>(name);
    if (!found)
        qFatal("no element %s", qPrintable(name));
    return found;
}

// A manager for a "Brena" curtain of the given number and revision, its pages built, with the device
// image values and the device state.
inline void prepare(AssistantManager& manager, int number, const QString& revision, int state,
             const QVariantMap& values = {})
{
    manager.setDeviceVariant(QStringLiteral("Brena"), QStringLiteral("Brena_ADVANCED"), true, number, revision);
    manager.buildPages();
    manager.setDeviceValues(values, false, true, state);
    manager.update();
}

inline void goTo(AssistantManager& manager, const QString& key)
{
    const int index = manager.oPageKeys().indexOf(key);
    if (index < 0)
        qFatal("page %s not listed", qPrintable(key));
    QMetaObject::invokeMethod(&manager, "setCurrentPageIndex", Q_ARG(uchar, uchar(index)));
}

// Each emitted onEmitSignal as "name=value".
inline QStringList sends(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& call : spy)
        out << call.at(0).toString() + QLatin1Char('=') + call.at(1).toString();
    return out;
}

// The object names of the switches on a page, in page order.
inline QStringList switchNames(AssistantManager& manager, const QString& key)
{
    QStringList names;
    Page* page = manager.poListedPage(key);
    if (!page)
        return names;
    for (QObject* object : page->elements()) {
        if (auto* element = qobject_cast<SwitchComponent*>(object))
            names << element->objectName();
    }
    return names;
}

// The object names of the button rows on a page, in page order.
inline QStringList rowNames(AssistantManager& manager, const QString& key)
{
    QStringList names;
    Page* page = manager.poListedPage(key);
    if (!page)
        return names;
    for (QObject* object : page->elements()) {
        if (auto* element = qobject_cast<ButtonsComponent*>(object))
            names << element->objectName();
    }
    return names;
}

inline void toggle(AssistantManager& manager, const QString& name, bool on)
{
    element<SwitchComponent>(manager, name)->setStatus(on);
}
} // namespace

using namespace TestBrenaAssistantSupport;

class TestBrenaAssistant : public QObject
{
    Q_OBJECT
private slots:
    void pagesByDevice_data();
    void pagesByDevice();
    void pagesAfterVariantRead_data();
    void pagesAfterVariantRead();
    void groupChoiceSends_data();
    void groupChoiceSends();
    void operatingSwitchSends();
    void reducedResolutionPage_data();
    void reducedResolutionPage();
    void reducedResolutionValueIsDelayed();
    void passwordSends_data();
    void passwordSends();
    void signalLamps_data();
    void signalLamps();
    void resetViewSendsDifferences_data();
    void resetViewSendsDifferences();
    void mutingModePage_data();
    void mutingModePage();
    void mutingModePageAfterRead_data();
    void mutingModePageAfterRead();
    void mutingSettingSends_data();
    void mutingSettingSends();
    void expertPages_data();
    void expertPages();
    void expertChoiceSurvivesItsPage_data();
    void expertChoiceSurvivesItsPage();
    void expertResetSwitch();
    void expertMenuByDevice_data();
    void expertMenuByDevice();
    void signalOutputEncoding_data();
    void signalOutputEncoding();
    void helperSwitches_data();
    void helperSwitches();
    void cascadingAndRestartInhibit_data();
    void cascadingAndRestartInhibit();
    void resetViewOnMenus();
    void resetViewOnDemandPages_data();
    void resetViewOnDemandPages();
    void closingPage_data();
    void closingPage();
    void teachPageConfirms();
};
