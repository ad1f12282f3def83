#include "SimDeviceModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray SimDeviceModel::oFromHex(const QString& text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return QByteArray::fromHex(compact.toLatin1());
}

QByteArray SimDeviceModel::oNumber(qint64 value, int size)
{
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char(quint64(value) >> (8 * i) & 0xFF));
    return bytes;
}

QByteArray SimDeviceModel::oPackWords12(const QList<int>& values)
{
    QByteArray bytes;
    for (int i = 0; i < values.size(); i += 2) {
        const int first = values.at(i) & 0xFFF;
        bytes.append(char(first & 0xFF));
        if (i + 1 < values.size()) {
            const int second = values.at(i + 1) & 0xFFF;
            bytes.append(char((first >> 8) | (second & 0x0F) << 4));
            bytes.append(char(second >> 4));
        } else {
            bytes.append(char(first >> 8));
        }
    }
    return bytes;
}

bool SimDeviceModel::bReadParameters(const QJsonObject& section, QString* error)
{
    const QJsonArray parameters = section.value(QStringLiteral("parameters")).toArray();
    for (const QJsonValue& entry : parameters) {
        const QJsonObject object = entry.toObject();
        const Address address(object.value(QStringLiteral("index")).toInt(),
                              object.value(QStringLiteral("subIndex")).toInt());
        Parameter parameter;
        if (object.contains(QStringLiteral("text"))) {
            parameter.value = object.value(QStringLiteral("text")).toString().toUtf8();
        } else if (object.contains(QStringLiteral("number"))) {
            const QJsonValue number = object.value(QStringLiteral("number"));
            const int size = object.value(QStringLiteral("size")).toInt(4);
            bool ok = true;
            qint64 value = qint64(number.toDouble());
            if (number.isString()) {  // texts keep all 64 bits
                const QString text = number.toString();
                value = text.startsWith(QLatin1Char('-')) ? text.toLongLong(&ok) : qint64(text.toULongLong(&ok));
            }
            if (!ok || size < 1 || size > 8) {
                *error = QStringLiteral("parameter %1/%2: bad number").arg(address.first).arg(address.second);
                return false;
            }
            parameter.value = oNumber(value, size);
        } else if (object.contains(QStringLiteral("words12"))) {
            QList<int> words;
            for (const QJsonValue& word : object.value(QStringLiteral("words12")).toArray())
                words.append(word.toInt());
            parameter.value = oFromHex(object.value(QStringLiteral("prefix")).toString()) + oPackWords12(words);
        } else {
            parameter.value = oFromHex(object.value(QStringLiteral("value")).toString());
        }
        parameter.readOnly = object.value(QStringLiteral("readOnly")).toBool(false);
        parameter.variableLength = object.value(QStringLiteral("variableLength")).toBool(false);
        parameter.nPollsBeforeAnswer = object.value(QStringLiteral("pollsBeforeAnswer")).toInt(0);
        parameter.nFetchLead = object.value(QStringLiteral("fetchLead")).toInt(-1);
        for (const QJsonValue& taught : object.value(QStringLiteral("teaches")).toArray())
            parameter.oTeaches.append(taught.toInt());
        const QJsonObject sets = object.value(QStringLiteral("sets")).toObject();
        for (auto set = sets.begin(); set != sets.end(); ++set) {
            const QJsonObject target = set.value().toObject();
            parameter.oSets.insert(oFromHex(set.key()), qMakePair(target.value(QStringLiteral("index")).toInt(),
                                                                  oFromHex(target.value(QStringLiteral("value")).toString())));
        }
        m_oParameters.insert(address, parameter);
    }
    return true;
}

void SimDeviceModel::vReadProcessData(const QJsonObject& section)
{
    if (section.isEmpty())
        return;
    ProcessData& data = m_oProcessData;
    data.bEnabled = true;
    auto bytes = [&section](const char* key, QByteArray* target, int size) {
        if (section.contains(QLatin1String(key)))
            *target = oFromHex(section.value(QLatin1String(key)).toString()).leftJustified(size, '\0', true);
    };
    bytes("lead", &data.oLead, 1);
    // An empty "spare" leaves the byte out: the poll answer then ends with the status byte
    // right after the distance.
    if (section.value(QLatin1String("spare")).toString().isEmpty() && section.contains(QLatin1String("spare")))
        data.oSpare.clear();
    else
        bytes("spare", &data.oSpare, 1);
    QByteArray status(1, char(data.nStatus));
    bytes("status", &status, 1);
    data.nStatus = quint8(status.at(0));
    const QJsonObject distance = section.value(QStringLiteral("distance")).toObject();
    data.dFrom = distance.value(QStringLiteral("from")).toDouble(data.dFrom);
    data.dTo = distance.value(QStringLiteral("to")).toDouble(data.dTo);
    data.nPeriodMs = qMax(1, distance.value(QStringLiteral("periodMs")).toInt(data.nPeriodMs));
    data.nDistanceBytes = qBound(1, section.value(QStringLiteral("distanceBytes")).toInt(data.nDistanceBytes), 4);
    data.dUnitsPerMm = section.value(QStringLiteral("unitsPerMm")).toDouble(data.dUnitsPerMm);
    data.nInchIndex = section.value(QStringLiteral("inchParameter")).toInt(data.nInchIndex);
    data.dUnitsPerInch = section.value(QStringLiteral("unitsPerInch")).toDouble(data.dUnitsPerInch);
}

bool SimDeviceModel::bLoad(const QString& path, const QString& model, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    m_oName = root.value(QStringLiteral("name")).toString();
    m_oConnectionCheckAnswer = oFromHex(root.value(QStringLiteral("connectionCheckAnswer")).toString());
    const QString form = root.value(QStringLiteral("answerForm")).toString(QStringLiteral("flagged"));
    if (form != QLatin1String("flagged") && form != QLatin1String("plain")) {
        *error = QStringLiteral("%1: answerForm is \"flagged\" or \"plain\", not \"%2\"").arg(path, form);
        return false;
    }
    m_bAnswerFlag = form == QLatin1String("flagged");
    if (!bReadParameters(root, error))
        return false;
    const QJsonObject commands = root.value(QStringLiteral("commands")).toObject();
    for (auto it = commands.begin(); it != commands.end(); ++it)
        m_oCommands.insert(oFromHex(it.key()), oFromHex(it.value().toString()));

    m_oPollFrame = oFromHex(root.value(QStringLiteral("pollFrame")).toString());
    const QJsonObject systemWrites = root.value(QStringLiteral("systemWrites")).toObject();
    for (auto it = systemWrites.begin(); it != systemWrites.end(); ++it) {
        QMap<int, QByteArray>& values = m_oSystemWrites[oFromHex(it.key())];
        const QJsonObject taught = it.value().toObject();
        for (auto value = taught.begin(); value != taught.end(); ++value)
            values.insert(value.key().toInt(), oFromHex(value.value().toString()));
    }

    const QJsonObject service = root.value(QStringLiteral("service")).toObject();
    if (!service.isEmpty()) {
        m_oService.bEnabled = true;
        m_oService.nLeadBase = service.value(QStringLiteral("leadBase")).toInt(m_oService.nLeadBase);
        m_oService.bLengthCheck = service.value(QStringLiteral("lengthCheck")).toBool(true);
        m_oService.nResetIndex = service.value(QStringLiteral("resetIndex")).toInt(-1);
        m_oService.oResetValue = oFromHex(service.value(QStringLiteral("resetValue")).toString());
        m_oService.nRestartIndex = service.value(QStringLiteral("restartIndex")).toInt(-1);
        for (const QJsonValue& value : service.value(QStringLiteral("restartValues")).toArray())
            m_oService.oRestartValues.append(oFromHex(value.toString()));
        m_oService.nRestartSilentMs =
            qMax(0, service.value(QStringLiteral("restartSilentMs")).toInt(m_oService.nRestartSilentMs));
        m_oService.nPasswordIndex = service.value(QStringLiteral("passwordIndex")).toInt(-1);
        m_oService.oPassword = oFromHex(service.value(QStringLiteral("password")).toString());
        m_oService.nLeaveIndex = service.value(QStringLiteral("leaveIndex")).toInt(-1);
        m_oService.oLeaveValue = oFromHex(service.value(QStringLiteral("leaveValue")).toString());
    }
    // A factory reset outside the service form: the write of "value" to "index" restores every value.
    const QJsonObject reset = root.value(QStringLiteral("factoryReset")).toObject();
    if (!reset.isEmpty()) {
        m_oService.nResetIndex = reset.value(QStringLiteral("index")).toInt(-1);
        m_oService.oResetValue = oFromHex(reset.value(QStringLiteral("value")).toString());
    }
    // Back-to-box outside the service form: the write of "value" to "index" makes the device leave.
    const QJsonObject leave = root.value(QStringLiteral("backToBox")).toObject();
    if (!leave.isEmpty()) {
        m_oService.nLeaveIndex = leave.value(QStringLiteral("index")).toInt(-1);
        m_oService.oLeaveValue = oFromHex(leave.value(QStringLiteral("value")).toString());
    }
    const QJsonObject record = root.value(QStringLiteral("record")).toObject();
    if (!record.isEmpty()) {
        m_oRecord.nIndex = record.value(QStringLiteral("index")).toInt(-1);
        const QByteArray teach = oFromHex(record.value(QStringLiteral("teachMask")).toString());
        const QByteArray failed = oFromHex(record.value(QStringLiteral("teachFailedMask")).toString());
        m_oRecord.nTeachMask = teach.isEmpty() ? 0 : quint8(teach.at(0));
        m_oRecord.nTeachFailedMask = failed.isEmpty() ? 0 : quint8(failed.at(0));
        const QByteArray second = oFromHex(record.value(QStringLiteral("secondModeMask")).toString());
        m_oRecord.nSecondModeMask = second.isEmpty() ? 0 : quint8(second.at(0));
        const QJsonArray writable = record.value(QStringLiteral("writableOctets")).toArray();
        if (!writable.isEmpty()) {
            m_oRecord.oWritableOctets.clear();
            for (const QJsonValue& octet : writable) {
                if (octet.toInt(-1) >= 0 && octet.toInt() < 17)
                    m_oRecord.oWritableOctets.append(octet.toInt());
            }
        }
        const QByteArray permanent = oFromHex(record.value(QStringLiteral("permanentMarker")).toString());
        if (!permanent.isEmpty())
            m_oRecord.nPermanentMarker = quint8(permanent.at(0));
    }
    vReadProcessData(root.value(QStringLiteral("processData")).toObject());
    m_bIsduErrors = root.value(QStringLiteral("isduErrors")).toBool(false);
    m_bFetchRepeats = root.value(QStringLiteral("fetchRepeats")).toBool(false);
    m_oReadLead = oFromHex(root.value(QStringLiteral("readLead")).toString());
    m_oRfid = root.value(QStringLiteral("rfid")).toObject().toVariantMap();
    for (const QJsonValue& index : root.value(QStringLiteral("downloadOnly")).toArray())
        m_oDownloadOnly.append(index.toInt());

    const QJsonObject profile = root.value(QStringLiteral("profile")).toObject();
    if (!profile.isEmpty()) {
        Profile& p = m_oProfile;
        p.nIndex = profile.value(QStringLiteral("index")).toInt(-1);
        p.nChunks = qMax(1, profile.value(QStringLiteral("chunks")).toInt(p.nChunks));
        p.nChunkBytes = qMax(1, profile.value(QStringLiteral("chunkBytes")).toInt(p.nChunkBytes));
        p.nHeaderBytes = qMax(0, profile.value(QStringLiteral("headerBytes")).toInt(p.nHeaderBytes));
        p.nSamples = qMax(1, profile.value(QStringLiteral("samples")).toInt(p.nSamples));
        p.dWidth = qMax(0.5, profile.value(QStringLiteral("width")).toDouble(p.dWidth));
        p.nHeight = qBound(0, profile.value(QStringLiteral("height")).toInt(p.nHeight), 127);
        for (const QJsonValue& index : profile.value(QStringLiteral("calibration")).toArray())
            p.oCalibration.append(index.toInt());
        if (p.oCalibration.size() != 4) {
            *error = QStringLiteral("%1: the profile needs four calibration indexes").arg(path);
            return false;
        }
    }

    const QJsonObject banks = root.value(QStringLiteral("banks")).toObject();
    if (!banks.isEmpty()) {
        m_oBanks.nSelector = banks.value(QStringLiteral("selector")).toInt(-1);
        m_oBanks.nCount = qMax(0, banks.value(QStringLiteral("count")).toInt(0));
        for (const QJsonValue& index : banks.value(QStringLiteral("indexes")).toArray())
            m_oBanks.oIndexes.append(index.toInt());
        const QJsonObject values = banks.value(QStringLiteral("values")).toObject();
        for (auto bank = values.begin(); bank != values.end(); ++bank) {
            const QJsonObject entries = bank.value().toObject();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry)
                m_oBanks.oValues[bank.key().toInt()].insert(entry.key().toInt(), oFromHex(entry.value().toString()));
        }
    }

    if (!model.isEmpty()) {
        const QJsonObject models = root.value(QStringLiteral("models")).toObject();
        if (!models.contains(model)) {
            *error = QStringLiteral("%1: no model %2 (known: %3)")
                         .arg(path, model, models.keys().join(QStringLiteral(", ")));
            return false;
        }
        const QJsonObject variant = models.value(model).toObject();
        if (!bReadParameters(variant, error))
            return false;
        const QJsonObject processData = variant.value(QStringLiteral("processData")).toObject();
        vReadProcessData(processData);
        const QJsonObject variantCommands = variant.value(QStringLiteral("commands")).toObject();
        for (auto it = variantCommands.begin(); it != variantCommands.end(); ++it)
            m_oCommands.insert(oFromHex(it.key()), oFromHex(it.value().toString()));
    }
    return true;
}
