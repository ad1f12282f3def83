#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractPropertyManager.h"
#include "propertybrowser/QtPropertyDataMap.h"

#include <QRegularExpression>

/**
 * Text properties. A property may carry a regular expression: a value that
 * does not match it as a whole is refused (the line-edit editor also
 * validates against it). An echo mode other than QLineEdit::Normal masks the
 * text in the browser and in the editor (passwords). Read-only texts can be
 * selected and copied in their editor but not changed.
 */
class PROPERTYBROWSER_EXPORT QtStringPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit QtStringPropertyManager(QObject* parent = nullptr);
    ~QtStringPropertyManager() override;

    QString value(const QtProperty* property) const;
    QRegularExpression regExp(const QtProperty* property) const;
    QLineEdit::EchoMode echoMode(const QtProperty* property) const override;
    bool isReadOnly(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, const QString& value);
    // An empty or invalid expression accepts every text.
    void setRegExp(QtProperty* property, const QRegularExpression& regExp);
    void setEchoMode(QtProperty* property, QLineEdit::EchoMode mode);
    void setReadOnly(QtProperty* property, bool readOnly);

Q_SIGNALS:
    void valueChanged(QtProperty* property, const QString& value);
    void regExpChanged(QtProperty* property, const QRegularExpression& regExp);
    void echoModeChanged(QtProperty* property, int mode);
    void readOnlyChanged(QtProperty* property, bool readOnly);

protected:
    QString valueText(const QtProperty* property) const override;
    QString displayText(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    struct Data
    {
        QString value;
        QRegularExpression regExp;
        QLineEdit::EchoMode echoMode = QLineEdit::Normal;
        bool readOnly = false;
    };

    QtPropertyDataMap<Data> m_oData;
};
