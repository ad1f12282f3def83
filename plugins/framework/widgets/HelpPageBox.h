#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <vector>

class QAction;
class QActionGroup;
class QTextCharFormat;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {

// The info box of a sensor window: help pages kept as resources, "<folder><key>_<language>.htm"
// (the English page where the language has none), shown read-only. The user may format the shown
// page (undo and redo, bold, italic, underline, alignment, colour) until the next page replaces it,
// save it as PDF and print it; the two tool bars for that are made on request.
class HelpPageBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit HelpPageBox(const QString& folder, QWidget* parent = nullptr);
    ~HelpPageBox() override;

    // The resource of a key's page in the language, else in English; empty when neither exists.
    static QString oPagePath(const QString& folder, const QString& key, const QString& language);

    // Shows the key's page; false (the box unchanged) when there is none.
    bool bLoadPage(const QString& key, const QString& language);
    // The first of the keys that has a page; false when none has.
    bool bLoadFirstPage(const QStringList& keys, const QString& language);
    // The resource of the page shown ("" before any).
    QString oShownPage() const { return m_oShownPage; }

    // The shown page as a PDF file ("" suffix: ".pdf" added); false when it was not written.
    bool bWritePdf(const QString& fileName);

    // "Save as PDF" and "Print info".
    QToolBar* createInfoToolbar();
    // Undo, redo, bold, italic, underline, the four alignments, colour.
    QToolBar* createFormatToolbar();

    QAction* actionTextBold() const { return m_poBold; }
    QAction* actionTextItalic() const { return m_poItalic; }
    QAction* actionTextUnderline() const { return m_poUnderline; }

public slots:
    // Asks for the file ("Save PDF", "*.pdf") and writes it; a file not written is told.
    void savePDF();
    // The print dialog, then the page (or the selection) to the printer.
    void printFile();
    void textBold();
    void textItalic();
    void textUnderline();
    void textColor();
    void textAlign(QAction* action);
    // The format on the selection, or on the word under the cursor without one.
    void mergeFormatOnWordOrSelection(const QTextCharFormat& format);
    void colorChanged(const QColor& colour);

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* poFormatAction(const char* theme, const char* fallback, const char* text, QObject* parent);
    // The tool bars' texts kept in English, given again in the current language on a change: an
    // action's text (and status tip), a tool bar's title.
    struct Translated
    {
        QPointer<QObject> object;
        const char* text;
        const char* statusTip;
    };
    void vKeep(QObject* object, const char* text, const char* statusTip = nullptr);
    void vRetranslate();

    QString m_oFolder;
    QString m_oShownPage;
    QAction* m_poBold = nullptr;
    QAction* m_poItalic = nullptr;
    QAction* m_poUnderline = nullptr;
    QAction* m_poColor = nullptr;
    QAction* m_poAlignLeft = nullptr;
    QAction* m_poAlignCenter = nullptr;
    QAction* m_poAlignRight = nullptr;
    QAction* m_poAlignJustify = nullptr;
    std::vector<Translated> m_oTranslated;
};

} // namespace Core
} // namespace CorvelSensorPlugin
