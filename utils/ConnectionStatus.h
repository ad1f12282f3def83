#pragma once

#include "utils/UtilsGlobal.h"

#include <QLabel>

namespace Utils {

// The 20 x 20 label of a sensor window that shows whether the sensor is connected.
class UTILS_EXPORT ConnectionStatus : public QLabel
{
    Q_OBJECT
public:
    explicit ConnectionStatus(QWidget* parent);
    ~ConnectionStatus() override;

    void setConnected(bool connected);
    bool isConnected() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    static QString toolTipFor(bool connected);

    bool m_bConnected = false;
};

} // namespace Utils
