#include "utils/DataEvent.h"

namespace Utils {

DataEvent::DataEvent(const std::string& data, QEvent::Type type) : QEvent(type), m_oData(data) {}

DataEvent::DataEvent(const DataEvent& other) = default;

DataEvent& DataEvent::operator=(const DataEvent& other) = default;

DataEvent::~DataEvent() = default;

void DataEvent::setData(const std::string& data)
{
    m_oData = data;
}

std::string DataEvent::data() const
{
    return m_oData;
}

} // namespace Utils
