// Where the sensor windows' translations live, read from the sources:
//
//   plugins/framework/translations/  the texts of the framework and of the libraries below it
//                                    (utils/, propertybrowser/, morlix/), and texts several
//                                    families share under one context
//   plugins/<family>/translations/   the texts only that family folder uses
//
// A text's home follows from its context and its words: a context whose class (or translation
// context string) stands in one family folder only is that family's; otherwise the text belongs
// to the folders whose sources hold it as a string literal (among those that know the context,
// where any does); the framework's when the framework is one of them or several families share
// it. Files of one name merge into one catalogue at build time, so each text has one home and
// the built catalogue translates every text of every file.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString kFramework = QStringLiteral("framework");

struct Message
{
    QString context;
    QString source;
    QString translation;
};

// The messages of a translations file; an unreadable or broken file gives an error.
QList<Message> readMessages(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, QString(), QString()};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// The string literals of a C++ or QML source, adjacent literals joined as the compiler does.
QSet<QString> stringLiterals(const QString& code)
{
    QSet<QString> literals;
    QString current;
    bool open = false;  // a literal was read and may go on with the next one
    const int size = code.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('/') && i + 1 < size && code.at(i + 1) == QLatin1Char('/')) {
            i = code.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
        } else if (c == QLatin1Char('/') && i + 1 < size && code.at(i + 1) == QLatin1Char('*')) {
            i = code.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
        } else if (c == QLatin1Char('\'')) {
            for (++i; i < size && code.at(i) != QLatin1Char('\''); ++i) {
                if (code.at(i) == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('"')) {
            if (!open)
                current.clear();
            for (++i; i < size && code.at(i) != QLatin1Char('"'); ++i) {
                QChar next = code.at(i);
                if (next == QLatin1Char('\\') && i + 1 < size) {
                    next = code.at(++i);
                    if (next == QLatin1Char('n'))
                        next = QLatin1Char('\n');
                    else if (next == QLatin1Char('t'))
                        next = QLatin1Char('\t');
                }
                current.append(next);
            }
            open = true;
        } else if (!c.isSpace() && open) {
            literals.insert(current);
            open = false;
        }
    }
    if (open)
        literals.insert(current);
    return literals;
}

// The folder a product file belongs to: "framework" for the framework and the libraries below
// it, the family folder's name for a family; empty for anything else.
QString folderOf(const QString& relativePath)
{
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    const QString top = parts.value(0);
    if (top == QLatin1String("utils") || top == QLatin1String("propertybrowser") || top == QLatin1String("morlix"))
        return kFramework;
    if (top != QLatin1String("plugins") || parts.size() < 3)
        return QString();
    const QString folder = parts.at(1);
    return folder.startsWith(kFramework) ? kFramework : folder;
}

// The sources of the framework, the libraries below it and the family folders, by folder: their
// string literals, their code (class declarations, translation contexts) and their forms.
class SourceTree
{
public:
    explicit SourceTree(const QString& root)
    {
        for (const QString& top : {QStringLiteral("plugins"), QStringLiteral("utils"),
                                   QStringLiteral("propertybrowser"), QStringLiteral("morlix")}) {
            QDirIterator it(QDir(root).filePath(top), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString folder = folderOf(QDir(root).relativeFilePath(path));
                const QString suffix = QFileInfo(path).suffix();
                if (folder.isEmpty())
                    continue;
                if (suffix == QLatin1String("cpp") || suffix == QLatin1String("h") || suffix == QLatin1String("qml"))
                    vReadCode(folder, path);
                else if (suffix == QLatin1String("ui"))
                    vReadForm(folder, path);
            }
        }
    }

    // The folder a message belongs to; empty when no source holds its text (one made at run time).
    QString owner(const QString& context, const QString& text) const
    {
        const QSet<QString> known = contextFolders(context);
        if (known.size() == 1 && !known.contains(kFramework))
            return *known.cbegin();
        QSet<QString> holding;
        for (auto it = m_oLiterals.cbegin(); it != m_oLiterals.cend(); ++it) {
            if (it.value().contains(text))
                holding.insert(it.key());
        }
        QSet<QString> users = holding & known;
        if (users.isEmpty())
            users = holding;
        if (users.isEmpty())
            return QString();
        if (users.contains(kFramework) || users.size() > 1)
            return kFramework;
        return *users.cbegin();
    }

    // What in a translations file of <folder> belongs elsewhere, one line per message.
    QStringList misplaced(const QString& folder, const QList<Message>& messages) const
    {
        QStringList found;
        for (const Message& message : messages) {
            const QString home = owner(message.context, message.source);
            if (!home.isEmpty() && home != folder)
                found << QStringLiteral("%1 \"%2\" belongs to %3").arg(message.context, message.source, home);
        }
        return found;
    }

private:
    void vReadCode(const QString& folder, const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString code = QString::fromUtf8(file.readAll());
        m_oLiterals[folder].unite(stringLiterals(code));
        m_oCode[folder].append(code);
    }

    void vReadForm(const QString& folder, const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        bool classRead = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("class") && !classRead) {
                m_oFormClasses[folder].insert(xml.readElementText());
                classRead = true;
            } else if (xml.name() == QLatin1String("string")) {
                m_oLiterals[folder].insert(xml.readElementText());
            }
        }
    }

    // The folders that declare the context's class, name the context as a string or hold a
    // form of that class.
    QSet<QString> contextFolders(const QString& context) const
    {
        const auto cached = m_oContextFolders.constFind(context);
        if (cached != m_oContextFolders.cend())
            return cached.value();
        const QString name = context.section(QStringLiteral("::"), -1);
        const QRegularExpression declaration(QStringLiteral("\\b(?:class|struct)\\s+(?:\\w+\\s+)?")
                                             + QRegularExpression::escape(name)
                                             + QStringLiteral("\\b\\s*(?:final\\s*)?(?::[^;{]*)?\\{"));
        const QString quoted = QLatin1Char('"') + context + QLatin1Char('"');
        QSet<QString> folders;
        for (auto it = m_oCode.cbegin(); it != m_oCode.cend(); ++it) {
            for (const QString& code : it.value()) {
                if (code.contains(quoted) || declaration.match(code).hasMatch()) {
                    folders.insert(it.key());
                    break;
                }
            }
        }
        for (auto it = m_oFormClasses.cbegin(); it != m_oFormClasses.cend(); ++it) {
            if (it.value().contains(name))
                folders.insert(it.key());
        }
        m_oContextFolders.insert(context, folders);
        return folders;
    }

    QHash<QString, QSet<QString>> m_oLiterals;
    QHash<QString, QStringList> m_oCode;
    QHash<QString, QSet<QString>> m_oFormClasses;
    mutable QHash<QString, QSet<QString>> m_oContextFolders;
};

QString sourceRoot()
{
    return QDir(qEnvironmentVariable("KALVIO_SOURCE_DIR")).absolutePath();
}

// Every translations file of the framework and the family folders, relative to the source root.
QStringList translationFiles(const QString& root)
{
    QStringList files;
    const QDir plugins(QDir(root).filePath(QStringLiteral("plugins")));
    for (const QString& folder : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir translations(plugins.filePath(folder + QStringLiteral("/translations")));
        for (const QString& file : translations.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
            files << QDir(root).relativeFilePath(translations.filePath(file));
    }
    return files;
}

void vWrite(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

} // namespace

class TestTranslationHomes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void owner_data();
    void owner();
    void misplaced_data();
    void misplaced();
    void homes_data();
    void homes();
    void oneHome();
    void shownTogether();
    void built_data();
    void built();

private:
    QTemporaryDir m_oTree;
};

void TestTranslationHomes::initTestCase()
{
    QVERIFY2(QFileInfo(QDir(sourceRoot()).filePath(QStringLiteral("CMakeLists.txt"))).isFile(),
             "KALVIO_SOURCE_DIR does not name the source tree");
    QVERIFY(m_oTree.isValid());
    // A small tree: a framework window, two families and a library text.
    vWrite(m_oTree.filePath(QStringLiteral("plugins/framework/ChartWindow.h")),
           "class ChartWindow : public QWidget\n{\n    Q_OBJECT\n};\n"
           "inline QString title() { return ChartWindow::tr(\"Connect\"); }\n");
    vWrite(m_oTree.filePath(QStringLiteral("utils/Marker.cpp")),
           "QString text() { return QCoreApplication::translate(\"Utils::Marker\", \"Marker\"); }\n");
    vWrite(m_oTree.filePath(QStringLiteral("plugins/Afamily/AWindow.h")),
           "class AWindow final : public ChartWindow\n{\n    Q_OBJECT\n};\n"
           "// Not a text: \"Commented\"\n"
           "const char* const Texts[] = {QT_TRANSLATE_NOOP(\"AWindow\", \"Alpha\"), \"Long text, \"\n"
           "                             \"on two lines\", \"Shared\", \"Connect\"};\n");
    vWrite(m_oTree.filePath(QStringLiteral("plugins/Afamily/ADerived.cpp")),
           "// A window of the framework's class without its own context.\n"
           "QString derived() { return ChartWindow::tr(\"Alpha only\"); }\n");
    vWrite(m_oTree.filePath(QStringLiteral("plugins/Bfamily/BWindow.h")),
           "class BWindow : public ChartWindow\n{\n    Q_OBJECT\n};\nconst char* b = \"Beta\"; const char* s = \"Shared\";\n");
    vWrite(m_oTree.filePath(QStringLiteral("plugins/Bfamily/BDialog.ui")),
           "<ui version=\"4.0\"><class>bDialog</class><widget class=\"QDialog\" name=\"bDialog\">"
           "<property name=\"windowTitle\"><string>Beta &amp; more</string></property></widget></ui>\n");
}

void TestTranslationHomes::owner_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("owner");

    QTest::newRow("framework class, its text") << "ChartWindow" << "Connect" << "framework";
    QTest::newRow("library context") << "Utils::Marker" << "Marker" << "framework";
    QTest::newRow("family class, its text") << "AWindow" << "Alpha" << "Afamily";
    QTest::newRow("family class, a word the framework has too") << "AWindow" << "Connect" << "Afamily";
    QTest::newRow("namespace of the context") << "Core::BWindow" << "Beta" << "Bfamily";
    QTest::newRow("literal on two lines") << "ChartWindow" << "Long text, on two lines" << "Afamily";
    QTest::newRow("family text in the framework's context") << "ChartWindow" << "Alpha only" << "Afamily";
    QTest::newRow("shared by two families") << "ChartWindow" << "Shared" << "framework";
    QTest::newRow("form class of a family") << "bDialog" << "Beta" << "Bfamily";
    QTest::newRow("form text of a family") << "ChartWindow" << "Beta & more" << "Bfamily";
    QTest::newRow("comment is no text") << "ChartWindow" << "Commented" << "";
    QTest::newRow("made at run time") << "ChartWindow" << "Nowhere" << "";
}

void TestTranslationHomes::owner()
{
    QFETCH(QString, context);
    QFETCH(QString, text);
    QFETCH(QString, owner);
    const SourceTree tree(m_oTree.path());
    QCOMPARE(tree.owner(context, text), owner);
}

void TestTranslationHomes::misplaced_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("misplaced");

    QTest::newRow("family file, own context") << "Afamily" << "AWindow" << "Alpha" << false;
    QTest::newRow("family file, another family's context") << "Afamily" << "BWindow" << "Beta" << true;
    QTest::newRow("family file, framework text") << "Afamily" << "ChartWindow" << "Connect" << true;
    QTest::newRow("family file, library text") << "Bfamily" << "Utils::Marker" << "Marker" << true;
    QTest::newRow("family file, shared text") << "Bfamily" << "ChartWindow" << "Shared" << true;
    QTest::newRow("framework file, family context") << "framework" << "AWindow" << "Alpha" << true;
    QTest::newRow("framework file, family text") << "framework" << "ChartWindow" << "Alpha only" << true;
    QTest::newRow("framework file, own text") << "framework" << "ChartWindow" << "Connect" << false;
    QTest::newRow("framework file, shared text") << "framework" << "ChartWindow" << "Shared" << false;
}

void TestTranslationHomes::misplaced()
{
    QFETCH(QString, folder);
    QFETCH(QString, context);
    QFETCH(QString, text);
    QFETCH(bool, misplaced);
    const SourceTree tree(m_oTree.path());
    const QStringList found = tree.misplaced(folder, {Message{context, text, QStringLiteral("x")}});
    QCOMPARE(found.size(), misplaced ? 1 : 0);
}

void TestTranslationHomes::homes_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = translationFiles(sourceRoot());
    QVERIFY(files.contains(QStringLiteral("plugins/framework/translations/KalvioSensors_de.ts")));
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestTranslationHomes::homes()
{
    QFETCH(QString, file);
    static const SourceTree tree(sourceRoot());
    QString error;
    const QList<Message> messages = readMessages(QDir(sourceRoot()).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!messages.isEmpty(), "a translations file without texts");
    const QStringList found = tree.misplaced(folderOf(file), messages);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1: %2 texts belong elsewhere:\n  %3")
                                             .arg(file).arg(found.size()).arg(found.join(QStringLiteral("\n  ")))));
}

void TestTranslationHomes::oneHome()
{
    // Files of one name merge into one catalogue: a text in two of them, or twice in one, would be
    // dropped once.
    QHash<QString, QString> homes;  // catalogue, context and text -> file
    QStringList twice;
    for (const QString& file : translationFiles(sourceRoot())) {
        QString error;
        const QString catalogue = QFileInfo(file).completeBaseName();
        for (const Message& message : readMessages(QDir(sourceRoot()).filePath(file), &error)) {
            const QString key = catalogue + QChar(0) + message.context + QChar(0) + message.source;
            const QString first = homes.value(key);
            if (!first.isEmpty())
                twice << QStringLiteral("%1 \"%2\" in %3 and %4").arg(message.context, message.source, first, file);
            homes.insert(key, file);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
}

// The program loads every catalogue of the language picked at once, the last of them by name
// asked first: a text two catalogues translate differently shows one of the two, and the other is
// lost. With all of them installed as the program installs them, every text shows its own.
void TestTranslationHomes::shownTogether()
{
    const QDir built(qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR"));
    QMap<QString, QString> files;  // catalogue -> .qm, in the program's order
    for (const QString& qm : built.entryList({QStringLiteral("*_de.qm")}, QDir::Files))
        files.insert(QFileInfo(qm).completeBaseName(), built.filePath(qm));
    QVERIFY(files.contains(QStringLiteral("KalvioSensors_de")) && files.contains(QStringLiteral("KalvioWindows_de")));
    std::vector<std::unique_ptr<QTranslator>> installed;
    for (const QString& qm : files) {
        installed.push_back(std::make_unique<QTranslator>());
        QVERIFY2(installed.back()->load(qm), qPrintable(qm));
        QCoreApplication::installTranslator(installed.back().get());
    }
    QStringList lost;
    for (const QString& file : translationFiles(sourceRoot())) {
        if (!file.endsWith(QLatin1String("_de.ts")))
            continue;
        QString error;
        for (const Message& message : readMessages(QDir(sourceRoot()).filePath(file), &error)) {
            const QString shown = QCoreApplication::translate(message.context.toUtf8().constData(),
                                                              message.source.toUtf8().constData());
            if (!message.translation.isEmpty() && shown != message.translation)
                lost << QStringLiteral("%1: %2 \"%3\" shows \"%4\", not \"%5\"")
                            .arg(file, message.context, message.source, shown, message.translation);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
}

void TestTranslationHomes::built_data()
{
    homes_data();
}

void TestTranslationHomes::built()
{
    QFETCH(QString, file);
    const QString catalogue = QFileInfo(file).completeBaseName();
    QTranslator translator;
    QVERIFY2(translator.load(catalogue, qEnvironmentVariable("KALVIO_TRANSLATIONS_DIR")),
             qPrintable(catalogue + QStringLiteral(".qm is not built")));
    QString error;
    const QList<Message> messages = readMessages(QDir(sourceRoot()).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList untranslated;
    for (const Message& message : messages) {
        const QString shown = translator.translate(message.context.toUtf8().constData(),
                                                   message.source.toUtf8().constData());
        if (!message.translation.isEmpty() && shown != message.translation)
            untranslated << QStringLiteral("%1 \"%2\": \"%3\"").arg(message.context, message.source, shown);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslationHomes)
#include "tst_translation_homes.moc"
