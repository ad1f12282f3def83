#pragma once

#include "propertybrowser/PropertyBrowserGlobal.h"
#include "propertybrowser/QtAbstractPropertyManager.h"
#include "propertybrowser/QtPropertyDataMap.h"

/**
 * True/false properties, shown as a check mark and a text. The text is
 * "True" or "False" until the four-argument setValue gives texts of its own
 * for the two states; from then on those are shown, and an empty text shows
 * the check mark alone.
 */
class PROPERTYBROWSER_EXPORT QtBoolPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT

public:
    explicit QtBoolPropertyManager(QObject* parent = nullptr);
    ~QtBoolPropertyManager() override;

    bool value(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, bool value);
    // Also sets the texts shown for the checked and the unchecked state.
    // valueChanged is emitted only when the value changes; new texts alone
    // just refresh the rows.
    void setValue(QtProperty* property, bool value, const QString& trueText, const QString& falseText);

Q_SIGNALS:
    void valueChanged(QtProperty* property, bool value);

protected:
    QString valueText(const QtProperty* property) const override;
    QIcon valueIcon(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    struct Data
    {
        bool value = false;
        QString trueText;
        QString falseText;
        bool ownTexts = false;  // the texts above are shown, even empty ones
    };
    void store(QtProperty* property, const Data& data);

    QtPropertyDataMap<Data> m_oData;
    mutable QIcon m_oCheckedIcon;
    mutable QIcon m_oUncheckedIcon;
};
