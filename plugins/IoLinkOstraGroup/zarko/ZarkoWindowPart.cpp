#include "plugins/IoLinkOstraGroup/zarko/ZarkoWindowPart.h"

#include "plugins/IoLinkOstraGroup/zarko/ZarkoChannelPanel.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoParameterRules.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoProcessDock.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "utils/platform/Pause.h"

#include <QMainWindow>
#include <QTimer>
#include <boost/property_tree/ptree.hpp>

#include "morlix/Globals.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QString NrModulesId = QStringLiteral("NrModules");
const QString NrBeamsId = QStringLiteral("NrBeams");
const QString TeachReadId = QStringLiteral("SSC2Byte0");

// The dock's rows from the catalogue's categories, captions in the program's language.
ZarkoProcessDock::Categories categories(const SensorWindowBase* window)
{
    ZarkoProcessDock::Categories list;
    const auto node = window->documentTree().get_child_optional("document.guiCategory.default");
    if (!node)
        return list;
    const std::string language = Morlix::Globals::getLanguage();
    for (const auto& category : *node) {
        const std::string caption = category.second.get<std::string>("text." + language,
                                                                      category.second.get<std::string>("text.en", ""));
        list.append({QString::fromStdString(category.second.get<std::string>("id", "")),
                     QString::fromStdString(caption).trimmed()});
    }
    return list;
}

} // namespace

ZarkoWindowPart::ZarkoWindowPart(SensorWindowBase* window, Hooks hooks)
    : QObject(window)
    , m_poWindow(window)
    , m_oHooks(std::move(hooks))
{
    m_poPanel = new ZarkoChannelPanel(window);
    window->setCentralWidget(m_poPanel);
    m_poDock = new ZarkoProcessDock(categories(window), window);
    window->addDockWidget(Qt::RightDockWidgetArea, m_poDock);
    connect(m_poDock, &ZarkoProcessDock::outputsChanged, this, [this](int value) {
        if (m_poWindow->isOnline() && m_oHooks.fSendOutputs)
            m_oHooks.fSendOutputs(value);
    });

    m_poTeachTimer = new QTimer(this);
    m_poTeachTimer->setSingleShot(true);
    m_poTeachTimer->setInterval(Utils::Platform::Pause::scaled(TeachDelayMs));
    connect(m_poTeachTimer, &QTimer::timeout, this, &ZarkoWindowPart::vTeachTimeout);
    // A close while it runs asks whether to stop the teach-in.
    window->work()->vAddTeachTimer(m_poTeachTimer);

    // A tag typed into its editor goes to the device like any other edit (its own record).
    if (ComboBoxItemDelegate* editor = window->poItemDelegate()) {
        connect(editor, &ComboBoxItemDelegate::textEdited, this, [this](const QString& text) { m_oTagText = text; });
        connect(editor, &ComboBoxItemDelegate::editingFinished, this, [this, editor]() { vTagEdited(editor->lastPropertyId()); });
    }

    // Fractions are kept in hundredths.
    for (QtProperty* property : window->oCollectSubProperties(window->poRootProperty())) {
        if (property->propertyManager() == window->poDoubleManager())
            window->poDoubleManager()->setDecimals(property, 2);
    }

    // The devices' vendor is shown nowhere in this window.
    window->vSetPropertyVisible(QStringLiteral("VendorNameReadOnly"), false);
}

void ZarkoWindowPart::vTakeProcessData(const QByteArray& answer)
{
    if (!m_oStates.bDecode(answer))
        return;
    m_poPanel->vShowBeams(m_oStates, m_nBeamCount);
    m_poDock->vShowStatus(m_oStates);
}

bool ZarkoWindowPart::bDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error)
{
    const IoLinkRecordLayout::Record* record = ZarkoParameterRules::layout().poRecordOf(property->propertyId());
    if (!record)
        return false;
    // The members' values as the tree has them, the edited one as edited; a member the tree
    // lacks is sent as 0.
    const PropertyAccess tree(m_poWindow);
    const QString edited = property->propertyId();
    IoLinkRecordLayout::bEncode(*record, [&](const QString& id) {
        if (id == edited)
            return value;
        QtProperty* member = tree.poProperty(id);
        return member ? tree.oValue(member) : QVariant(0);
    }, data, error);
    return true;
}

bool ZarkoWindowPart::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    return ZarkoParameterRules::bDeviceNumber(property->propertyId(), PropertyAccess(m_poWindow).eKind(property),
                                              value, number, error);
}

void ZarkoWindowPart::vWritten(QtProperty* property)
{
    const QString id = property->propertyId();
    if (id.contains(QLatin1String("BUTTON")))
        m_poTeachTimer->start();
    else if (id == QLatin1String("EmittedLight"))
        vUpdateModuleRows();
}

bool ZarkoWindowPart::bTakeRead(IoLinkParameters& parameters, QtProperty* property,
                                const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched)
{
    const QString id = property->propertyId();
    const PropertyAccess tree(m_poWindow);
    const PropertyAccess::Kind kind = tree.eKind(property);
    const IoLinkRecordLayout::Record* record = ZarkoParameterRules::layout().poRecordOf(id);
    if (record && !ZarkoParameterRules::bTag(id)) {
        QMap<QString, QVariant> values;
        if (!fetched.bOk() || !IoLinkRecordLayout::bDecode(*record, fetched.oValue, &values))
            return false;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            if (QtProperty* member = tree.poProperty(it.key())) {
                m_poWindow->vSetPropertyValueQuietly(member, it.value());
                parameters.vAccept(it.key(), it.value());
            }
        }
        return true;
    }
    if (!parameters.bTakePlain(property, address, fetched, ZarkoParameterRules::dScale(kind)))
        return false;
    const QVariant plain = tree.oValue(property);
    const QVariant shown = ZarkoParameterRules::oFromDevice(id, kind, plain);
    if (shown != plain) {
        m_poWindow->vSetPropertyValueQuietly(property, shown);
        parameters.vAccept(id, shown);
    }
    if (id.contains(NrBeamsId))
        m_nBeamCount = shown.toInt();
    return true;
}

bool ZarkoWindowPart::bInBulk(const QString& id, bool write) const
{
    const PropertyAccess tree(m_poWindow);
    const PropertyAccess::Kind kind = tree.eKind(tree.poProperty(id));
    if (kind == PropertyAccess::Kind::None || kind == PropertyAccess::Kind::Button)
        return false;
    if (ZarkoParameterRules::layout().poRecordOf(id))
        return ZarkoParameterRules::bRecordLead(id);
    return !write || kind != PropertyAccess::Kind::Text;
}

void ZarkoWindowPart::vUpdateModuleRows()
{
    m_poPanel->vEnableModules(PropertyAccess(m_poWindow).nValue(NrModulesId, 0));
}

void ZarkoWindowPart::vOffline()
{
    m_poTeachTimer->stop();
    m_nBeamCount = 0;
    m_poPanel->vReset();
    m_poDock->vShowStatusOff();
}

void ZarkoWindowPart::vRetranslate()
{
    m_poPanel->vRetranslate();
    m_poDock->vRetranslate(categories(m_poWindow));
}

void ZarkoWindowPart::vTagEdited(const QString& id)
{
    const std::optional<QString> text = m_oTagText;
    m_oTagText.reset();
    QtProperty* tag = PropertyAccess(m_poWindow).poProperty(id);
    if (!text || !tag || !ZarkoParameterRules::bTag(id))
        return;
    m_poWindow->vSetPropertyValueQuietly(tag, *text);
    m_poWindow->prepareForDelayChange(tag, *text);
}

void ZarkoWindowPart::vTeachTimeout()
{
    if (m_poWindow->isOnline() && (!m_oHooks.fPolling || m_oHooks.fPolling()) && m_oHooks.fReadParameter)
        m_oHooks.fReadParameter(TeachReadId);
}

} // namespace Core
} // namespace CorvelSensorPlugin
