#include "DovTreeReader.h"

#include "DovCommand.h"
#include "DovLaserEntries.h"
#include "DovLaserPower.h"
#include "DovMeasurementSettings.h"
#include "DovRateTable.h"
#include "DovStreamWatch.h"
#include "DovTreeWriter.h"
#include "DovUserIo.h"
#include "SensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtDoublePropertyManager.h"

#include <QPointer>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

DovTreeReader::DovTreeReader(SensorWindow* window)
    : m_poWindow(window)
{
}

bool DovTreeReader::bRead(const DovReader& reader)
{
    using C = DovReader::Conversion;
    // Readers of their own: the user I/Os (their tree rules and limits) and the maximum
    // exposure time (three numbers).
    if (reader.eConversion == C::UserIo) {
        int output = 0;
        DovUserIo::Setting setting = DovUserIo::Setting::OutputMode;
        return DovUserIo::bParseItem(reader.oItem, &output, &setting) &&
               m_poWindow->treeWriter()->bReadUserIo(setting, output);
    }
    if (reader.eConversion == C::MaxExposureTime)
        return bReadMaxExposureTime();
    if (reader.oRequest.empty())
        return false;
    PropertyAccess tree(m_poWindow);
    QtProperty* item = reader.oItem.isEmpty() ? nullptr : tree.poProperty(reader.oItem);
    std::string answer;
    // The tree's value handlers are back as they were on every way out.
    TreeHandlingGuard quiet(m_poWindow);
    const bool answered = m_poWindow->bSendCommand(reader.oRequest, reader.oPattern.toStdString(), &answer);
    std::string text;
    if (!answered || !DovCommand::bAnswerValue(answer, reader.oPattern, reader.nChars, &text))
        return false;
    if (text.empty())
        return true;
    const int integer = DovCommand::nInteger(text);
    switch (reader.eConversion) {
    case C::Integer:
        if (item)
            tree.vSetValue(item, integer);
        break;
    case C::Number:
        if (item)
            tree.vSetValue(item, DovCommand::dNumber(text));
        break;
    case C::Text:
        if (item)
            tree.vSetValue(item, DovCommand::oText(text));
        else
            m_oReadTexts.insert(reader.oName, DovCommand::oText(text));
        break;
    case C::CalcMode:
        if (item && integer >= 2 && integer <= 5)
            tree.vSetValue(item, integer - 2);
        break;
    case C::OlderCalcMode:
        if (item && integer >= 2 && integer <= 6)
            tree.vSetValue(item, integer <= 3 ? 0 : 1);
        break;
    case C::DigitalOffset:
    case C::AnalogOffset:
        if (item) {
            m_poWindow->poDoubleManager()->setMaximum(item, m_poWindow->identity().rangeSpan() * 0.45);
            m_poWindow->poDoubleManager()->setDecimals(item, 3);
            tree.vSetValue(item, DovCommand::dNumber(text) * m_poWindow->identity().rangeSpan() / 65535.0);
            if (reader.eConversion == C::AnalogOffset)
                m_poWindow->poDoubleManager()->setSingleStep(item, 0.5);
        }
        break;
    case C::AnalogMode:
        if (integer == 1)
            tree.vSetItem(reader.oItem, 0);
        else if (integer == 8 || integer == 11)
            tree.vSetItem(reader.oItem, 1);
        break;
    case C::Regulator:
        if (integer == 0 || integer == 1)
            tree.vSetItem(QStringLiteral("MeasuringRateRuno"), 0);
        if (integer == 0 || integer == 2)
            tree.vSetItem(QStringLiteral("Laser"), 0);
        break;
    case C::LaserPower: {
        const QString power = DovLaserEntries::oPowerText(DovCommand::dNumber(text) * 0.1);
        if (m_poWindow->laserPower()->oEntries().contains(power))
            tree.vSetItem(reader.oItem, m_poWindow->laserPower()->oEntries().value(power));
        break;
    }
    case C::AverageFilter:
        if (item)
            tree.vSetValue(item, integer);
        tree.vShow(reader.oItem, integer > 1);
        tree.vSetItem(reader.oItem2, integer > 1 ? 0 : 1);
        break;
    case C::RegulatorModes:
        if (integer >= 0 && integer <= 3) {
            tree.vSetItem(reader.oItem, (integer & 2) ? 0 : 1);
            tree.vSetItem(reader.oItem2, (integer & 1) ? 0 : 1);
            tree.vShow(QStringLiteral("FixedLaserPowerNEW"), tree.nValue(reader.oItem2) == 0);
        }
        break;
    case C::RateEntry: {
        const int entry = m_poWindow->identity().bVariantOne()
                              ? DovRateTable::nVariantOneEntry(integer)
                              : DovRateTable::nOtherEntry(QString::fromLatin1(text.c_str()).trimmed());
        if (item && entry >= 0)
            tree.vSetValue(item, entry);
        break;
    }
    case C::LaserEntries:
        m_poWindow->laserPower()->vBuildEntries(integer);
        break;
    case C::UserIo:
    case C::MaxExposureTime:
    case C::Ignored:
        break;
    }
    return true;
}

void DovTreeReader::vReadSequence(const QList<DovReader>& readers)
{
    const DeviceSession::PollPause noPolls(m_poWindow->poSession());
    QPointer<SensorWindow> self(m_poWindow);
    m_poWindow->stream()->vPause(true);
    // A bulk sequence of the session, the window's work while it runs: a close asks whether to
    // stop it at the next read; a reader and the probe after it both unanswered mean the sensor
    // is gone.
    QStringList steps;
    for (int i = 0; i < readers.size(); ++i)
        steps << QString::number(i);
    DeviceSession* session = m_poWindow->poSession();
    const SessionBulkRun::Outcome outcome =
        session->oRunSteps(SessionBulkRun::Kind::Read, steps, [&](const QString& step) {
            if (!self || !m_poWindow->poChannel())
                return SessionBulkRun::Step::Gone;
            m_bCommandUnanswered = false;
            if (bRead(readers.at(step.toInt())))
                return SessionBulkRun::Step::Done;
            return m_bCommandUnanswered ? SessionBulkRun::Step::Unanswered : SessionBulkRun::Step::Failed;
        });
    if (!self)
        return;
    // The one report of the sequence's end: a lost sensor goes offline with one message (a session
    // already offline, or still looking for its sensor, says nothing more); a read stopped by a
    // close is not told.
    session->bReport(SessionBulkRun::Kind::Read, outcome);
    if (!self)
        return;
    m_poWindow->stream()->vPause(false);
}

int DovTreeReader::nReadNumber(const std::string& request, const QString& pattern)
{
    if (!m_poWindow->identity().bVariantOne())
        return -1;
    std::string answer;
    std::string text;
    if (!m_poWindow->bSendCommand(request, pattern.toStdString(), &answer) ||
        !DovCommand::bAnswerValue(answer, pattern, 15, &text))
        return 0;
    return DovCommand::nInteger(text);
}

int DovTreeReader::nGetRegulator()
{
    return nReadNumber("get_regulator", QStringLiteral("OK:regulator=(.*)"));
}

int DovTreeReader::nGetMeasuringFrequency()
{
    return nReadNumber("get_meas_freq", QStringLiteral("OK:meas_freq=(.*)"));
}

int DovTreeReader::nGetShutter()
{
    return nReadNumber("get_shutter", QStringLiteral("OK:get_shutter=(.*)"));
}

int DovTreeReader::nGetMaxShutter()
{
    return nReadNumber("get_max_shutter", QStringLiteral("OK:get_max_shutter=(.*)"));
}

bool DovTreeReader::bReadMaxExposureTime()
{
    if (!m_poWindow->identity().bVariantOne())
        return true;
    TreeHandlingGuard quiet(m_poWindow);
    nGetMeasuringFrequency();
    const int regulator = nGetRegulator();
    PropertyAccess tree(m_poWindow);
    if (regulator == 0 || regulator == 2)
        tree.vSetItem(QStringLiteral("Laser"), 0);
    int shutter = -1;
    if (regulator == 0 || regulator == 1)
        shutter = nGetMaxShutter();
    else if (regulator == 2 || regulator == 3)
        shutter = nGetShutter();
    const int entry = DovMeasurementSettings::nMaxExposureEntry(regulator, shutter, shutter);
    if (entry >= 0)
        tree.vSetItem(QStringLiteral("MaxExposureTime"), entry);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin
