#pragma once

#include "utils/UtilsGlobal.h"

#include "propertybrowser/QtAbstractPropertyManager.h"

#include <QMap>

namespace Utils {

// Holds the parameter-tree rows that are actions shown as a push button (teach, reset, apply):
// one button text per property. A click on a row's button is reported by buttonClicked.
class UTILS_EXPORT ButtonManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit ButtonManager(QObject* parent = nullptr);
    ~ButtonManager() override;

    // The button text; empty for a property this manager does not hold.
    QString value(const QtProperty* property) const;

signals:
    void valueChanged(QtProperty* property, const QString& text);
    void buttonClicked(QtProperty* property);

public slots:
    void setValue(QtProperty* property, const QString& text);
    void emitClicked(QtProperty* property);

protected:
    QString valueText(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    QMap<const QtProperty*, QString> m_oValues;
};

} // namespace Utils
