#include "CommandDescription.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QRegularExpression>
#include <boost/property_tree/ptree.hpp>
#include <cmath>
#include <limits>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kIndexPattern[] = "(\\{#[0-9]*\\})";
const char kParameterPattern[] = "(\\{[a-z]*[A-Z]*[0-9]*\\})";

boost::property_tree::ptree::path_type oPath(const QString& path)
{
    return boost::property_tree::ptree::path_type(path.toStdString(), '.');
}

QString tr(const char* text)
{
    return QCoreApplication::translate("CommandDescription", text);
}

// The width of the first {#n} of text (1 to 8), or 0 when there is none or its digit is out of
// range; found is the placeholder expression.
int nIndexWidth(const QString& text, QRegExp* found)
{
    *found = QRegExp(QLatin1String(kIndexPattern), Qt::CaseSensitive, QRegExp::RegExp);
    found->setMinimal(true);
    const int at = found->indexIn(text);
    if (at < 0)
        return 0;
    const QChar digit = text.at(at + 2);
    if (!digit.isDigit())
        return 0;
    const int width = digit.digitValue();
    return width >= 1 && width <= 8 ? width : 0;
}

QString oExpandIndex(const QString& text, qint64 number, bool hexadecimal)
{
    QRegExp expression;
    const int width = nIndexWidth(text, &expression);
    if (width == 0)
        return text;
    // A negative number prints as its 32-bit two's complement, as the device's fields do.
    const QString replacement = hexadecimal
                                    ? QStringLiteral("%1").arg(quint32(number), width, 16, QLatin1Char('0')).toUpper()
                                    : QString::number(number);
    QString result = text;
    result.replace(expression, replacement);
    return result;
}

} // namespace

QString CommandDescription::oTreeValue(const Tree* node, const QString& path)
{
    if (!node)
        return QString();
    const auto child = node->get_child_optional(oPath(path));
    if (!child)
        return QString();
    return QString::fromStdString(child->data());
}

int CommandDescription::nTreeNumber(const Tree* node, const QString& path, int fallback)
{
    bool ok = false;
    const int number = oTreeValue(node, path).trimmed().toInt(&ok, 10);
    return ok ? number : fallback;
}

const CommandDescription::Tree* CommandDescription::poOptionalChild(const Tree* node, const QString& path)
{
    if (!node)
        return nullptr;
    const auto child = node->get_child_optional(oPath(path));
    return child ? &*child : nullptr;
}

QString CommandDescription::oNodeValue(const Tree& node)
{
    return QString::fromStdString(node.data());
}

QString CommandDescription::oExpandIndexFromId(const QString& text, const QString& id)
{
    QRegExp digits(QStringLiteral("[a-zA-Z]*([0-9]*)"), Qt::CaseSensitive, QRegExp::RegExp);
    qint64 number = 0;
    if (digits.indexIn(id) >= 0)
        number = digits.cap(1).toLongLong();
    return oExpandIndex(text, number, true);
}

QString CommandDescription::oExpandIndexHex(const QString& text, int number)
{
    return oExpandIndex(text, number, true);
}

QString CommandDescription::oExpandIndexDecimal(const QString& text, int number)
{
    return oExpandIndex(text, number, false);
}

QStringList CommandDescription::oExpandDependencyIds(const QString& entry, const QString& enumId)
{
    QString id = entry;
    id.replace(QRegularExpression(QStringLiteral("(\\{ENUMID\\})")), enumId);
    static const QRegularExpression range(QStringLiteral("\\{([0-9]*)-([0-9]*)\\}"));
    const QRegularExpressionMatch match = range.match(id);
    if (!match.hasMatch())
        return {id};
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).toInt();
    if (first > 100 || last > 100)
        return {};
    QStringList ids;
    for (int i = first; i <= last; ++i) {
        QString named = id;
        named.replace(match.capturedStart(), match.capturedLength(), QString::number(i));
        ids << named;
    }
    return ids;
}

QString CommandDescription::oMasterIdOf(const Tree* node)
{
    if (!node)
        return QString();
    const QString master = oTreeValue(node, QStringLiteral("masterID"));
    return master.isEmpty() ? oTreeValue(node, QStringLiteral("id")) : master;
}

const CommandDescription::Tree* CommandDescription::poResolveItemsLike(const Tree* node, const NodeFinder& find)
{
    if (!node)
        return nullptr;
    if (!node->get_child_optional("itemslike"))
        return node;
    return find ? find(oTreeValue(node, QStringLiteral("itemslike"))) : nullptr;
}

QString CommandDescription::oSwitchEnumPrefix(const Tree* node, const RealValue& realValue)
{
    const QString enumId = oTreeValue(node, QStringLiteral("switchenum.enumid"));
    if (enumId.isEmpty())
        return QString();
    return QStringLiteral("switchenum.equalto.value_%1").arg(realValue ? realValue(enumId) : -1);
}

QString CommandDescription::oBuildWriteCommand(const Tree* node, const QString& id, const QString& masterId,
                                               double value, const RealValue& realValue, QString* problem)
{
    QString command = oTreeValue(node, QStringLiteral("write.command"));
    if (command.isEmpty())
        return QString();
    command = oExpandIndexFromId(command, id);

    const QRegExp parameter(QLatin1String(kParameterPattern), Qt::CaseSensitive, QRegExp::RegExp);
    while (parameter.indexIn(command) >= 0) {
        QString name = parameter.cap(1);
        name = name.mid(1, name.size() - 2);
        const QString prefix = QStringLiteral("write.params.") + name;
        const int length = nTreeNumber(node, prefix + QStringLiteral(".length"));
        QString target = oTreeValue(node, prefix + QStringLiteral(".targetID"));
        qint64 number = 0;
        if (target != QLatin1String("this")) {
            target.replace(QRegExp(QStringLiteral("(\\{MASTERID\\})")), masterId);
            target.replace(QRegExp(QStringLiteral("(\\{ENUMID\\})")), masterId);
            number = realValue ? realValue(target) : -1;
            if (number == -1)
                return QString();
        } else {
            const double whole = std::trunc(value);
            if (!std::isfinite(whole) || std::fabs(whole) > double(std::numeric_limits<qint64>::max() / 2)) {
                if (problem)
                    *problem = tr("The value %1 of %2 cannot be sent.").arg(value).arg(id);
                return QString();
            }
            // The field carries whole numbers: a fraction is refused, never cut off.
            if (whole != value) {
                if (problem)
                    *problem = tr("The value %1 of %2 cannot be sent: the sensor takes whole numbers only.")
                                   .arg(value)
                                   .arg(id);
                return QString();
            }
            number = qint64(whole);
        }
        if (length < 0 || length > nMaxParameterLength)
            return QString();
        // The field holds `length` hexadecimal digits (0: as many as the value needs): a value
        // that does not fit is refused, never cut or sent as a wider field.
        const bool fits = number >= 0 && (length == 0 ? number <= 0xFFFFFFFFLL : number < (qint64(1) << (4 * length)));
        if (!fits) {
            if (problem)
                *problem = length == 0
                               ? tr("The value %1 of %2 cannot be sent: it must not be negative.").arg(number).arg(id)
                               : tr("The value %1 of %2 cannot be sent: it must lie between 0 and %3.")
                                     .arg(number)
                                     .arg(id)
                                     .arg((qint64(1) << (4 * length)) - 1);
            return QString();
        }
        const QString text = length == 0 && number == 0
                                 ? QString()
                                 : QStringLiteral("%1").arg(number, length, 16, QLatin1Char('0')).toUpper();
        command.replace(QRegExp(QStringLiteral("\\{%1\\}").arg(name)), text);
    }
    return command;
}

} // namespace Core
} // namespace CorvelSensorPlugin
