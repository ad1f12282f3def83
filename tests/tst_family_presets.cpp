// A family states only where it differs from its kit: every schedule, window policy, session
// policy, tree policy, device-command pacing and window traits a plug-in builds starts from the
// kit's preset (the struct's defaults or a named preset of the framework) and sets only the
// fields whose value is not the preset's. Read from the sources:
//
//   - the defaults of each struct, from its header (its default member initializers; a container
//     or text without one is empty);
//   - a named preset, from the function that makes it, where that function builds one value
//     without branches (a preset taking arguments knows the fields it sets from them no better
//     than by the arguments' names);
//   - a family's assignments, in the function that builds the value (`Policy policy = ...;`, then
//     `policy.oBulk.nReadPauseMs = 75;` ...) or on the tree policy the window holds.
//
// An assignment whose value is the one the field already has (a literal, or a named constant of
// the family's folder with such a value) is refused; one the test cannot read (an expression, a
// call, an argument) is taken as a difference.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString sourceRoot()
{
    return QDir(qEnvironmentVariable("KALVIO_SOURCE_DIR")).absolutePath();
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The text with its comments blanked (line breaks kept, so offsets keep their line numbers) and
// its string literals kept as they are; preprocessor lines blanked too.
QString withoutComments(const QString& text)
{
    QString out = text;
    int i = 0;
    const int n = out.size();
    while (i < n) {
        const QChar c = out.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const QChar quote = c;
            ++i;
            while (i < n && out.at(i) != quote) {
                if (out.at(i) == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && out.at(i + 1) == QLatin1Char('/')) {
            while (i < n && out.at(i) != QLatin1Char('\n'))
                out[i++] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < n && out.at(i + 1) == QLatin1Char('*')) {
            while (i < n && !(out.at(i) == QLatin1Char('*') && i + 1 < n && out.at(i + 1) == QLatin1Char('/'))) {
                if (out.at(i) != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
                ++i;
            }
            if (i < n)
                out[i++] = QLatin1Char(' ');
            if (i < n)
                out[i++] = QLatin1Char(' ');
        } else {
            ++i;
        }
    }
    // Preprocessor lines go too.
    static const QRegularExpression directive(QStringLiteral("^[ \\t]*#[^\\n]*"), QRegularExpression::MultilineOption);
    auto directives = directive.globalMatch(out);
    while (directives.hasNext()) {
        const auto m = directives.next();
        out.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QLatin1Char(' ')));
    }
    return out;
}

// The offset of the brace that closes the one at open (or -1).
int closingBrace(const QString& text, int open)
{
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('{'))
            ++depth;
        else if (text.at(i) == QLatin1Char('}') && --depth == 0)
            return i;
    }
    return -1;
}

int lineOf(const QString& text, int offset)
{
    return text.leftRef(offset).count(QLatin1Char('\n')) + 1;
}

// Splits at the semicolons outside parentheses and braces; each statement with its offset.
QVector<QPair<QString, int>> statements(const QString& text, int begin, int end)
{
    QVector<QPair<QString, int>> out;
    int depth = 0;
    int start = begin;
    for (int i = begin; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            for (++i; i < end && text.at(i) != QLatin1Char('"'); ++i) {
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            --depth;
        } else if (depth == 0 && (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}'))) {
            // A brace opens or closes a block unless it belongs to an initialiser (after "=" or a
            // name, inside a statement that has begun).
            if (c == QLatin1Char('{')) {
                const QString before = text.mid(start, i - start).trimmed();
                static const QRegularExpression named(QStringLiteral("[\\w>]$"));
                static const QRegularExpression block(
                    QStringLiteral("^(namespace|class|struct|enum|union|extern)\\b|\\b(else|do|try)$|\\)\\s*(const|override|noexcept)?$"));
                const bool initialiser = before.endsWith(QLatin1Char('=')) || before.endsWith(QLatin1Char(','))
                                         || (named.match(before).hasMatch() && !block.match(before).hasMatch());
                if (initialiser) {
                    i = closingBrace(text, i);
                    if (i < 0)
                        break;
                    continue;
                }
            }
            const QString raw = text.mid(start, i - start);
            const QString statement = raw.trimmed();
            if (!statement.isEmpty())
                out.append({statement, start + int(raw.indexOf(statement.at(0)))});
            // A block of a branch or a loop is told from a function's body.
            static const QRegularExpression control(QStringLiteral("^(if|else|for|while|switch|do|try|catch)\\b"));
            const bool branch = c == QLatin1Char('{') && control.match(text.mid(start, i - start).trimmed()).hasMatch();
            out.append({branch ? QStringLiteral("{?") : QString(c), i});
            start = i + 1;
        }
    }
    return out;
}

QString simplified(const QString& text)
{
    return text.simplified();
}

// A value as the test compares it: "n:<number>", "b:true", "s:<text>", "empty", "x:<expression>",
// or "?" when it is not known.
QString normalised(QString value, const QHash<QString, QString>& constants, int depth = 0)
{
    value = value.simplified();
    static const QRegularExpression number(QStringLiteral("^[-+]?(0[xX][0-9a-fA-F]+|\\d+(\\.\\d*)?([eE][-+]?\\d+)?)[uUlLfF]*$"));
    static const QRegularExpression text(
        QStringLiteral("^(?:QStringLiteral|QString::fromUtf8|QString::fromLatin1|QLatin1String|QString)?\\s*\\(?\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*\\)?$"));
    static const QRegularExpression empty(QStringLiteral("^(?:(?:Q|std::)[\\w:]*(?:<[^()]*>)?)?\\s*(?:\\{\\s*\\}|\\(\\s*\\))$"));
    static const QRegularExpression name(QStringLiteral("^(?:\\w+::)*(\\w+)$"));
    if (value == QLatin1String("true") || value == QLatin1String("false"))
        return QStringLiteral("b:") + value;
    const QRegularExpressionMatch numberMatch = number.match(value);
    if (numberMatch.hasMatch()) {
        QString digits = value;
        while (!digits.isEmpty() && QStringLiteral("uUlLfF").contains(digits.back()) && !digits.startsWith(QLatin1String("0x")))
            digits.chop(1);
        bool ok = false;
        const qlonglong whole = digits.toLongLong(&ok, 0);
        if (ok)
            return QStringLiteral("n:") + QString::number(double(whole), 'g', 15);
        return QStringLiteral("n:") + QString::number(digits.toDouble(), 'g', 15);
    }
    const QRegularExpressionMatch textMatch = text.match(value);
    if (textMatch.hasMatch())
        return textMatch.captured(1).isEmpty() ? QStringLiteral("empty") : QStringLiteral("s:") + textMatch.captured(1);
    if (empty.match(value).hasMatch())
        return QStringLiteral("empty");
    const QRegularExpressionMatch nameMatch = name.match(value);
    if (nameMatch.hasMatch() && depth < 4) {
        const QString constant = constants.value(nameMatch.captured(1));
        if (!constant.isEmpty())
            return normalised(constant, constants, depth + 1);
    }
    return QStringLiteral("x:") + value;
}

bool known(const QString& value)
{
    return value != QLatin1String("?");
}

// The named constants of some sources: "constexpr int Name = 12;", "const int Name = 12;",
// "enum { Name = 12, ... }". A name given two values is left out.
QHash<QString, QString> constantsOf(const QStringList& texts)
{
    QHash<QString, QString> out;
    QSet<QString> twice;
    const auto add = [&](const QString& key, const QString& value) {
        const QString v = value.simplified();
        if (out.contains(key) && out.value(key) != v)
            twice.insert(key);
        out.insert(key, v);
    };
    static const QRegularExpression constant(
        QStringLiteral("\\b(?:constexpr|const)\\s+(?:static\\s+)?(?:int|double|bool|qint64|unsigned|long)\\s+(\\w+)\\s*=\\s*([^;{}]+);"));
    static const QRegularExpression enumeration(QStringLiteral("\\benum\\s*(?:class\\s+)?(?:\\w+\\s*)?(?::\\s*\\w+\\s*)?\\{([^}]*)\\}"));
    static const QRegularExpression item(QStringLiteral("(\\w+)\\s*=\\s*([^,]+)"));
    for (const QString& text : texts) {
        auto it = constant.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            add(m.captured(1), m.captured(2));
        }
        auto en = enumeration.globalMatch(text);
        while (en.hasNext()) {
            auto items = item.globalMatch(en.next().captured(1));
            while (items.hasNext()) {
                const auto m = items.next();
                add(m.captured(1), m.captured(2));
            }
        }
    }
    for (const QString& key : twice)
        out.remove(key);
    return out;
}

// One struct of a kit: its fields by path ("oBulk.nReadPauseMs") with their default values.
using Values = QMap<QString, QString>;

class Kits
{
public:
    // The structs a family sets up, by the name their type ends with.
    static const QStringList& roots()
    {
        static const QStringList names{QStringLiteral("IoLinkSchedule"), QStringLiteral("Policy"),
                                       QStringLiteral("TreeBuildPolicy"), QStringLiteral("SessionPolicy"),
                                       QStringLiteral("Pacing"), QStringLiteral("Traits")};
        return names;
    }

    explicit Kits(const QString& root)
    {
        for (const char* header : {"plugins/framework/iolink/IoLinkSchedule.h", "plugins/framework/iolink/IoLinkChartWindow.h",
                                   "plugins/framework/core/TreeBuildPolicy.h", "plugins/framework/session/SessionPolicy.h",
                                   "plugins/framework/iolink/IoLinkDeviceCommand.h",
                                   "plugins/framework/ultrasonic/UltrasonicWindow.h",
                                   "plugins/framework/iolink/IoLinkShellVariant.h",
                                   "plugins/framework/iolink/IoLinkConnectCheck.h"}) {
            const QString text = withoutComments(readText(root + QLatin1Char('/') + QLatin1String(header)));
            vReadStructs(text, 0, text.size(), QString());
        }
    }

    // The defaults of the struct a type names ("IoLinkChartWindow::Policy::Connect"), or empty.
    bool bDefaults(const QString& type, Values* values) const
    {
        const QStringList parts = type.split(QStringLiteral("::"));
        for (int i = parts.size() - 1; i >= 0; --i) {
            if (!roots().contains(parts.at(i)) && !(i == parts.size() - 1 && parts.at(i) == QLatin1String("Settings")))
                continue;
            const QString key = parts.mid(i).join(QStringLiteral("::"));
            if (m_oStructs.contains(key)) {
                *values = oFlatten(key);
                return true;
            }
        }
        return false;
    }

private:
    struct Field
    {
        QString oType;
        QString oName;
        QString oValue;  // normalised; "?" unknown
    };

    void vReadStructs(const QString& text, int begin, int end, const QString& outer)
    {
        static const QRegularExpression head(QStringLiteral("\\bstruct\\s+(\\w+)\\s*\\{"));
        int at = begin;
        while (true) {
            const QRegularExpressionMatch m = head.match(text, at);
            if (!m.hasMatch() || m.capturedStart() >= end)
                break;
            const int open = m.capturedEnd() - 1;
            const int close = closingBrace(text, open);
            if (close < 0)
                break;
            const QString name = outer.isEmpty() ? m.captured(1) : outer + QStringLiteral("::") + m.captured(1);
            // The struct's own statements: its text with the nested structs' bodies left out.
            QString body = text.mid(open + 1, close - open - 1);
            vReadStructs(text, open + 1, close, name);
            QRegularExpressionMatchIterator nested = head.globalMatch(body);
            QString flat;
            int from = 0;
            while (nested.hasNext()) {
                const auto n = nested.next();
                if (n.capturedStart() < from)
                    continue;
                const int nestedClose = closingBrace(body, n.capturedEnd() - 1);
                flat += body.mid(from, n.capturedStart() - from);
                from = nestedClose + 1;
                const int semicolon = body.indexOf(QLatin1Char(';'), from);
                if (semicolon >= 0)
                    from = semicolon + 1;
            }
            flat += body.mid(from);
            m_oStructs.insert(name, oFields(flat));
            at = close + 1;
        }
    }

    static QVector<Field> oFields(const QString& body)
    {
        QVector<Field> fields;
        static const QRegularExpression member(
            QStringLiteral("^((?:[\\w:]+)(?:<[^;()]*>)?)\\s+(\\w+)\\s*(?:=\\s*(.+)|\\{(.*)\\})?$"),
            QRegularExpression::DotMatchesEverythingOption);
        int depth = 0;
        QString statement;
        for (const QChar c : body) {
            if (c == QLatin1Char('(') || c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char(')') || c == QLatin1Char('}'))
                --depth;
            if (c == QLatin1Char(';') && depth == 0) {
                const QString s = statement.simplified();
                statement.clear();
                if (s.startsWith(QLatin1String("static ")) || s.startsWith(QLatin1String("enum"))
                    || s.startsWith(QLatin1String("using ")) || s.startsWith(QLatin1String("Q_"))
                    || s.startsWith(QLatin1String("public")) || s.startsWith(QLatin1String("private")))
                    continue;
                const QRegularExpressionMatch m = member.match(s);
                if (!m.hasMatch())
                    continue;
                Field field{m.captured(1), m.captured(2), QString()};
                const QString scalar = QStringLiteral("int|double|bool|qint64|unsigned|long|float|Send");
                if (!m.captured(3).isEmpty())
                    field.oValue = normalised(m.captured(3), {});
                else if (m.capturedStart(4) >= 0)
                    field.oValue = m.captured(4).trimmed().isEmpty() ? QStringLiteral("empty") : QStringLiteral("?");
                else if (QRegularExpression(QStringLiteral("^(") + scalar + QStringLiteral(")$")).match(field.oType).hasMatch())
                    field.oValue = QStringLiteral("?");
                else
                    field.oValue = QStringLiteral("empty");
                fields.append(field);
            } else if (c != QLatin1Char(';') || depth != 0) {
                statement += c;
            }
            // A member function's body ends a statement of its own.
            if (c == QLatin1Char('}') && depth == 0) {
                statement.clear();
            }
        }
        return fields;
    }

    Values oFlatten(const QString& name, int depth = 0) const
    {
        Values out;
        for (const Field& field : m_oStructs.value(name)) {
            const QString nested = oNestedName(name, field.oType);
            if (!nested.isEmpty() && depth < 4) {
                const Values inner = oFlatten(nested, depth + 1);
                for (auto it = inner.cbegin(); it != inner.cend(); ++it)
                    out.insert(field.oName + QLatin1Char('.') + it.key(), it.value());
            }
            out.insert(field.oName, nested.isEmpty() ? field.oValue : QStringLiteral("?"));
        }
        return out;
    }

    QString oNestedName(const QString& outer, const QString& type) const
    {
        const QString last = type.split(QStringLiteral("::")).last();
        if (m_oStructs.contains(outer + QStringLiteral("::") + last))
            return outer + QStringLiteral("::") + last;
        if (m_oStructs.contains(last))
            return last;
        if (type.endsWith(QLatin1String("::Settings")) && m_oStructs.contains(QStringLiteral("Settings")))
            return QStringLiteral("Settings");
        return QString();
    }

    QHash<QString, QVector<Field>> m_oStructs;
};

// The function definitions of the plug-ins by their last name, each with its file and body.
struct Definition
{
    QString oFile;
    QString oQualifiedName;
    QString oText;  // the file's text without comments
    int nBodyOpen = 0;
    int nBodyClose = 0;
};

struct Finding
{
    QString oFile;
    int nLine;
    QString oText;
};

class Checker
{
public:
    explicit Checker(const QString& root)
        : m_oRoot(root)
        , m_oKits(root)
    {
        QDirIterator it(root + QStringLiteral("/plugins"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(root).relativeFilePath(path);
            m_oTexts.insert(relative, withoutComments(readText(path)));
        }
        static const QRegularExpression definition(
            QStringLiteral("^[\\w:<>, ]*?[\\w>&*]\\s+((?:\\w+::)*(\\w+))\\s*\\([^;{]*\\)\\s*(?:const\\s*)?\\{"),
            QRegularExpression::MultilineOption);
        for (auto file = m_oTexts.cbegin(); file != m_oTexts.cend(); ++file) {
            auto matches = definition.globalMatch(file.value());
            while (matches.hasNext()) {
                const auto m = matches.next();
                Definition d{file.key(), m.captured(1), file.value(), int(m.capturedEnd() - 1), 0};
                d.nBodyClose = closingBrace(file.value(), d.nBodyOpen);
                if (d.nBodyClose > 0)
                    m_oDefinitions.insert(m.captured(2), d);
            }
        }
    }

    QStringList oFamilyFiles() const
    {
        QStringList out;
        for (const QString& file : m_oTexts.keys()) {
            if (!file.startsWith(QLatin1String("plugins/framework")))
                out.append(file);
        }
        return out;
    }

    QVector<Finding> oFindings(const QString& file) const
    {
        QVector<Finding> out;
        const QString text = m_oTexts.value(file);
        const QHash<QString, QString> constants = oConstants(file);
        static const QRegularExpression declaration(
            QStringLiteral("^((?:[\\w]+::)*[\\w]+)\\s+(\\w+)\\s*(?:=\\s*(.+))?$"), QRegularExpression::DotMatchesEverythingOption);
        const QVector<QPair<QString, int>> all = statements(text, 0, text.size());
        for (int i = 0; i < all.size(); ++i) {
            const QRegularExpressionMatch m = declaration.match(all.at(i).first);
            if (!m.hasMatch())
                continue;
            Values values;
            const QString type = m.captured(1);
            if (!Kits::roots().contains(type.split(QStringLiteral("::")).last())
                && !type.endsWith(QLatin1String("::Connect")) && !type.endsWith(QLatin1String("::Bulk")))
                continue;
            if (!m_oKits.bDefaults(type, &values))
                continue;
            // The tree policy the window holds, copied to be set in its constructor, is taken as
            // the defaults.
            const bool windowTree = m.captured(3).simplified() == QLatin1String("treeBuildPolicy()");
            if (m.capturedStart(3) >= 0 && !windowTree && !bPreset(m.captured(3), file, &values))
                continue;
            vFollow(all, i + 1, m.captured(2), values, file, text, constants, &out, false);
        }
        return out;
    }

    // The values a preset expression gives (a call of a function that builds one value); false
    // when it is not one the test can read.
    bool bPreset(const QString& expression, const QString& file, Values* values, int depth = 0) const
    {
        static const QRegularExpression call(QStringLiteral("^((?:\\w+::)*(\\w+))\\s*\\((.*)\\)$"),
                                             QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = call.match(expression.simplified());
        if (!m.hasMatch() || depth > 6)
            return false;
        const Definition* found = nullptr;
        const auto candidates = m_oDefinitions.values(m.captured(2));
        for (const Definition& d : candidates) {
            const bool sameName = d.oQualifiedName.endsWith(m.captured(1));
            const bool near = d.oFile == file || d.oFile.startsWith(QLatin1String("plugins/framework"))
                              || d.oFile.section(QLatin1Char('/'), 0, 1) == file.section(QLatin1Char('/'), 0, 1);
            if (sameName && near) {
                if (found && found->oQualifiedName != d.oQualifiedName)
                    return false;
                found = &d;
            }
        }
        if (!found)
            return false;
        // A value built without branches: the first variable of a kit's struct, what it is given,
        // and its return.
        const QString body = found->oText.mid(found->nBodyOpen + 1, found->nBodyClose - found->nBodyOpen - 1);
        if (QRegularExpression(QStringLiteral("\\b(if|switch|for|while|case)\\b")).match(body).hasMatch())
            return false;
        static const QRegularExpression declaration(
            QStringLiteral("^((?:[\\w]+::)*[\\w]+)\\s+(\\w+)\\s*(?:=\\s*(.+))?$"), QRegularExpression::DotMatchesEverythingOption);
        const QVector<QPair<QString, int>> all = statements(found->oText, found->nBodyOpen + 1, found->nBodyClose);
        const QHash<QString, QString> constants = oConstants(found->oFile);
        for (int i = 0; i < all.size(); ++i) {
            const QRegularExpressionMatch d = declaration.match(all.at(i).first);
            if (!d.hasMatch())
                continue;
            Values own;
            if (!m_oKits.bDefaults(d.captured(1), &own))
                continue;
            if (d.capturedStart(3) >= 0 && !bPreset(d.captured(3), found->oFile, &own, depth + 1))
                return false;
            QVector<Finding> ignored;
            if (!vFollow(all, i + 1, d.captured(2), own, found->oFile, found->oText, constants, &ignored, false))
                return false;
            *values = own;
            return true;
        }
        return false;
    }

private:
    QHash<QString, QString> oConstants(const QString& file) const
    {
        QStringList texts;
        const QString folder = file.section(QLatin1Char('/'), 0, 1);
        for (auto it = m_oTexts.cbegin(); it != m_oTexts.cend(); ++it) {
            if (it.key().section(QLatin1Char('/'), 0, 1) == folder)
                texts.append(it.value());
        }
        return constantsOf(texts);
    }

    // Follows the statements from `from` on that set fields of `variable` (its values so far),
    // to its return or the end of its block; each assignment of the value a field already has
    // is a finding. The values in the end are left in values. False when the variable went to a
    // place the test does not follow.
    bool vFollow(const QVector<QPair<QString, int>>& all, int from, const QString& variable, Values& values,
                 const QString& file, const QString& text, const QHash<QString, QString>& constants,
                 QVector<Finding>* findings, bool wholeFile) const
    {
        const QRegularExpression assignment(QStringLiteral("^") + QRegularExpression::escape(variable)
                                                + QStringLiteral("\\.([\\w.]+)\\s*(=|\\+=|<<|-=|\\|=)\\s*(.+)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression touched(QStringLiteral("\\b") + QRegularExpression::escape(variable)
                                         + QStringLiteral("\\.([\\w.]+)"));
        // The blocks open since `from`, each a branch's (true) or not.
        QVector<bool> blocks;
        for (int i = from; i < all.size(); ++i) {
            const QString& s = all.at(i).first;
            if (s == QLatin1String("{") || s == QLatin1String("{?")) {
                blocks.append(s == QLatin1String("{?"));
                continue;
            }
            if (s == QLatin1String("}")) {
                if (blocks.isEmpty() && !wholeFile)
                    return true;
                if (!blocks.isEmpty())
                    blocks.removeLast();
                continue;
            }
            const bool branched = blocks.contains(true);
            if (s == QStringLiteral("return ") + variable && !wholeFile)
                return true;
            const QRegularExpressionMatch m = assignment.match(s);
            if (!m.hasMatch()) {
                // Any other use of a field (a call on it, a change through a function) leaves it
                // unknown from here on.
                auto uses = touched.globalMatch(s);
                while (uses.hasNext())
                    vForget(values, uses.next().captured(1));
                continue;
            }
            const QString path = m.captured(1);
            if (m.captured(2) != QLatin1String("=") || branched) {
                vForget(values, path);
                continue;
            }
            // A nested struct given as a whole: from a preset of its own, else unknown.
            const QString prefix = path + QLatin1Char('.');
            bool nested = false;
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                nested = nested || it.key().startsWith(prefix);
            if (nested) {
                vForget(values, path);
                Values inner;
                if (bPreset(m.captured(3), file, &inner)) {
                    for (auto it = inner.cbegin(); it != inner.cend(); ++it)
                        values.insert(prefix + it.key(), it.value());
                }
                continue;
            }
            const QString value = normalised(m.captured(3), constants);
            if (values.contains(path) && known(values.value(path)) && values.value(path) == value)
                findings->append({file, lineOf(text, all.at(i).second), simplified(s)});
            values.insert(path, value.startsWith(QLatin1String("x:")) && value.contains(QLatin1Char('('))
                                    ? QStringLiteral("?")
                                    : value);
        }
        return true;
    }

    static void vForget(Values& values, const QString& path)
    {
        const QString prefix = path + QLatin1Char('.');
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key() == path || it.key().startsWith(prefix))
                it.value() = QStringLiteral("?");
        }
    }

    QString m_oRoot;
    Kits m_oKits;
    QMap<QString, QString> m_oTexts;
    QMultiHash<QString, Definition> m_oDefinitions;
};

} // namespace

class tst_family_presets : public QObject
{
    Q_OBJECT

private slots:
    void theCheckerSeesWhatItChecks_data();
    void theCheckerSeesWhatItChecks();
    void aMadeUpFamilysRepeatsAreFound();
    void noFamilyRepeatsItsPreset();
};

// The checker on a made-up family: what it refuses and what it lets through.
void tst_family_presets::theCheckerSeesWhatItChecks_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("decimal") << QStringLiteral("20") << QStringLiteral("n:20");
    QTest::newRow("hexadecimal") << QStringLiteral("0x12") << QStringLiteral("n:18");
    QTest::newRow("double") << QStringLiteral("2000.0") << QStringLiteral("n:2000");
    QTest::newRow("named constant") << QStringLiteral("PauseMs") << QStringLiteral("n:20");
    QTest::newRow("qualified constant") << QStringLiteral("Kit::PauseMs") << QStringLiteral("n:20");
    QTest::newRow("truth") << QStringLiteral("true") << QStringLiteral("b:true");
    QTest::newRow("text") << QStringLiteral("QStringLiteral(\"action\")") << QStringLiteral("s:action");
    QTest::newRow("empty text") << QStringLiteral("QString()") << QStringLiteral("empty");
    QTest::newRow("empty list") << QStringLiteral("QStringList{}") << QStringLiteral("empty");
    QTest::newRow("empty vector") << QStringLiteral("QVector<int>()") << QStringLiteral("empty");
    QTest::newRow("call") << QStringLiteral("Rules::oRules()") << QStringLiteral("x:Rules::oRules()");
    QTest::newRow("expression") << QStringLiteral("PauseMs + 5") << QStringLiteral("x:PauseMs + 5");
}

void tst_family_presets::theCheckerSeesWhatItChecks()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const QHash<QString, QString> constants{{QStringLiteral("PauseMs"), QStringLiteral("20")}};
    QCOMPARE(normalised(value, constants), expected);
}

// A family of a made-up folder beside the kit's headers and presets: what repeats a value from
// the defaults, a named preset or a constant is found, line by line; a difference, a branch and an
// argument are not.
void tst_family_presets::aMadeUpFamilysRepeatsAreFound()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString source = sourceRoot();
    for (const char* file : {"plugins/framework/iolink/IoLinkSchedule.h", "plugins/framework/iolink/IoLinkChartWindow.h",
                             "plugins/framework/core/TreeBuildPolicy.h", "plugins/framework/session/SessionPolicy.h",
                             "plugins/framework/iolink/IoLinkDeviceCommand.h", "plugins/framework/ultrasonic/UltrasonicWindow.h",
                             "plugins/framework/iolink/IoLinkShellVariant.h", "plugins/framework/iolink/IoLinkConnectCheck.h",
                             "plugins/framework/colour/ColourWindowDefaults.cpp",
                             "plugins/framework/iolink/IoLinkSerialConnect.cpp"}) {
        const QString target = root.filePath(QLatin1String(file));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY2(QFile::copy(source + QLatin1Char('/') + QLatin1String(file), target), file);
    }
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("plugins/MadeUpfamily"))));
    QFile family(root.filePath(QStringLiteral("plugins/MadeUpfamily/SensorWindow.cpp")));
    QVERIFY(family.open(QIODevice::WriteOnly));
    family.write("#include \"SensorWindow.h\"\n"
                 "namespace CorvelSensorPlugin {\n"
                 "namespace {\n"
                 "constexpr int PauseMs = 5;\n"
                 "} // namespace\n"
                 "IoLinkChartWindow::Policy madeUpPolicy(int textPauseMs)\n"
                 "{\n"
                 "    IoLinkChartWindow::Policy policy = ColourWindowDefaults::oPolicy();\n"
                 "    policy.oTree.nDoubleDecimals = 3;\n"                  // line 9: the preset's
                 "    policy.oBulk.nReadPauseMs = PauseMs;\n"               // line 10: the default, by name
                 "    policy.oTree.bChoiceStrings = true;\n"
                 "    policy.oProgress.bCompact = true;\n"                  // line 12: the preset's
                 "    policy.oBulk.nWritePauseMs = textPauseMs;\n"
                 "    if (textPauseMs > 0) {\n"
                 "        policy.oBulk.nRetryPauseMs = 7;\n"
                 "    }\n"
                 "    policy.oWrite.nTagPauseMs = 0x78;\n"                  // line 17: the default (120)
                 "    return policy;\n"
                 "}\n"
                 "IoLinkSchedule madeUpSchedule()\n"
                 "{\n"
                 "    IoLinkSchedule schedule = IoLinkSerialConnect::oSchedule();\n"
                 "    schedule.nPollCount = 3;\n"                           // line 23: the preset's
                 "    schedule.nWritePauseMs = 100;\n"                      // line 24: the default
                 "    schedule.nFetchPauseMs = 90;\n"
                 "    schedule.nFetchPauseMs = 90;\n"                       // line 26: set once already
                 "    return schedule;\n"
                 "}\n"
                 "SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)\n"
                 "    : IoLinkChartWindow(sensor, madeUpSchedule(), madeUpPolicy(5))\n"
                 "{\n"
                 "    TreeBuildPolicy tree = treeBuildPolicy();\n"
                 "    tree.bSkipIncompleteNodes = false;\n"                // line 33: the default
                 "    tree.bItemEditor = true;\n"
                 "    vSetTreePolicy(tree);\n"
                 "}\n"
                 "} // namespace CorvelSensorPlugin\n");
    family.close();
    Checker checker(root.path());
    QVector<int> lines;
    for (const QString& file : checker.oFamilyFiles()) {
        for (const Finding& finding : checker.oFindings(file))
            lines.append(finding.nLine);
    }
    QCOMPARE(lines, (QVector<int>{9, 10, 12, 17, 23, 24, 26, 33}));
}

void tst_family_presets::noFamilyRepeatsItsPreset()
{
    const QString root = sourceRoot();
    QVERIFY2(QFileInfo::exists(root + QStringLiteral("/plugins/framework/iolink/IoLinkSchedule.h")),
             qPrintable(root));
    Checker checker(root);
    // The checker reads the kit: the schedule's defaults and a named preset.
    Values schedule;
    QVERIFY(Kits(root).bDefaults(QStringLiteral("IoLinkSchedule"), &schedule));
    QCOMPARE(schedule.value(QStringLiteral("nWritePauseMs")), QStringLiteral("n:100"));
    Values policy;
    QVERIFY(Kits(root).bDefaults(QStringLiteral("IoLinkChartWindow::Policy"), &policy));
    QCOMPARE(policy.value(QStringLiteral("oTiming.nQueryIntervalMs")), QStringLiteral("n:55"));
    QCOMPARE(policy.value(QStringLiteral("oConnect.oCheck.nAttempts")).left(2), QStringLiteral("n:"));
    QStringList repeated;
    int files = 0;
    for (const QString& file : checker.oFamilyFiles()) {
        ++files;
        for (const Finding& finding : checker.oFindings(file))
            repeated.append(QStringLiteral("%1:%2: %3").arg(finding.oFile).arg(finding.nLine).arg(finding.oText));
    }
    QVERIFY(files > 100);
    for (const QString& line : repeated)
        qWarning().noquote() << line;
    QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("%1 assignments repeat the preset's value (listed above)")
                                                .arg(repeated.size())));
}

QTEST_GUILESS_MAIN(tst_family_presets)
#include "tst_family_presets.moc"
