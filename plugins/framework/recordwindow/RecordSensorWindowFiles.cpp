// The record window's settings files, its factory reset and its closing.
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "plugins/framework/recordwindow/RecordSensorWindowTiming.h"

#include "morlix/Globals.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/ChartGiveWay.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkChannelTransport.h"
#include "plugins/framework/recordwindow/RecordChart.h"
#include "plugins/framework/recordwindow/RecordDocks.h"
#include "plugins/framework/recordwindow/RecordImageDecoder.h"
#include "plugins/framework/recordwindow/RecordModelVisibility.h"
#include "plugins/framework/recordwindow/RecordParameterReread.h"
#include "plugins/framework/recordwindow/RecordProgressPopup.h"
#include "plugins/framework/recordwindow/RecordProcessRows.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/settingsfile/PropertyTreeText.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonManager.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <optional>
#include <QAction>
#include <QComboBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Settings files and the factory reset

bool RecordSensorWindow::bSensorOwn(const QString& id) const
{
    const IoLinkFrame::Address* address = poAddress(id);
    return treeBuildPolicy().oUnaddressedIds.contains(id) || (address && address->bReadOnly);
}

void RecordSensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    SensorWindowBase::vTreeNodeBuilt(property, node, type);
    // The sensor's own numbers are shown, never edited: the window does not write them. (The
    // switching point's row follows the window's own rules, vRefreshSwitchingPoint.)
    const QString id = property->propertyId();
    if (type == QLatin1String("int") && bSensorOwn(id) && id != QLatin1String("SwitchingPoint"))
        property->setStatusTip(QStringLiteral("readOnly"));
}

ChartSettingsFile::Profile RecordSensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = m_oFamily.oPluginName;
    // A text chosen from a list is stored as its position there (-1: a text the list lacks).
    profile.fTextToFile = [this](QtProperty* property, const QString& text) {
        return QString::number(propertyItems().value(property->propertyId()).indexOf(text));
    };
    profile.fTextFromFile = [this](QtProperty* property, const QString& stored) {
        const QString id = property->propertyId();
        if (!propertyItems().contains(id))
            return QString();
        // The teach result is the sensor's, never the file's.
        const RecordLayout::Field* result = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachResult);
        if (result && id == result->oId)
            return QStringLiteral("-");
        // A position the list lacks leaves the text.
        const QStringList items = propertyItems().value(id);
        const int position = PropertyTreeText::nToInt(stored);
        return position >= 0 && position < items.size() ? items.at(position) : QString();
    };
    // What the sensor counts and reports of itself comes from the sensor, never from a file.
    profile.fTaken = [this](QtProperty* property) { return !bSensorOwn(property->propertyId()); };
    if (m_poChart) {
        profile.oCharts = {{QStringLiteral("chartdata"), 0}};
        profile.fChartText = [this](const ChartSettingsFile::ChartElement&) { return m_poChart->dataToString(); };
        profile.fChartReadable = [](const ChartSettingsFile::ChartElement&, const std::string&) { return true; };
        profile.fTakeChartText = [this](const ChartSettingsFile::ChartElement&, const std::string& samples) {
            m_poChart->clear();
            m_poChart->setDataFromString(samples, ';');
        };
    } else if (m_oFamily.bEmptyChartElement) {
        // The element is written empty and must be in a file that is read; nothing is taken from it.
        profile.oCharts = {{QStringLiteral("chartdata"), 0}};
        profile.fChartText = [](const ChartSettingsFile::ChartElement&) { return std::string(); };
        profile.fChartReadable = [](const ChartSettingsFile::ChartElement&, const std::string&) { return true; };
        profile.fTakeChartText = [](const ChartSettingsFile::ChartElement&, const std::string&) {};
    }
    return profile;
}

void RecordSensorWindow::vSaveSettings()
{
    // A file that cannot be written is reported; an old one stays as it was.
    ChartSettingsFile(this, oSettingsProfile()).bSave();
    if (isOnline())
        vInitIoLinkMaster();
}

bool RecordSensorWindow::bOpenSettings(QString fileName)
{
    ChartSettingsFile file(this, oSettingsProfile());
    bool applied = false;
    // Edits still waiting for the send delay would overwrite the loaded values, and so would the
    // re-read a write before has timed (the sensor's values from before the file): the write of
    // the file times its own. A file that loads only in part changes nothing on a connected sensor.
    const SettingsLoadFlow::Result result = SettingsLoadFlow(this, &file, [this] {
        poSendDelayTimer()->stop();
        if (QTimer* props = poNamedTimer("propsUpdateTimer"))
            props->stop();
        oTakePendingChanges();
    }).oRun(fileName, [this, &applied](bool chartFilled) {
        applied = true;
        if (chartFilled && m_bHasProcessValue)
            m_poUi->chartToolbar->setEnabled(true);
        // A file knows no teach result: the row shows none until the sensor is read.
        if (const RecordLayout::Field* result = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachResult)) {
            if (QtProperty* row = poFindSubProperty(data()->poRootProperty, result->oId.toStdString()))
                vSetPropertyValueQuietly(row, QStringLiteral("-"));
        }
        const RecordLayout::Field* teach = m_oFamily.oLayout.poRoleField(RecordLayout::Role::TeachMode);
        if (!m_oFamily.oLaterModesButton.isEmpty() && teach) {
            // The button of the later teach modes follows the mode the file set.
            QtProperty* mode = PropertyAccess(this).poProperty(teach->oId);
            const int position =
                mode ? propertyItems().value(teach->oId).indexOf(PropertyAccess(this).oValue(mode).toString()) : -1;
            if (position >= 0)
                vShowLaterModesButton(position);
        }
    });
    if (!applied)
        return false;
    std::optional<TreeHandlingGuard> quiet;
    if (result.bWriteBack) {
        quiet.emplace(this);
        m_poProgress->vShow(kOpenSettingsSteps);
        m_poUi->actionRead->setChecked(false);
        m_poUi->actionWriting->setChecked(true);
    }
    // The session applies the file: offline it stays in the tree; connected the record goes out
    // whole, under the popup, which closes once the write has ended.
    const bool taken = poSession()->bApplySettingsFile(result.bComplete, [this]() {
        vWriteParameterGroups();
        return m_bGroupsWritten;
    });
    if (result.bWriteBack)
        m_poUi->sensorOperationsToolbar->setEnabled(true);
    quiet.reset();
    vRefreshSwitchingPoint();
    return taken;
}

void RecordSensorWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void RecordSensorWindow::vOpenSettingsFile(const QString& fileName)
{
    if (QTimer* threshold = poNamedTimer("thresholdTimer"))
        threshold->stop();
    bOpenSettings(fileName);
    if (!m_oFamily.bChart)
        return;
    vShowSwitchingPointMark();
    vShowNewestData();
    if (isOnline())
        vInitIoLinkMaster();
}

bool RecordSensorWindow::bWriteFactoryResetBit()
{
    m_poProgress->vShow(kTeachSendDelaySteps);
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWriting->setChecked(true);
    // The bit written, the pause, the record read back (whatever the answer), a write not done told.
    return poSession()->bFactoryResetConfirmed();
}

int RecordSensorWindow::nResetValue(const char* key) const
{
    bool ok = false;
    const int value = m_oSensorConfiguration.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : -1;
}

SessionExchange::Reply RecordSensorWindow::oWriteFactoryReset()
{
    std::function<bool(QByteArray*, QString*)> patch;
    if (m_oFamily.nFactoryResetCharacter >= 0) {
        const int character = m_oFamily.nFactoryResetCharacter;
        patch = [character](QByteArray* image, QString*) {
            int config2 = quint8(image->at(RecordImageWriter::Config2));
            // The family's bit of CONFIG_2 asks the sensor for its factory values.
            RecordImageWriter::bSetField(&config2, character, 1, 1);
            (*image)[RecordImageWriter::Config2] = char(config2);
            return true;
        };
    } else {
        // The sub-entry's reset values (each one there: bRestoreResetValues checked them).
        patch = oGroupsPatch(nResetValue("CONFIG"), nResetValue("TIMING"), nResetValue("SWDIST"),
                             m_oFamily.oLayout.bConfig2Group ? nResetValue("CONFIG_2") : -1);
    }
    IoLinkExchange::Written written;
    SessionExchange::Reply reply;
    if (bSendRecord(patch, &written))
        reply = IoLinkSessionExchange::oReply(written);
    else
        reply.bTold = true;  // nothing went out; the user has heard why
    if (m_oFamily.nFactoryResetCharacter < 0)
        vAfterPageWrite();
    return reply;
}

void RecordSensorWindow::vRestoreFactorySettings()
{
    // The session's question; the checks of the family's reset follow it.
    if (!isOnline() || !poSession()->bAskFactoryReset())
        return;
    {
        TreeHandlingGuard guard(this);
        if (m_oFamily.nFactoryResetCharacter >= 0)
            bWriteFactoryResetBit();
        else
            bRestoreResetValues();
    }
    vRefreshSwitchingPoint();
    m_poUi->actionEnable_live_data->setChecked(m_bHasProcessValue);
}

void RecordSensorWindow::vReadAllSettings(bool checked)
{
    vEnableEditableProperties();
    m_poUi->actionWriting->setChecked(false);
    if (!checked || !isOnline()) {
        vRefreshSwitchingPoint();
        return;
    }
    m_poProgress->vShow(kReadAllSteps);
    vReloadParameterRecord();
}

void RecordSensorWindow::vWriteAllSettings(bool checked)
{
    m_poUi->actionRead->setChecked(false);
    if (!checked || !isOnline())
        return;
    m_poProgress->vShow(kWriteAllSteps);
    TreeHandlingGuard guard(this);
    vWriteParameterGroups();
}

void RecordSensorWindow::vWriteAllSettingsPermanent(bool checked)
{
    vEnableEditableProperties();
    const bool reading = m_poUi->actionRead->isChecked();
    const bool writing = !reading && m_poUi->actionWriting->isChecked();
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWriting->setChecked(false);
    if (checked && isOnline()) {
        m_poProgress->vShow(kPermanentSteps);
        TreeHandlingGuard guard(this);
        vWriteParameterGroups();
        // The write counter the sensor counted up.
        if (m_bGroupsWritten)
            vReloadParameterRecord();
    }
    m_poUi->actionWritePermanent->setChecked(false);
    m_poUi->actionRead->setChecked(reading);
    m_poUi->actionWriting->setChecked(writing);
    vRefreshSwitchingPoint();
}

} // namespace Core
} // namespace CorvelSensorPlugin
