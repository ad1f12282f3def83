#include "HSLManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

enum Field : std::size_t { HueLow, HueHigh, HueNoise, SaturationLow, SaturationHigh, SaturationNoise, LightnessLow,
                           LightnessHigh, LightnessNoise };

} // namespace

HSLManager::HSLManager(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HSLManagerUi"));
    resize(224, 44);
    setWindowTitle(QCoreApplication::translate("HSLManagerUi", "Form"));
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto* horizontal = new QHBoxLayout();
    horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    auto* label = new QLabel(QCoreApplication::translate("HSLManagerUi", "Selected Output"), this);
    label->setObjectName(QStringLiteral("label"));
    auto* outputs = new QComboBox(this);
    outputs->setObjectName(QStringLiteral("outputComboBox"));
    horizontal->addWidget(label);
    horizontal->addWidget(outputs);
    horizontal->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addLayout(horizontal);
    for (int output = 1; output <= 3; ++output) {
        m_oRecords.push_back(Record{});
        outputs->addItem(tr("Output %1").arg(output), QVariant());
    }
    setEnabled(true);
    emit emitOutputChanged(1);
    connect(outputs, QOverload<int>::of(&QComboBox::activated), this, &HSLManager::outputSelectionChanged);
}

HSLManager::~HSLManager() = default;

HSLManager::Record HSLManager::oRecord(unsigned int output) const
{
    if (output == 0 || output > m_oRecords.size())
        return Record{};
    return m_oRecords[output - 1];
}

void HSLManager::vStore(unsigned int output, std::size_t field, unsigned int value)
{
    if (output == 0 || output > m_oRecords.size())
        return;
    m_oRecords[output - 1][field] = value;
}

void HSLManager::setHue(unsigned int output, unsigned int low, unsigned int high)
{
    vStore(output, HueLow, low);
    vStore(output, HueHigh, high);
}

void HSLManager::setHueNoise(unsigned int output, unsigned int noise)
{
    vStore(output, HueNoise, noise);
}

void HSLManager::setSaturation(unsigned int output, unsigned int low, unsigned int high)
{
    vStore(output, SaturationLow, low);
    vStore(output, SaturationHigh, high);
}

void HSLManager::setSaturationNoise(unsigned int output, unsigned int noise)
{
    vStore(output, SaturationNoise, noise);
}

void HSLManager::setLightness(unsigned int output, unsigned int low, unsigned int high)
{
    vStore(output, LightnessLow, low);
    vStore(output, LightnessHigh, high);
}

void HSLManager::setLightnessNoise(unsigned int output, unsigned int noise)
{
    vStore(output, LightnessNoise, noise);
}

void HSLManager::outputSelectionChanged(int index)
{
    emit emitOutputChanged(static_cast<unsigned int>(index + 1));
}

} // namespace Core
} // namespace CorvelSensorPlugin
