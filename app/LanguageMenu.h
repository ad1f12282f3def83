#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QTranslator;
class QWidget;

namespace AppCore {

// The language menu and the run-time switching of the program's translations. The menu offers
// the built-in English entry and one entry per Kalvio_<code>.qm file of the translations folder;
// loading a language installs every <prefix>_<code>.qm of that folder (Kalvio_de.qm, qt_de.qm),
// and Qt's own catalogue of the language (qtbase_<code>.qm) from there or from Qt's installation.
class LanguageMenu : public QObject
{
    Q_OBJECT
public:
    // The translators are children of `owner`, which also owns this object.
    LanguageMenu(QMenu* menu, QWidget* owner);

    // Builds the entries and the translators from the folder (normally the program's
    // translations folder). The group's triggered(QAction*) is the main window's cue.
    void vCreate(const QString& folder);
    QActionGroup* poGroup() const;

    // Makes the code the current language: contract library, default locale, translators and
    // the menu's check mark. An empty or malformed code means "en". False when the code was
    // already current (then nothing is loaded).
    bool bLoadLanguage(const QString& code);
    QString oCurrentLanguage() const;
    QString oFolder() const;

    // The language code of an entry (empty for the built-in English entry).
    static QString oCodeOfAction(const QAction* action);
    // A well-formed code: two or three lower-case letters, optionally "_" and a region.
    static bool bIsLanguageCode(const QString& code);
    // The language of the system locale, as used after a locale change (de_DE gives de).
    static QString oSystemLanguage();
    // Kalvio_pt_BR.qm gives pt_BR.
    static QString oCodeOfFile(const QString& fileName);
    // qt_de.qm gives qt; a name without underscore gives the empty prefix.
    static QString oPrefixOfFile(const QString& fileName);

    // Gives every entry its flag (once; the menu does it when it first opens).
    void vShowFlags();

private:
    void vSwitchTranslator(QTranslator* translator, const QString& fileName);
    void vCheckEntry(const QString& code);

    QMenu* m_poMenu;
    QWidget* m_poOwner;
    QActionGroup* m_poGroup = nullptr;
    QAction* m_poEnglish = nullptr;
    bool m_bFlagsShown = false;
    QMap<QString, QTranslator*> m_oTranslators;
    QString m_oFolder;
    QString m_oCurrent;
};

} // namespace AppCore
