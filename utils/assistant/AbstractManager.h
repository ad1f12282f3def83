#pragma once

#include "utils/UtilsGlobal.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

namespace Modules {
class Request;
}

namespace Assistant {

// The model behind a setup assistant's QML pages. A derived manager fills content (the pages in
// order) in buildPages and reacts to what the user does on the pages.
class UTILS_EXPORT AbstractManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool isDefault READ isDefault CONSTANT)
    Q_PROPERTY(uchar currentPageIndex READ currentPageIndex WRITE setCurrentPageIndex)
    Q_PROPERTY(QString forceTranslate READ getForceTranslate NOTIFY languageChanged)
    Q_PROPERTY(bool isDefaultText READ isDefaultText CONSTANT)
    Q_PROPERTY(uchar nisDefaultText READ nisDefaultText CONSTANT)

public:
    AbstractManager(bool isDefault, QObject* parent);
    ~AbstractManager() override;

    virtual bool buildPages() = 0;
    virtual void update();

    QObjectList content() const;
    uchar currentPageIndex() const;
    bool isDefault() const;
    bool isDefaultText() const;
    uchar nisDefaultText() const;
    QString getForceTranslate() const;
    // Takes the page at index as the shown one: page kind, password-page flag, minimum size.
    void updateMinimumSize(uchar index);
    QString toolTip() const;

signals:
    void buttonTextChanged(QString buttonText);
    void contentChanged(QList<QObject*>);
    void doEnableAssistant(bool);
    void doEnableResetViewButton(bool enabled);
    void doSetTextViewButton(QString buttonText);
    void minimumSizeChanged(QSize);
    void modelDataChanged();
    void doSetCurrentPage(int value);
    void languageChanged();

public slots:
    // Forgets the pages (they are not deleted).
    virtual void clearContent();
    // Puts every element of the current page back to its initial value.
    virtual void resetView();
    virtual void resetViewClose();
    // Announces the language change and re-translates every element of every page.
    virtual void translate();
    virtual void setDefaltText(bool isDefaultText);
    virtual void keyPressed(int key);

protected slots:
    virtual void onElementClicked();
    virtual void setCurrentPageIndex(uchar index);

protected:
    // Appends the closing page "SAVE"; its texts are fixed, the two arguments are not used.
    virtual void buildLastPageContent(const QString& question, const QString& image);
    virtual bool sendRequest(Modules::Request& request, int value);

    QObjectList m_oContent;
    bool m_bPasswordPage = false;
    bool m_bIsDefaultText = false;
    uchar m_nIsDefaultText = 0;
    uchar m_nCurrentPageIndex = 0;

private slots:
    void sendDelayedRequest();

private:
    const bool m_bIsDefault;
};

} // namespace Assistant
