#pragma once

#include "utils/UtilsGlobal.h"

#include <QEvent>
#include <string>

namespace Utils {

// An event that carries a byte string.
class UTILS_EXPORT DataEvent : public QEvent
{
public:
    DataEvent(const std::string& data, QEvent::Type type);
    DataEvent(const DataEvent& other);
    DataEvent& operator=(const DataEvent& other);
    ~DataEvent() override;

    void setData(const std::string& data);
    std::string data() const;

private:
    std::string m_oData;
};

} // namespace Utils
