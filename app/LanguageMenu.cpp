#include "app/LanguageMenu.h"

#include "morlix/Globals.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>

namespace AppCore {

namespace {

const QDir::Filters FileFilter = QDir::Files | QDir::NoSymLinks | QDir::Hidden;
const QDir::SortFlags FileOrder = QDir::Size | QDir::Reversed;

// Qt's own texts (its file and print dialogs, the key names of shortcuts) are in Qt's own
// catalogue. A copy in the translations folder is taken first, else the one Qt is installed with
// (Debian's qttranslations5-l10n).
const char* const kQtCatalogue = "qtbase";

QString oFlagIcon(const QString& code)
{
    return QStringLiteral(":/newPrefix/icons/flag_%1").arg(code);
}

QString oEntryText(const QString& code)
{
    const QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        return code;
    QString text = QStringLiteral("%1%2").arg(name.left(1).toUpper(), name.mid(1));
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank > 0)
        text.truncate(blank);
    return text;
}

} // namespace

LanguageMenu::LanguageMenu(QMenu* menu, QWidget* owner)
    : QObject(owner)
    , m_poMenu(menu)
    , m_poOwner(owner)
    , m_oCurrent(QStringLiteral("en"))
{
}

void LanguageMenu::vCreate(const QString& folder)
{
    m_poGroup = new QActionGroup(m_poMenu);
    m_poGroup->setExclusive(true);
    m_oFolder = folder;

    const QDir dir(m_oFolder);
    for (const QString& file : dir.entryList(QStringList{QStringLiteral("*.qm")}, FileFilter, FileOrder)) {
        const QString prefix = oPrefixOfFile(file);
        delete m_oTranslators.value(prefix);  // a later file of the same prefix takes its place
        m_oTranslators.insert(prefix, new QTranslator(m_poOwner));
    }
    if (!m_oTranslators.contains(QLatin1String(kQtCatalogue)))
        m_oTranslators.insert(QLatin1String(kQtCatalogue), new QTranslator(m_poOwner));

    m_poEnglish = new QAction(QLocale::languageToString(QLocale(QStringLiteral("en")).language()), m_poMenu);
    m_poEnglish->setCheckable(true);
    m_poEnglish->setChecked(true);
    m_poMenu->addAction(m_poEnglish);
    m_poGroup->addAction(m_poEnglish);

    for (const QString& file :
         dir.entryList(QStringList{QStringLiteral("Kalvio_*.qm")}, FileFilter, FileOrder)) {
        const QString code = oCodeOfFile(file);
        if (!bIsLanguageCode(code))
            continue;
        if (code == QLatin1String("en"))
            m_poMenu->removeAction(m_poEnglish);
        QAction* action = new QAction(oEntryText(code), m_poMenu);
        action->setCheckable(true);
        action->setData(code);
        m_poMenu->addAction(action);
        m_poGroup->addAction(action);
    }
    vCheckEntry(m_oCurrent);
    // The flags are read when the menu first opens: the first window shows none of them.
    m_bFlagsShown = false;
    connect(m_poMenu, &QMenu::aboutToShow, this, &LanguageMenu::vShowFlags, Qt::UniqueConnection);
}

void LanguageMenu::vShowFlags()
{
    if (m_bFlagsShown || !m_poGroup)
        return;
    m_bFlagsShown = true;
    for (QAction* action : m_poGroup->actions()) {
        const QString code = action == m_poEnglish ? QStringLiteral("en") : oCodeOfAction(action);
        action->setIcon(QIcon(oFlagIcon(code)));
    }
}

QActionGroup* LanguageMenu::poGroup() const
{
    return m_poGroup;
}

bool LanguageMenu::bLoadLanguage(const QString& requested)
{
    const QString code = bIsLanguageCode(requested) ? requested : QStringLiteral("en");
    if (code == m_oCurrent)
        return false;
    m_oCurrent = code;
    Morlix::Globals::setLanguage(code.toStdString());
    QLocale::setDefault(QLocale(code));
    // Qt's own catalogue first: a translator installed later is asked first, so the program's
    // own texts for Qt's strings (its tabs' close buttons) go before Qt's.
    const QString qt = QLatin1String(kQtCatalogue);
    if (QTranslator* own = m_oTranslators.value(qt))
        vSwitchTranslator(own, qt + QLatin1Char('_') + code + QStringLiteral(".qm"));
    for (auto it = m_oTranslators.constBegin(); it != m_oTranslators.constEnd(); ++it)
        if (it.key() != qt)
            vSwitchTranslator(it.value(), it.key() + QLatin1Char('_') + code + QStringLiteral(".qm"));
    vCheckEntry(code);
    return true;
}

QString LanguageMenu::oCurrentLanguage() const
{
    return m_oCurrent;
}

QString LanguageMenu::oFolder() const
{
    return m_oFolder;
}

QString LanguageMenu::oCodeOfAction(const QAction* action)
{
    return action ? action->data().toString() : QString();
}

bool LanguageMenu::bIsLanguageCode(const QString& code)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}(_[A-Z][A-Za-z0-9]{1,3})?$"));
    return pattern.match(code).hasMatch();
}

QString LanguageMenu::oSystemLanguage()
{
    const QString name = QLocale::system().name();
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    return underscore < 0 ? name : name.left(underscore);
}

QString LanguageMenu::oCodeOfFile(const QString& fileName)
{
    QString code = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
    return code.mid(code.indexOf(QLatin1Char('_')) + 1);
}

QString LanguageMenu::oPrefixOfFile(const QString& fileName)
{
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    const int underscore = base.lastIndexOf(QLatin1Char('_'));
    return underscore < 0 ? QString() : base.left(underscore);
}

void LanguageMenu::vSwitchTranslator(QTranslator* translator, const QString& fileName)
{
    QCoreApplication::removeTranslator(translator);
    bool loaded = translator->load(QDir::cleanPath(m_oFolder) + QLatin1Char('/') + fileName);
    if (!loaded && oPrefixOfFile(fileName) == QLatin1String(kQtCatalogue))
        loaded = translator->load(fileName, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(translator);
}

void LanguageMenu::vCheckEntry(const QString& code)
{
    if (!m_poGroup)
        return;
    QAction* entry = nullptr;
    for (QAction* action : m_poGroup->actions()) {
        if (action != m_poEnglish && action->data().toString() == code) {
            entry = action;
            break;
        }
    }
    if (!entry && code == QLatin1String("en") && m_poMenu->actions().contains(m_poEnglish))
        entry = m_poEnglish;
    if (entry)
        entry->setChecked(true);
}

} // namespace AppCore
