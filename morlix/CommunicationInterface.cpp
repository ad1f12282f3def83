#include "morlix/CommunicationInterface.h"

namespace Morlix {

void CommunicationInterface::setReceiver(QObject*) {}
qint64 CommunicationInterface::sendData(std::string) { return 0; }
std::string CommunicationInterface::receivedData() { return std::string(); }
int CommunicationInterface::appendDataFrame(DataFrame*) { return -1; }
bool CommunicationInterface::getContinousMeasureState() { return false; }
void CommunicationInterface::setContinousMeasureState(bool) {}
int CommunicationInterface::getHardwareDevicesCount() { return 0; }
void CommunicationInterface::registerCallBack(void (*)()) {}
void CommunicationInterface::unRegisterCallBack(void (*)()) {}

} // namespace Morlix
