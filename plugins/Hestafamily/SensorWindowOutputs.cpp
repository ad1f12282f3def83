// The colour sensor window's output box, its chart history and the charts in settings files, and
// what follows a confirmed write (window sizes, thresholds, affected properties read back).
#include "SensorWindow.h"

#include "CommandDescription.h"
#include "HestaChartPages.h"
#include "HestaModes.h"
#include "HestaThresholds.h"
#include "HestaWindowSizes.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QRegExp>
#include <QTimer>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// The output box

void SensorWindow::vCreateOutputCombo(int index)
{
    if (!m_poOutputBox) {
        m_poOutputBox = new QComboBox(this);
        m_poOutputBox->setObjectName(QStringLiteral("outputBox"));
        // Rebuilt in another language, the box takes the width of the new items.
        m_poOutputBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_poOperationsBar->addWidget(m_poOutputBox);
    }
    for (int i = 1; i <= sensor().outputs(); ++i)
        m_poOutputBox->insertItem(i - 1, tr("Output") + QString::number(i));
    // The choice made here reads no thresholds.
    m_poOutputBox->setCurrentIndex(index);
    connect(m_poOutputBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensorWindow::slotCurrentOutputChanged);
}

void SensorWindow::vChooseOutputOf(const QString& id)
{
    QRegExp output(QStringLiteral("A([0-9]+)[Custom]*"));
    if (output.indexIn(id) < 0)
        return;
    const int n = output.cap(1).toInt();
    if (n - 1 >= 0 && n - 1 <= 98 && n - 1 < m_poOutputBox->count())
        m_poOutputBox->setCurrentIndex(n - 1);
}

void SensorWindow::slotCurrentOutputChanged(int index)
{
    if (!m_bConnected || m_bWritingAll || index < 0)
        return;
    QPointer<SensorWindow> self(this);
    m_poKeepAlive->stop();
    {
        SessionWork::Scope scope(work(), tr("Reading the thresholds"));
        m_poThresholds->bReadChartThresholds(index + 1);
        if (!self)
            return;
        m_poThresholds->updateChartThresholds(index + 1);
    }
    if (m_bConnected)
        vSetLiveData(m_poLiveData->isChecked());
}

void SensorWindow::vHoldKeepAlive()
{
    m_poKeepAlive->stop();
}

void SensorWindow::vResumeLiveData()
{
    if (m_bConnected)
        vSetLiveData(m_poLiveData->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Chart history and the charts in settings files

QVector<QPair<QString, QString>> SensorWindow::oChartAttributes(const QString& element)
{
    if (element != QLatin1String("chartdata"))
        return m_poThresholds->oSettingsAttributes();
    QVector<QPair<QString, QString>> attributes;
    QList<HestaChartPages::Page> pages = m_poCharts->pages();
    // Sensor mode 1 keeps no colour-tool charts.
    if (nSensorMode() == 1)
        pages = pages.mid(0, std::max(0, pages.size() - 2));
    for (const HestaChartPages::Page& page : pages)
        attributes.append(qMakePair(page.id, QString::fromStdString(page.chart->dataToString())));
    if (m_nVersion >= 18)
        attributes.append(
            qMakePair(QStringLiteral("HSLSIMPLE"), QString::fromStdString(m_poCharts->hslChart()->dataToString())));
    return attributes;
}

void SensorWindow::vTakeChartAttributes(const QString& element, const QHash<QString, QString>& attributes)
{
    if (element != QLatin1String("chartdata")) {
        m_poThresholds->vTakeSettingsAttributes(attributes);
        return;
    }
    for (const HestaChartPages::Page& page : m_poCharts->pages()) {
        page.chart->clear();
        if (attributes.contains(page.id))
            page.chart->setDataFromString(attributes.value(page.id).toStdString(), ';');
    }
    m_poCharts->hslChart()->clear();
    if (attributes.contains(QStringLiteral("HSLSIMPLE")))
        m_poCharts->hslChart()->setDataFromString(attributes.value(QStringLiteral("HSLSIMPLE")).toStdString(), ';');
    m_poChartBar->setEnabled(true);
}

void SensorWindow::vClearHistory()
{
    QPointer<SensorWindow> self(this);
    const QMessageBox::StandardButton answer =
        Utils::Prompt::warning(this, tr("Clear chart history"), tr("Do you really want to clear chart history ?"),
                               QMessageBox::Yes | QMessageBox::No);
    if (!self || answer != QMessageBox::Yes)
        return;
    for (const HestaChartPages::Page& page : m_poCharts->pages())
        page.chart->clear();
    m_poChartBar->setEnabled(false);
    if (m_nVersion >= 18)
        m_poCharts->hslChart()->clear();
}

// ---------------------------------------------------------------------------------------------
// Follow-ups of a write: window sizes, teach read-back, centring, post actions

void SensorWindow::vFollowWrite(QtProperty* property)
{
    const QString id = property->propertyId();
    const int n = m_poOutputBox->currentIndex() + 1;
    const bool expert = WindowSessionView::oTreeValue(this, QStringLiteral("ExpertMenu")).toInt() != 0;
    QPointer<SensorWindow> self(this);
    if (property->propertyManager() == poEnumManager()) {
        if (m_nVersion >= 18 && id.left(12) == QLatin1String("WindowsSizeA") && !expert
            && (nSensorMode() == 0 || nSensorMode() == 2))
            m_poWindowSizes->bWriteWindowSize(nSensorMode() == 0);
        return;
    }
    const bool size = id.contains(QLatin1String("TEACHWIN")) || id.contains(QLatin1String("WindowsSize"));
    const bool teach = id.contains(QLatin1String("TEACHOK")) || id.contains(QLatin1String("TEACHNOK"));
    bool thresholds = teach || id.contains(QLatin1String("TEACHASSIGNMENTA"));
    if (size && !m_poThresholds->bThresholdsBusy()) {
        if (!expert && m_nVersion >= 18 && (nSensorMode() == 0 || nSensorMode() == 2))
            m_poWindowSizes->bWriteWindowSize(nSensorMode() == 0);
        if (!self)
            return;
        thresholds = true;
    }
    if (thresholds) {
        m_poThresholds->vReadAndShow(n);
        if (!self)
            return;
    }
    if (const Tree* node = poFindTreeNode(id))
        vRefreshAffectedIds(*node, n);
    if (!self)
        return;
    if (size && nSensorMode() == 2 && m_nVersion >= 18 && !expert)
        m_poWindowSizes->vApplyWindowSizeToThresholds();
    if (self && teach)
        m_poWindowSizes->vReadBackWindowSizes(id);
}

void SensorWindow::vRunPostActions(const Tree* node)
{
    const Tree* actions = CommandDescription::poOptionalChild(node, QStringLiteral("write.postactions"));
    if (!actions)
        return;
    QPointer<SensorWindow> self(this);
    for (const auto& action : *actions) {
        if (CommandDescription::oNodeValue(action.second) != QLatin1String("readThresholds"))
            continue;
        m_poThresholds->vReadAndShow(m_poOutputBox->currentIndex() + 1);
        if (!self)
            return;
    }
}

void SensorWindow::vAfterEnumeratorWrite(const QString& id)
{
    QPointer<SensorWindow> self(this);
    m_poModes->vApplyOperationMode();
    if (id.contains(QLatin1String("OPERATIONMODE"))) {
        m_poThresholds->vSetThresholdsBusy(false);
        m_poThresholds->bReadChartThresholds(1);
        if (!self)
            return;
    }
    if (id == QLatin1String("ExpertMenu") && m_nVersion >= 18) {
        m_poThresholds->bReadChartThresholds(1);
        if (!self)
            return;
        m_poOutputBox->setCurrentIndex(0);
        if (Utils::Charts::GenericChart* chart = m_poCharts->poChartOfSource(0))
            chart->vResetTimelineZoom();
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
