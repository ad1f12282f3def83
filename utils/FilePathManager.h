#pragma once

#include "utils/UtilsGlobal.h"

#include "propertybrowser/QtAbstractPropertyManager.h"

#include <QMap>

namespace Utils {

// Holds parameter-tree rows whose value is a file path, with a file-dialog name filter per row.
class UTILS_EXPORT FilePathManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit FilePathManager(QObject* parent = nullptr);
    ~FilePathManager() override;

    // The stored path / filter; empty for a property this manager does not hold.
    QString value(const QtProperty* property) const;
    QString filter(const QtProperty* property) const;

signals:
    void valueChanged(QtProperty* property, const QString& value);
    void filterChanged(QtProperty* property, const QString& filter);

public slots:
    void setValue(QtProperty* property, const QString& value);
    void setFilter(QtProperty* property, const QString& filter);

protected:
    QString valueText(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    struct Data
    {
        QString value;
        QString filter;
    };
    QMap<const QtProperty*, Data> m_oValues;
};

} // namespace Utils
