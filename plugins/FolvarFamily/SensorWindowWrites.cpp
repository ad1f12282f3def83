// The Folvarr window's writes: a change, a teach, the switching points' marks and the output shown.
#include "SensorWindow.h"

#include "protocol/FolvarWrites.h"

#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdMultiManager.h"

#include <QComboBox>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// What a taught switching point with hysteresis adds for its second point (a teach picked, a
// teach repeated).
constexpr int kHysteresisTeachOffset = 26;
constexpr int kHysteresisRepeatOffset = 30;
// The widest window a dragged mark keeps, and where a mark that is not shown waits.
constexpr double kWidestWindow = 1000.0;
constexpr double kHiddenMark = 1000000.0;

} // namespace

bool SensorWindow::bWriteRequest(const QString& id, const QVariant& value, FolvarrRequest* request, QString* problem) const
{
    // A button's request carries no value: nothing of the tree is parsed.
    bool ok = FolvarWrites::bButton(id);
    const qlonglong number = ok                                ? 0
                             : value.type() == QVariant::String ? value.toString().trimmed().toLongLong(&ok)
                                                                : value.toLongLong(&ok);
    FolvarWrites::Request write;
    const QString modeId = QStringLiteral("analogOutputMode");
    const quint16 index = FolvarWrites::u16OutputIndex(id);
    if (index != 0xFFFF && id.mid(1) == QLatin1String("A")) {
        write = FolvarWrites::oOutputFunction(index, quint32(number), bHasType(3) && m_nDeviceVersion < 4, bHasType(8));
    } else if (index != 0xFFFF && id.mid(1) == QLatin1String("teach")) {
        if (!FolvarWrites::bTeach(index, quint32(number), &write)) {
            *problem = tr("the sensor takes no such setting");
            return false;
        }
    } else if (!FolvarWrites::bRequest(id, quint32(number), bHasProperty(modeId) ? nValue(modeId) : 0, &write)) {
        *problem = tr("the sensor takes no such setting");
        return false;
    }
    // Passwords are never shown in a message.
    const QString shown = FolvarWrites::bPassword(id) ? QStringLiteral("****") : value.toString();
    const bool inValue = write.u32Value != FolvarrRequest::kNoValue;
    const qlonglong limit = inValue ? qlonglong(0xFFFFFFFE) : qlonglong(0xFFFE);
    if (!ok || number < 0 || number > limit) {
        *problem = tr("The value %1 of \"%2\" cannot be sent to the sensor.").arg(shown, id);
        return false;
    }
    *request = m_poFolvarr->oWriteRequest(write.u8Command, write.u8SubCommand, write.u16P1, write.u16P2, write.u16P3,
                                          write.u32Value);
    return true;
}

SessionExchange::Reply SensorWindow::oWriteChange(const QString& id, const QVariant& value)
{
    const quint16 index = FolvarWrites::u16OutputIndex(id);
    const QString name = id.mid(1);
    if (index != 0xFFFF) {
        if (name == QLatin1String("Upper") || name == QLatin1String("Lower"))
            return oWriteLimit(index, name == QLatin1String("Upper"), value.toDouble());
        if (name == QLatin1String("teach"))
            return oTeach(index, value.toInt() & 0xFF, kHysteresisTeachOffset, false);
        if (name == QLatin1String("setTeach")) {
            if (m_bWritingAll) {
                SessionExchange::Reply reply;
                reply.eResult = SessionExchange::Result::Done;
                return reply;
            }
            return oTeach(index, nValueOr(QStringLiteral("%1teach").arg(index + 1)), kHysteresisRepeatOffset, true);
        }
        if (name == QLatin1String("windowWidth"))
            return oWriteWidth(index, id);
    }
    const SessionExchange::Reply reply = m_poFolvarr->oWrite(id, value);
    if (index != 0xFFFF && name == QLatin1String("A"))
        vUpdateLedVisibility();
    if (index != 0xFFFF && name == QLatin1String("hysteresis"))
        vFollowOutput(index);
    return reply;
}

SessionExchange::Reply SensorWindow::oSend(quint8 command, quint8 subCommand, quint16 p1, quint16 p2, quint16 p3,
                                           quint32 value)
{
    return FolvarrSessionExchange::oOutcome(
        m_poFolvarr->oExchange(m_poFolvarr->oWriteRequest(command, subCommand, p1, p2, p3, value)));
}

SessionExchange::Reply SensorWindow::oTeach(quint16 index, int selection, int offset, bool repeat)
{
    SessionExchange::Reply reply = m_poFolvarr->oWrite(QStringLiteral("%1teach").arg(index + 1), selection);
    // The two-point teaches move the analogue output's range: it is read again and its read is
    // the teach's outcome.
    if (reply.bDone() && (selection == 3 || selection == 4) && eReadAnalogOutputs() != SessionBulkRun::Step::Done)
        reply.eResult = SessionExchange::Result::Unanswered;
    vFollowOutput(index);
    if (m_bWritingAll)
        return reply;
    if (repeat && selection >= 2)
        vLimitWindowWidth(index);
    if (!reply.bDone())
        return reply;
    vReadBackTeachResults();
    if (selection == 1) {
        // A switching point with hysteresis: its second point lies `offset` above the one taught.
        const int taught = int(dLow(index));
        oSend(3, 1, index, 0, 1, quint32(taught + offset));
        vReadBackTeachResults();
    }
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteWidth(quint16 index, const QString& id)
{
    if (!m_bWritingAll)
        vLimitWindowWidth(index);
    const SessionExchange::Reply reply = m_poFolvarr->oWrite(id, nValue(id));
    vFollowOutput(index);
    if (reply.bDone() && !m_bWritingAll)
        vReadBackTeachResults();
    return reply;
}

SessionExchange::Reply SensorWindow::oWriteLimit(quint16 index, bool upper, double value)
{
    SessionExchange::Reply reply;
    reply.eResult = SessionExchange::Result::Done;
    if (!upper && m_bWritingAll)
        return reply;
    const quint16 output = u16ShownOutput(index);
    // The marks are the chosen output's: the typed point's output is chosen first.
    vFollowOutput(output);
    if (nSelectedOutput() != output)
        return reply;
    if (!upper && nValueOr(QStringLiteral("%1teach").arg(output + 1)) != 2)
        return reply;
    vMoveMark(upper ? 1u : 0u, value);
    vWriteSwitchingPoint(value, &reply);
    return reply;
}

void SensorWindow::chartThresholdChanged(unsigned int mark, double value)
{
    vMoveMark(mark, value);
    if (!bConnected())
        return;
    SessionExchange::Reply reply;
    {
        SessionWork::Scope working(work(), SessionWork::oWriting());
        vWriteSwitchingPoint(value, &reply);
    }
    if (reply.bDone())
        return;
    // The marks show the tree's points again, which are what the sensor last confirmed.
    slotCurrentOutputChanged(0);
    Utils::Prompt::warning(this, tr("Switching points"),
                           tr("The sensor did not confirm the switching point of output %1.").arg(nSelectedOutput() + 1),
                           QMessageBox::Ok);
}

void SensorWindow::vMoveMark(unsigned int mark, double value)
{
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    if (!marks)
        return;
    const int output = nSelectedOutput();
    const bool window = nValueOr(QStringLiteral("%1teach").arg(output + 1)) == 2;
    if (mark != 0) {
        marks->setUpperMark(value);
        vSetHigh(output, value);
        if (window && value - std::trunc(dLow(output)) > kWidestWindow) {
            marks->setLowerMark(value - kWidestWindow);
            vSetLow(output, value - kWidestWindow);
        } else if (!window) {
            marks->vDisabledLowerMark(false);
        }
        return;
    }
    marks->setLowerMark(value);
    vSetLow(output, value);
    if (window && std::trunc(dHigh(output)) - value > kWidestWindow) {
        marks->setUpperMark(value + kWidestWindow);
        vSetHigh(output, value + kWidestWindow);
    }
}

void SensorWindow::vWriteSwitchingPoint(double value, SessionExchange::Reply* outcome)
{
    const quint16 output = quint16(nSelectedOutput());
    const QString digit = QString::number(output + 1);
    const int mode = nValueOr(digit + QStringLiteral("teach"));
    SessionExchange::Reply reply;
    if (mode == 2) {
        const int high = int(dHigh(output));
        int low = int(dLow(output));
        if (low > high) {
            low = high - nValueOr(digit + QStringLiteral("windowWidth"));
            if (Utils::ThresholdWindowWidget* marks = thresholdWindow())
                marks->setLowerMark(low);
            vSetLow(output, low);
            vSetValue(digit + QStringLiteral("Lower"), low);
        }
        const int width = high - low;
        reply = oSend(3, 5, output, 0, 0, quint32(width));
        if (reply.bDone()) {
            vSetValue(digit + QStringLiteral("windowWidth"), width);
            reply = oSend(3, 1, output, 0, 2, quint32((low + high) / 2));
        }
    } else {
        reply = oSend(3, 1, output, 0, quint16(qMax(mode, 0)), quint32(int(value)));
    }
    if (reply.bDone() && !m_bWritingAll)
        vReadBackTeachResults();
    if (outcome)
        *outcome = reply;
}

void SensorWindow::vReadBackTeachResults()
{
    // The values read back are shown without passing through the edit handlers: a teach
    // selection read back is no new teach. The marks follow (bApplyAllParameters).
    eReadAllParameters();
}

void SensorWindow::slotCurrentOutputChanged(int)
{
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    if (!marks)
        return;
    const int output = nSelectedOutput();
    const QString digit = QString::number(output + 1);
    const int upper = nValueOr(digit + QStringLiteral("Upper"));
    // An output that does not switch, or keeps no switching points, has no marks.
    if (nValueOr(digit + QStringLiteral("A")) >= 1 || upper < 0) {
        vHideThresholdMarks(output);
        return;
    }
    const int lower = nValueOr(digit + QStringLiteral("Lower"));
    const bool window = nValueOr(digit + QStringLiteral("teach")) >= 2;
    // A switching point is the lower mark; the upper one stays out of reach.
    const double high = window ? upper : kHiddenMark;
    const double low = window ? lower : upper;
    vSetHigh(output, high);
    vSetLow(output, low);
    // The upper mark set on both sides of the lower one keeps the marks' bounds apart; a mark set
    // shows itself, so the marks are shown or hidden after.
    marks->setUpperMark(high);
    marks->setLowerMark(low);
    marks->setUpperMark(high);
    marks->setReadOnly(false);
    marks->setBothWindowZoneVisible(window);
    marks->showLowerMark(true);
    marks->vDisabledLowerMark(true);
    marks->showUpperMark(window);
    vUpdateWindowItemsVisibility();
}

void SensorWindow::vHideThresholdMarks(int index)
{
    Utils::ThresholdWindowWidget* marks = thresholdWindow();
    if (!marks)
        return;
    vSetLow(index, kHiddenMark);
    vSetHigh(index, kHiddenMark);
    marks->setUpperMark(kHiddenMark);
    marks->setLowerMark(kHiddenMark);
    marks->setReadOnly(false);
    marks->setBothWindowZoneVisible(false);
    marks->showLowerMark(false);
    marks->showUpperMark(false);
}

void SensorWindow::vLimitWindowWidth(quint16 index)
{
    const QString id = QStringLiteral("%1windowWidth").arg(index + 1);
    QtProperty* width = poFindSubProperty(poRootProperty(), id.toStdString());
    const int centre = nValueOr(QStringLiteral("%1CenterValue").arg(index + 1));
    if (!width || centre < 0)
        return;
    const int maximum = poIntManager()->maximum(width);
    const int lowest = sensor().chartRangeMin();
    const int highest = sensor().chartRangeMax();
    int value = nValue(id);
    if (centre - lowest - value / 2 < 0)
        value = qMin(maximum, (centre - lowest) * 2);
    if (highest - centre - value / 2 < 0)
        value = qMin(maximum, (highest - centre) * 2);
    vSetValue(id, value);
}

void SensorWindow::vUpdateWindowItemsVisibility()
{
    for (quint16 index = 0; index < 3; ++index) {
        const QString digit = QString::number(u16ShownOutput(index) + 1);
        const bool window = nValueOr(digit + QStringLiteral("teach")) >= 2;
        vSetPropertyVisible(digit + QStringLiteral("windowWidth"), window);
        vSetPropertyVisible(digit + QStringLiteral("Lower"), window);
    }
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // Offline the rows follow the teach selections all the same.
    if (!bConnected())
        vUpdateWindowItemsVisibility();
    SecondBuildSerialWindow::prepareForDelayChange(property, value);
}

bool SensorWindow::bTwoOutputs() const
{
    return m_oOutputs == std::vector<int>{1, 3};
}

quint16 SensorWindow::u16ShownOutput(quint16 index) const
{
    return bTwoOutputs() && index == 1 ? 2 : index;
}

int SensorWindow::nSelectedOutput() const
{
    const QComboBox* combo = outputCombo();
    const int at = combo ? combo->currentIndex() : 0;
    return at >= 0 && std::size_t(at) < m_oOutputs.size() ? m_oOutputs[std::size_t(at)] - 1 : 0;
}

void SensorWindow::vFollowOutput(quint16 index)
{
    const auto found = std::find(m_oOutputs.begin(), m_oOutputs.end(), int(index) + 1);
    if (outputCombo() && found != m_oOutputs.end())
        outputCombo()->setCurrentIndex(int(found - m_oOutputs.begin()));
}

double SensorWindow::dLow(int index) const
{
    return m_poThresholds->low(unsigned(index + 1), kPointThreshold);
}

double SensorWindow::dHigh(int index) const
{
    return m_poThresholds->high(unsigned(index + 1), kPointThreshold);
}

void SensorWindow::vSetLow(int index, double value)
{
    m_poThresholds->setLow(unsigned(index + 1), kPointThreshold, value);
}

void SensorWindow::vSetHigh(int index, double value)
{
    m_poThresholds->setHigh(unsigned(index + 1), kPointThreshold, value);
}

} // namespace Core
} // namespace CorvelSensorPlugin
