#pragma once

#include "plugins/IoLinkVestoGroup/VestoPSLQuery.h"
#include "plugins/IoLinkVestoGroup/VestoRecordWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The level switch's window: the IO-Link kit's chart window with the switch's records of one
// byte per value. An edit stays in the tree and only marks unsaved changes (the write action's
// icon blinks with the sweep); the write action sends the five records, and only records that
// went out to a connected sensor clear the mark. A connected window with unsaved changes asks
// before it closes. A read-all ends with a check read; a sensor that refuses it is given up.
// The read and write actions are plain buttons.
class VestoPSLWindow : public VestoRecordWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 60, PropertyDockWidth = 390, FirstStateRow = 0, StateRows = 3 };
    static constexpr const char* PlainWriteIcon = ":/icons/icons/schreiben.svg";
    static constexpr const char* MarkedWriteIcon = ":/icons/icons/schreiben2cerc.svg";

    explicit VestoPSLWindow(const Morlix::SensorBasic& sensor);

    ChartSettingsFile::Profile oSettingsProfile() override;
    bool bUnsavedChanges() const { return m_bUnsaved; }
    // The picture the write action shows now.
    const QString& oWriteIcon() const { return m_oWriteIcon; }

    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

public slots:
    // The write action: with unsaved changes, every record to the sensor.
    void vWriteAction();

protected:
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return PropertyDockWidth; }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    void vDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error) override;
    bool bReadOutsideRecords(const QString& id) const override;
    void vAfterReadAll() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void vSetWriteIcon(const char* path);
    void vClearUnsaved();

    VestoPSLQuery m_oQuery;
    bool m_bUnsaved = false;
    QString m_oWriteIcon;
};

} // namespace Core
} // namespace CorvelSensorPlugin
