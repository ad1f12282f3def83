// The colour sensor window's parameter tree: its entries, the rules that show, lock and fill
// them, and the writes its edits start.
#include "SensorWindow.h"

#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "FennoIndicators.h"
#include "FennoThresholdWindows.h"
#include "FennoTreeTable.h"
#include "FennoWindowParts.h"
#include "HSLManager.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/CodedTree.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

using namespace FennoWindowParts;

// ---------------------------------------------------------------------------------------------
// Parameter tree

void SensorWindow::vBuildPropertyTree()
{
    m_poTree = std::make_unique<CodedTree>(data());
    {
        TreeHandlingGuard quiet(this);
        m_poTree->vBuild(FennoTreeTable::oEntries(), translated, tr(FennoTreeTable::pTeachText()));
        // The root keeps its plain name until the window title gives it one.
        m_poTree->poProperty(FennoTreeTable::Root)->setPropertyName(QStringLiteral("Sensor"));
        vSetRootProperty(m_poTree->poProperty(FennoTreeTable::Root));
    }
    updateTreeStructure();
    QtTreePropertyBrowser* browser = poPropertyBrowser();
    browser->clear();
    browser->addProperty(m_poTree->poProperty(FennoTreeTable::Root));
    browser->setRootIsDecorated(true);
    browser->show();
    QDockWidget* dock = poPropertyDock();
    dock->setWidget(browser);
    dock->resize(300, dock->height());
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    browser->setMinimumWidth(300);
}

QVariant SensorWindow::oEntryValue(int entry) const
{
    if (!m_poTree || (!m_poTree->bIsEnum(entry) && !m_poTree->bIsInt(entry)))
        return QVariant();
    return m_poTree->nValue(entry);
}

void SensorWindow::vSetEntryValue(int entry, const QVariant& value)
{
    if (!m_poTree)
        return;
    TreeHandlingGuard guard(this);
    m_poTree->vSetValue(entry, value.toInt());
}

void SensorWindow::vSetModeItems()
{
    if (!m_poTree)
        return;
    QStringList items;
    if (m_nFirmwareCode < 19) {
        items = FennoTreeTable::oOlderModeItems();
    } else {
        for (const CodedTree::Entry& entry : FennoTreeTable::oEntries()) {
            if (entry.nId != FennoTreeTable::OperationMode)
                continue;
            for (const char* item : entry.oItems)
                items << QLatin1String(item);
        }
    }
    TreeHandlingGuard guard(this);
    m_poTree->vSetItems(FennoTreeTable::OperationMode, items, translated);
}

void SensorWindow::vSetHslPage(bool advanced)
{
    const int current = m_poChartSelector->currentIndex();
    // The page changes, not whether the tab may be chosen.
    const bool enabled = m_poChartSelector->isTabEnabled(kHslTab);
    QWidget* page = advanced ? m_poCharts->expertPage() : m_poSimpleHslPage;
    m_poChartSelector->removeTab(kHslTab);
    m_poChartSelector->insertTab(kHslTab, page, tr("HSL"));
    m_poChartSelector->setTabEnabled(kHslTab, enabled);
    if (advanced)
        page->setEnabled(true);
    m_poChartSelector->setCurrentIndex(current);
}

void SensorWindow::enableExpertGraphsStateChanged(int state)
{
    vSetHslPage(state != 0);
    QSettings settings(statePath(), QSettings::IniFormat);
    settings.setValue(objectName() + QStringLiteral("/expert_graphs"), state);
}

void SensorWindow::vForRgbMarks(const std::function<void(Utils::ThresholdWindowWidget*)>& change)
{
    for (int component = 6; component <= 8; ++component) {
        if (Utils::ThresholdWindowWidget* marks = m_poCharts->poMarks(component))
            change(marks);
    }
}

void SensorWindow::vHideRgbMarks()
{
    vForRgbMarks([](Utils::ThresholdWindowWidget* marks) {
        marks->setLowerMark(100000.0);
        marks->setUpperMark(100001.0);
        marks->showLowerMark(false);
        marks->showUpperMark(false);
        marks->setWindowSizeVisible(false);
    });
}

void SensorWindow::vWriteAssignmentValues()
{
    for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c)
            m_poThresholdWindows->bWriteAssignmentValue(outputChar(k), kColours[c],
                                  int(m_poThresholdWindows->model()->high(unsigned(k + 1),
                                                           Utils::ThresholdsData::Component(Utils::ThresholdsData::Red + c))));
    }
}

void SensorWindow::vShowRgbLowerMarks(bool shown)
{
    vForRgbMarks([shown](Utils::ThresholdWindowWidget* marks) {
        marks->enableLowerMark(shown);
        marks->setWindowSizeVisible(shown);
    });
}

void SensorWindow::vAddWindow(int group, int window)
{
    m_poTree->vAdd(group, window);
    if (m_poTree->nValue(window) == FennoTreeTable::kUserDefined)
        m_poTree->vAdd(window, FennoTreeTable::nSizeOf(window));
}

void SensorWindow::updateTreeStructure()
{
    if (!m_poTree)
        return;
    CodedTree& tree = *m_poTree;
    const int code = m_nFirmwareCode;
    if (m_bConnected && code > 18)
        vShowRgbLowerMarks(true);
    tree.vDetachBelow(FennoTreeTable::Root);
    tree.vAdd(FennoTreeTable::Root, FennoTreeTable::PinFunctions);
    for (int output = 0; output < 3; ++output)
        tree.vAdd(FennoTreeTable::PinFunctions, FennoTreeTable::PinFunction1 + output);
    tree.vAdd(FennoTreeTable::Root, FennoTreeTable::IoConfig);
    const bool expert = tree.nValue(FennoTreeTable::ExpertMenu) != 0;
    int pins[3];
    for (int output = 0; output < 3; ++output)
        pins[output] = tree.nValue(FennoTreeTable::PinFunction1 + output);

    for (int output = 0; output < 3; ++output)
        m_poIndicators->changeLedStatus(output + 1, pins[output] == 0 ? 0 : 1);
    for (int output = 0; output < 3; ++output) {
        const int pin = pins[output];
        if (pin == 0)
            continue;
        const int group = FennoTreeTable::OutputGroup1 + output;
        tree.vAdd(FennoTreeTable::IoConfig, group);
        const auto addTeach = [&tree, group, output]() {
            tree.vAdd(group, FennoTreeTable::nWindowTeach(output));
            tree.vAdd(group, FennoTreeTable::nTeachSample(output));
            tree.vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachOk(output));
            tree.vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachNok(output));
        };
        const auto addHsl = [this, group, output]() {
            for (int channel = 0; channel < 3; ++channel)
                vAddWindow(group, FennoTreeTable::HueWindow1 + 6 * channel + output);
        };
        if (pin == 1) {
            const int mode = tree.nValue(FennoTreeTable::OperationMode);
            if (mode == 0) {
                addTeach();
                if (expert && code >= 19) {
                    for (int channel = 0; channel < 3; ++channel)
                        vAddWindow(group, FennoTreeTable::RedWindow1 + 3 * channel + output);
                    if (output == 0) {
                        m_poChartSelector->setTabEnabled(kHslTab, false);
                        m_poChartSelector->setTabEnabled(kRgbTab, true);
                        m_poChartSelector->setCurrentIndex(kRgbTab);
                    }
                } else if (expert) {
                    addHsl();
                } else if (code < 19) {
                    vAddWindow(group, FennoTreeTable::WindowSize1 + output);
                }
            } else if (mode == 1 && expert) {
                if (code >= 19) {
                    vSetHslPage(true);
                    addTeach();
                    addHsl();
                    if (output == 0) {
                        m_poChartSelector->setTabEnabled(kRgbTab, false);
                        m_poChartSelector->setTabEnabled(kHslTab, true);
                        m_poChartSelector->setCurrentIndex(kHslTab);
                    }
                } else {
                    tree.vAdd(group, FennoTreeTable::nAssignmentTeach(output));
                }
            } else if (mode == 2 && code > 18) {
                tree.vAdd(group, FennoTreeTable::nAssignmentTeach(output));
                vShowRgbLowerMarks(false);
            }
        }
        if (output == 2 && pin >= 4) {
            tree.vAdd(group, FennoTreeTable::InputMode);
            continue;
        }
        tree.vAdd(group, FennoTreeTable::NpnPnp1 + output);
        tree.vAdd(group, FennoTreeTable::NoNc1 + output);
        if (expert) {
            tree.vAdd(group, FennoTreeTable::OnDelay1 + output);
            tree.vAdd(group, FennoTreeTable::OffDelay1 + output);
            tree.vAdd(group, FennoTreeTable::Impulse1 + output);
        }
    }
    tree.vAdd(FennoTreeTable::Root, FennoTreeTable::ExpertMenu);
    if (expert) {
        tree.vAdd(FennoTreeTable::Root, FennoTreeTable::OperationMode);
        const int switching = int(std::count(std::begin(pins), std::end(pins), 1));
        QtProperty* mode = tree.poProperty(FennoTreeTable::OperationMode);
        mode->setEnabled(switching >= 2);
        // Forced like a user's choice: a connected sensor is told.
        if (switching < 2 && tree.nValue(FennoTreeTable::OperationMode) != 0)
            tree.vSetValue(FennoTreeTable::OperationMode, 0);
        tree.vAdd(FennoTreeTable::Root, FennoTreeTable::Filter);
        tree.vAdd(FennoTreeTable::Root, FennoTreeTable::SenderLight);
        // Offline the chart pages wait disabled; a connection takes them up again.
        for (QWidget* page : {m_poChartSelector->widget(kRgbTab), m_poSimpleHslPage, m_poCharts->expertPage()})
            page->setEnabled(m_bConnected);
        if (!m_bConnected && code <= 18) {
            m_poChartSelector->setTabEnabled(kHslTab, true);
            m_poChartSelector->setTabEnabled(kRgbTab, true);
            vHideRgbMarks();
        } else if (!m_bConnected && tree.nValue(FennoTreeTable::OperationMode) >= 2) {
            m_poChartSelector->setCurrentIndex(kRgbTab);
        } else if (!m_bConnected) {
            vShowRgbLowerMarks(true);
        }
        m_poChartSelector->setEnabled(m_bConnected);
    }
    vUpdateSimpleMenuStructure(expert, tree.nValue(FennoTreeTable::OperationMode));
}

void SensorWindow::vUpdateSimpleMenuStructure(bool expert, int mode)
{
    if (m_nFirmwareCode <= 18 || expert || mode > 1)
        return;
    if (mode == 1)
        vSetHslPage(false);
    m_poChartSelector->setTabEnabled(mode == 0 ? kHslTab : kRgbTab, false);
    m_poChartSelector->setTabEnabled(mode == 0 ? kRgbTab : kHslTab, true);
    m_poChartSelector->setCurrentIndex(mode == 0 ? kRgbTab : kHslTab);
    for (int output = 0; output < 3; ++output) {
        const int group = FennoTreeTable::OutputGroup1 + output;
        m_poTree->vAdd(group, FennoTreeTable::nWindowTeach(output));
        m_poTree->vAdd(group, FennoTreeTable::nTeachSample(output));
        m_poTree->vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachOk(output));
        m_poTree->vAdd(FennoTreeTable::nTeachSample(output), FennoTreeTable::nTeachNok(output));
        vAddWindow(group, FennoTreeTable::WindowSize1 + output);
    }
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    bool structure = false;
    for (const auto& change : changes) {
        const int entry = m_poTree->nId(change.first);
        if (entry < 0)
            continue;
        if (!m_poTree->bIsInt(entry))
            structure = true;
        if (!m_bConnected || !isOnline())
            continue;
        // Numbers wait for the session's send delay; choices and buttons go now. Both reach the
        // sensor through applyPropertyChange, the session's write of an entry.
        if (m_poTree->bIsInt(entry))
            m_poSession->vEdit(QString::number(entry), change.second);
        else
            m_poSession->eWrite(QString::number(entry), change.second);
    }
    if (structure)
        updateTreeStructure();
}

bool SensorWindow::bRgbDetection() const
{
    return m_nFirmwareCode >= 19 && m_poTree->nValue(FennoTreeTable::OperationMode) == 0;
}

void SensorWindow::vSetQuietly(const QList<QPair<int, int>>& values)
{
    TreeHandlingGuard guard(this);
    for (const auto& value : values)
        m_poTree->vSetValue(value.first, value.second);
    updateTreeStructure();
}

SessionExchange::Reply SensorWindow::applyPropertyChange(int entry, const QVariant& value)
{
    if (!m_bConnected || !m_poTree || !m_poTree->poProperty(entry))
        return done(false);
    // No status cycle slips between the requests of one change.
    SessionWork::Scope working(work(), SessionWork::oWriting());
    if (m_bRgbThresholdsPending && m_nFirmwareCode >= 19)
        vSendPendingThresholds();
    const int number = value.toInt();
    if ((entry >= FennoTreeTable::WindowSize1 && entry < FennoTreeTable::NpnPnp1)
        || (entry >= FennoTreeTable::RedWindow1 && entry < FennoTreeTable::Count))
        return m_poThresholdWindows->oApplyWindowSize(entry, number);
    if (entry == FennoTreeTable::ExpertMenu)
        return oApplyExpertMenu(number);
    if (entry == FennoTreeTable::OperationMode)
        return oApplyOperationMode(number);
    if ((entry >= FennoTreeTable::PinFunction1 && entry < FennoTreeTable::PinFunction1 + 3)
        || (entry >= FennoTreeTable::NpnPnp1 && entry < FennoTreeTable::OnDelay1) || entry == FennoTreeTable::InputMode)
        return oWritePinEntry(entry, number);
    if (entry >= FennoTreeTable::Impulse1 && entry < FennoTreeTable::Impulse1 + 3) {
        const SessionExchange::Reply reply = oSendEntry(entry, number);
        vShowImpulseRule(entry - FennoTreeTable::Impulse1, number != 0);
        return reply;
    }
    if ((entry >= FennoTreeTable::OnDelay1 && entry < FennoTreeTable::Impulse1) || entry == FennoTreeTable::Filter
        || entry == FennoTreeTable::SenderLight)
        return oSendEntry(entry, number);
    for (int k = 0; k < 3; ++k) {
        if (entry == FennoTreeTable::nWindowTeach(k) || entry == FennoTreeTable::nTeachOk(k)
            || entry == FennoTreeTable::nTeachNok(k) || entry == FennoTreeTable::nAssignmentTeach(k))
            return m_poThresholdWindows->oApplyTeach(entry);
    }
    // Groups: nothing goes to the sensor.
    return done();
}

SessionExchange::Reply SensorWindow::oSendEntry(int entry, const QVariant& value)
{
    const SessionExchange::Reply reply = m_poExchange->oWrite(QString::number(entry), value);
    if (reply.bDone())
        vSetEntryValue(entry, value);
    return reply;
}

SessionExchange::Reply SensorWindow::oWritePinEntry(int entry, int value)
{
    int output = 2;
    int fields[5] = {-1, -1, -1, -1, -1};
    if (entry >= FennoTreeTable::PinFunction1 && entry < FennoTreeTable::PinFunction1 + 3) {
        output = entry - FennoTreeTable::PinFunction1;
        // Output 3 may also be an input: its pin function then says which.
        if (value >= 4) {
            fields[1] = value - 3;
        } else {
            fields[0] = value;
            if (output == 2 && value == 0)
                fields[1] = 0;
        }
    } else if (entry >= FennoTreeTable::NpnPnp1 && entry < FennoTreeTable::NpnPnp1 + 3) {
        output = entry - FennoTreeTable::NpnPnp1;
        fields[2] = value;
    } else if (entry >= FennoTreeTable::NoNc1 && entry < FennoTreeTable::NoNc1 + 3) {
        output = entry - FennoTreeTable::NoNc1;
        fields[3] = value;
    } else {
        fields[4] = value;
    }
    return done(bWritePinConfiguration(outputChar(output), fields[0], fields[1], fields[2], fields[3], fields[4]));
}

SessionExchange::Reply SensorWindow::oApplyExpertMenu(int on)
{
    if (m_nFirmwareCode >= 19 && !m_bLoadingSettings && !m_bWritingAll) {
        const auto answer = Utils::Prompt::message(
            this, QMessageBox::Warning, tr("Expert menu warning"),
            tr("If you switch from expert menu on to off, you have to Teach-in the outputs again and set new windows "
               "sizes."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer != QMessageBox::Ok) {
            // The tree shows the sensor's setting again; nothing is written.
            bReadExpertMenu();
            updateTreeStructure();
            return done();
        }
    }
    if (m_nFirmwareCode >= 19 && !m_bLoadingSettings)
        m_bWritingAll = false;
    return done(bWriteExpertMenu(on));
}

SessionExchange::Reply SensorWindow::oApplyOperationMode(int mode)
{
    m_nOperationMode = mode;
    if (m_nFirmwareCode > 18)
        vSetModeTabs(FennoCommands::nModeCode(mode, m_nFirmwareCode));
    const SessionExchange::Reply reply = oSendEntry(FennoCommands::OperationMode, mode);
    if (!reply.bDone())
        return reply;
    if (m_nFirmwareCode <= 18)
        m_poAdvancedMode->setChecked(mode != 0);
    else if (!m_bLoadingSettings)
        m_poThresholdWindows->vApplyModeDefaults(mode);
    return reply;
}

bool SensorWindow::bWriteExpertMenu(int on)
{
    const int mode = m_poTree->nValue(FennoTreeTable::OperationMode);
    if (!oSendEntry(FennoCommands::ExpertMenu, on ? 1 : 0).bDone())
        return false;
    if (m_nFirmwareCode <= 18)
        return true;
    bool written = true;
    if (!m_bLoadingSettings) {
        const int size = on ? 17 : 16;
        if (mode == 0) {
            for (int k = 0; k < 3; ++k) {
                for (char colour : kColours)
                    written = m_poThresholdWindows->bWriteRgbWindowSize(outputChar(k), 'c', colour, size) && written;
            }
            for (int k = 2; k >= 0; --k)
                m_poThresholdWindows->readThresholdsRGB(outputChar(k));
            for (int k = 2; k >= 0; --k)
                m_poThresholdWindows->bReadRgbWindowSizes(outputChar(k));
        } else if (mode == 1) {
            for (int k = 0; k < 3; ++k) {
                for (char reg : {'c', 'd', 'e'})
                    written = m_poThresholdWindows->bWriteWindowSize(outputChar(k), reg, size) && written;
            }
            for (int k = 2; k >= 0; --k)
                m_poThresholdWindows->readThresholds(outputChar(k));
            for (int k = 2; k >= 0; --k)
                m_poThresholdWindows->bReadHslWindowSizes(outputChar(k));
        }
    }
    updateTreeStructure();
    return written;
}

void SensorWindow::vSendPendingThresholds()
{
    using Component = Utils::ThresholdsData::Component;
    const int mode = m_poTree->nValue(FennoTreeTable::OperationMode);
    if (mode < 0 || mode > 2)
        return;
    m_bRgbThresholdsPending = false;
    oSendEntry(FennoCommands::OperationMode, mode);
    for (int k = 0; k < 3; ++k) {
        for (int part = 0; part < 3; ++part) {
            if (mode == 0)
                m_poThresholdWindows->setThresholdsRGB(outputChar(k), part);
            else if (mode == 1)
                m_poThresholdWindows->setThresholds(outputChar(k), part);
            else
                m_poThresholdWindows->bWriteAssignmentValue(outputChar(k), kColours[part],
                                      int(m_poThresholdWindows->model()->high(unsigned(k + 1), Component(Utils::ThresholdsData::Red + part))));
        }
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin
