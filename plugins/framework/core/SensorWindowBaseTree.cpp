// The base window's parameter tree: its items built from the catalogue, their captions, ranges,
// defaults and help texts.
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "plugins/framework/catalogue/AddressRange.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/widgets/DockWidth.h"
#include "plugins/framework/core/HandedFrame.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeGuiCheck.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtCheckBoxFactory.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtDoubleSpinBoxFactory.h"
#include "propertybrowser/QtEnumEditorFactory.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtLineEditFactory.h"
#include "propertybrowser/QtSpinBoxFactory.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonFactory.h"
#include "utils/ButtonManager.h"
#include "utils/ProgressBarUi.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <initializer_list>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

bool hasChildElements(const SensorWindowBase::Tree& node)
{
    for (const auto& child : node) {
        if (child.first != "<xmlattr>" && child.first != "<xmlcomment>")
            return true;
    }
    return false;
}

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// The most decimals any of the node's numbers at these keys is written with, at least one.
int nWrittenDecimals(const SensorWindowBase::Tree& node, std::initializer_list<std::string> keys)
{
    int decimals = 1;
    for (const std::string& key : keys) {
        const QString text = utf8(oText(node, key)).trimmed();
        const int point = text.indexOf(QLatin1Char('.'));
        if (point < 0)
            continue;
        int digits = 0;
        while (point + 1 + digits < text.size() && text.at(point + 1 + digits).isDigit())
            ++digits;
        decimals = std::max(decimals, digits);
    }
    return decimals;
}

// The text a string node starts with: its default; a default naming one of the items (`owner`'s)
// by its English text shows that item in the window's language.
QString oShownDefault(const SensorWindowBase::Tree& node, const SensorWindowBase::Tree* owner,
                      const std::string& language)
{
    const QString value = utf8(oText(node, "defaultvalue"));
    const auto items = owner && !language.empty() && language != "en" ? owner->get_child_optional("items")
                                                                       : boost::none;
    if (!items)
        return value;
    for (const auto& item : *items) {
        if (item.first == "<xmlattr>" || item.first == "<xmlcomment>" || utf8(oText(item.second, "en")) != value)
            continue;
        const std::string shown = oText(item.second, language);
        return shown.empty() ? value : utf8(shown);
    }
    return value;
}

// The first property of id below parent, depth first.
QtProperty* poFindIn(const QtProperty* parent, QLatin1String id)
{
    for (QtProperty* child : parent->subPropertyList()) {
        if (child->propertyIdRef() == id)
            return child;
        if (QtProperty* found = poFindIn(child, id))
            return found;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Parameter tree

QString SensorWindowBase::oCaption(const Tree& node, const std::string& prefix) const
{
    const Tree* source = &node;
    if (m_oTreePolicy.bLinkedNodes && !node.get_child_optional(prefix + "text")) {
        const std::string like = oText(node, prefix + "textlike");
        source = like.empty() ? nullptr : poFindTreeNode(utf8(like));
        if (!source)
            return QString();
    }
    const std::string language = m_poData->oLanguage.empty() ? std::string("en") : m_poData->oLanguage;
    std::string text = oText(*source, prefix + "text." + language);
    if (text.empty())
        text = oText(*source, prefix + "text.en");
    return utf8(text);
}

void SensorWindowBase::vMapTreeNodes(const Tree& node, const std::string& key)
{
    const std::string id = oText(node, "id");
    if (key == "property" && !id.empty())
        m_oNodeMap.insert(utf8(id), &node);
    for (const auto& child : node)
        vMapTreeNodes(child.second, child.first);
}

const SensorWindowBase::Tree* SensorWindowBase::poItemsNode(const Tree& node) const
{
    if (!m_oTreePolicy.bLinkedNodes || !node.get_child_optional("itemslike"))
        return &node;
    const Tree* like = poFindTreeNode(utf8(oText(node, "itemslike")));
    if (!like)
        return nullptr;
    return like->get_child_optional("items") ? like : &node;
}

int SensorWindowBase::nRealValue(const QString& id, int index) const
{
    if (index == -1) {
        QtProperty* property = poFindSubProperty(m_poData->poRootProperty, id.toStdString());
        if (!property)
            return -1;
        index = m_poData->poEnumManager->value(property);
    }
    return m_oRealInts.nRealValue(id, index);
}

QString SensorWindowBase::oButtonCaption(const Tree& node) const
{
    if (m_oTreePolicy.oActionCaptionDefault.isEmpty())
        return oCaption(node, "caption.");
    const std::string fallback = m_oTreePolicy.oActionCaptionDefault.toStdString();
    const std::string languageFallback = m_oTreePolicy.oLanguageCaptionDefault.isEmpty()
                                             ? fallback
                                             : m_oTreePolicy.oLanguageCaptionDefault.toStdString();
    std::string text = node.get<std::string>("caption.text." + m_poData->oLanguage, languageFallback);
    if (text.empty())
        text = node.get<std::string>("caption.text.en", fallback);
    return utf8(text);
}

void SensorWindowBase::vUseItemList(QtProperty* property, const Tree& node, const char* list)
{
    if (!property || !node.get_child_optional(list))
        return;
    SensorWindowData* d = m_poData.get();
    const int value = d->poEnumManager->value(property);
    d->poEnumManager->setEnumNames(property, oEnumeratorNames(node, list));
    d->poEnumManager->setValue(property, value);
}

QStringList SensorWindowBase::oEnumeratorNames(const Tree& node, const char* list) const
{
    QStringList names;
    const Tree* owner = poItemsNode(node);
    const auto items = owner ? owner->get_child_optional(list) : boost::none;
    if (!items)
        return names;
    const std::string language = m_poData->oLanguage.empty() ? std::string("en") : m_poData->oLanguage;
    for (const auto& item : *items) {
        if (item.first == "<xmlattr>" || item.first == "<xmlcomment>")
            continue;
        if (m_oTreePolicy.bLinkedNodes) {
            names.append(oCaption(item.second, std::string()));
            continue;
        }
        std::string text = oText(item.second, language);
        if (text.empty())
            text = oText(item.second, "en");
        names.append(utf8(text));
    }
    return names;
}

void SensorWindowBase::vLoadTreeGui()
{
    SensorWindowData* d = m_poData.get();
    d->poRootProperty = d->poGroupManager->addProperty(windowTitle());
    d->poRootProperty->setPropertyId(QStringLiteral("root"));
    d->oHiddenIds.clear();

    const Tree* tree = poTreeGuiNodes();
    if (!tree)
        return;
    if (bChecksTreeGui()) {
        const QString problem = TreeGuiCheck::oProblem(*tree, d->oLanguage);
        if (!problem.isEmpty()) {
            qWarning() << "Catalogue" << oCataloguePath(m_poData->oPluginName) << "is invalid:" << problem;
            Utils::Prompt::warning(this, windowTitle(),
                                   tr("The sensor catalogue is invalid (%1). The parameter tree stays empty.")
                                       .arg(problem));
            return;
        }
    }

    const bool loading = d->bLoading;
    d->bLoading = true;
    {
        TreeHandlingGuard quiet(this);
        m_oNodeMap.clear();
        m_oRealInts.vClear();
        m_oKinds.clear();
        if (m_oTreePolicy.bLinkedNodes) {
            for (const auto& child : *tree)
                vMapTreeNodes(child.second, child.first);
        }
        for (const auto& child : *tree) {
            if (child.first == "<xmlattr>" || child.first == "<xmlcomment>")
                continue;
            vBuildTreeGui(child.second, d->poRootProperty, true);
        }
        vTreeLoaded();
    }
    d->bLoading = loading;

    if (!d->poPropertyBrowser)
        return;
    d->poPropertyBrowser->addProperty(d->poRootProperty);
    d->poPropertyBrowser->setRootIsDecorated(true);
    d->poPropertyBrowser->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    d->poPropertyBrowser->show();
    d->poPropertyDock->setWidget(d->poPropertyBrowser);
    vFitPropertyDock();
    addDockWidget(Qt::LeftDockWidgetArea, d->poPropertyDock);
}

// The property dock as wide as its browser's names and values need (the dock's own frame around
// it) where the window has the room, and never narrower than the family's minimum; narrower than
// its rows, the browser scrolls sideways. No wider than the family's maximum where the names and
// values fit in it.
void SensorWindowBase::vFitPropertyDock()
{
    SensorWindowData* d = m_poData.get();
    if (!d->poPropertyDock)
        return;
    const int needed = d->poPropertyBrowser && d->poPropertyDock->widget() == d->poPropertyBrowser
                           ? d->poPropertyBrowser->sizeHint().width() + 4
                           : 0;
    DockWidth::vOffer(d->poPropertyDock, needed, nPropertyDockMinimumWidth());
    d->poPropertyDock->setMaximumWidth(qMax(nPropertyDockMaximumWidth(), qMax(nPropertyDockMinimumWidth(), needed)));
}

QString SensorWindowBase::oTreeDocumentPath() const
{
    return oCataloguePath(m_poData->oPluginName);
}

const SensorWindowBase::Tree* SensorWindowBase::poTreeGuiNodes()
{
    if (m_oTreePolicy.bEntryTree) {
        const auto nodes = sensor().tree().get_child_optional("propertytreegui");
        return nodes ? &*nodes : nullptr;
    }
    bReadXmlDocument(oTreeDocumentPath(), *m_poDocument, bTrimsTreeDocument());
    const auto tree = m_poDocument->get_child_optional("document.treeGui.default");
    return tree ? &*tree : nullptr;
}

bool SensorWindowBase::bChoiceString(const Tree& node, const QString& type) const
{
    const std::string readonly = node.get<std::string>("readonly", "true");
    return m_oTreePolicy.bChoiceStrings && type == QLatin1String("string") && oText(node, "isString") != "true"
           && !m_oTreePolicy.oFreeTextIds.contains(utf8(oText(node, "id")))
           && (m_oTreePolicy.bItemEditor ? readonly != "true" : readonly == "false");
}

QString SensorWindowBase::oRangeProblem(const Tree& node) const
{
    const std::string type = oText(node, "type");
    const bool value = type == "enumerator" || type == "int" || type == "double" || type == "bool"
                       || type == "action" || type == "string";
    if (!m_oTreePolicy.bAddressRange || !value)
        return QString();
    const QString id = utf8(oText(node, "id"));
    if (!node.get_child_optional("range"))
        return QStringLiteral("node %1 has no \"range\"").arg(id);
    QString problem;
    if (!AddressRange::bParse(utf8(oText(node, "range")), nullptr, nullptr, &problem))
        return QStringLiteral("node %1: %2").arg(id, problem);
    return QString();
}

QString SensorWindowBase::oSizeProblem(const Tree& node) const
{
    const std::string type = oText(node, "type");
    const bool number = type == "enumerator" || type == "int" || type == "double" || type == "bool";
    if (m_oTreePolicy.oNumberSizes.isEmpty() || !number)
        return QString();
    bool ok = false;
    const int size = utf8(oText(node, "size")).trimmed().toInt(&ok);
    if (ok && m_oTreePolicy.oNumberSizes.contains(size))
        return QString();
    return QStringLiteral("node %1 has the size \"%2\"").arg(utf8(oText(node, "id")), utf8(oText(node, "size")));
}

void SensorWindowBase::vBuildTreeGui(const Tree& node, QtProperty* parent, bool fromDefaults)
{
    if (!parent || !hasChildElements(node))
        return;
    SensorWindowData* d = m_poData.get();
    if (m_oTreePolicy.bSkipIncompleteNodes) {
        QString problem = TreeGuiCheck::oNodeProblem(node, d->oLanguage);
        if (problem.isEmpty())
            problem = oRangeProblem(node);
        if (problem.isEmpty())
            problem = oSizeProblem(node);
        if (!problem.isEmpty()) {
            qWarning().noquote() << "Catalogue" << oCataloguePath(m_poData->oPluginName) << "node skipped:" << problem;
            return;
        }
    }
    const QString caption = oCaption(node, std::string());
    const QString type = utf8(oText(node, "type"));
    const QString id = utf8(oText(node, "id"));
    if (m_oTreePolicy.oSkippedIds.contains(id))
        return;
    const std::string valuePath = fromDefaults ? "defaultvalue" : "value";
    const auto readonly = node.get_optional<std::string>("readonly");
    const auto visible = node.get_optional<std::string>("visible");

    QtProperty* property = nullptr;
    if (type == QLatin1String("category")) {
        property = d->poGroupManager->addProperty(caption);
        property->setPropertyId(id);
    } else if (type == QLatin1String("enumerator")) {
        const Tree* owner = poItemsNode(node);
        if (!owner)
            return;
        if (m_oTreePolicy.bLinkedNodes && !owner->get_child_optional("items")) {
            qWarning().noquote() << "Catalogue" << oCataloguePath(m_poData->oPluginName) << "node skipped: enumerator" << id
                                 << "has no items";
            return;
        }
        if (m_oTreePolicy.bRealInts) {
            QList<int> values;
            for (const auto& item : owner->get_child("items")) {
                if (item.first == "<xmlattr>" || item.first == "<xmlcomment>")
                    continue;
                values.append(item.second.get_child_optional("realInt") ? nInteger(item.second, "realInt")
                                                                         : EnumeratorRealInts::nNone);
            }
            m_oRealInts.vAdd(id, values);
        }
        property = d->poEnumManager->addProperty(caption);
        if (m_oTreePolicy.bMarkReadOnlyEnumerators && (!readonly || *readonly == "true"))
            property->setStatusTip(QStringLiteral("readOnly"));
        d->poEnumManager->setEnumNames(property, oEnumeratorNames(node));
        d->poEnumManager->setValue(property, nInteger(node, valuePath));
    } else if (type == QLatin1String("int")) {
        QtIntPropertyManager* manager = m_oTreePolicy.oCounterIds.contains(id) ? d->poCounterManager : d->poIntManager;
        property = manager->addProperty(caption);
        manager->setRange(property, nInteger(node, "min"), nInteger(node, "max"));
        manager->setValue(property, nInteger(node, valuePath));
        if (m_oTreePolicy.bMarkReadOnlyIntegers && (!readonly || *readonly == "true"))
            property->setStatusTip(QStringLiteral("readOnly"));
    } else if (type == QLatin1String("double")) {
        property = d->poDoubleManager->addProperty(caption);
        if (m_oTreePolicy.bDecimalsAsWritten)
            d->poDoubleManager->setDecimals(property, nWrittenDecimals(node, {"min", "max", valuePath}));
        d->poDoubleManager->setRange(property, dNumber(node, "min"), dNumber(node, "max"));
        d->poDoubleManager->setValue(property, dNumber(node, valuePath));
        if (m_oTreePolicy.nDoubleDecimals >= 0 && !m_oTreePolicy.bDecimalsAsWritten)
            d->poDoubleManager->setDecimals(property, m_oTreePolicy.nDoubleDecimals);
    } else if (type == QLatin1String("bool")) {
        property = d->poBoolManager->addProperty(caption);
        // "true" and "false" as well as numbers.
        const QString text = utf8(oText(node, valuePath)).trimmed();
        const bool word = !m_oTreePolicy.bWholeNumberBools && text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        const bool value = word || nInteger(node, valuePath) != 0;
        d->poBoolManager->setValue(property, value, QString(), QString());
    } else if (type == QLatin1String("action") || (m_oTreePolicy.bButtonNodes && type == QLatin1String("button"))) {
        property = d->poButtonManager->addProperty(caption);
        d->poButtonManager->setValue(property, oButtonCaption(node));
    } else if (type == QLatin1String("string") && oText(node, "isString") != "true" && poStringManagerFor(id)) {
        property = poStringManagerFor(id)->addProperty(caption);
    } else if (type == QLatin1String("string")) {
        QtStringPropertyManager* manager = (!readonly || *readonly == "true") ? d->poStringManager
                                                                              : d->poEditStringManager;
        property = manager->addProperty(caption);
        if (manager == d->poStringManager)
            property->setStatusTip(QStringLiteral("readOnly"));
        manager->setValue(property, oShownDefault(node, m_oTreePolicy.bLinkedNodes ? nullptr : poItemsNode(node),
                                                  d->oLanguage));
        property->setPropertyId(id);
        if (id == QLatin1String("PasswordChange"))
            manager->setEchoMode(property, QLineEdit::Password);
        if (bChoiceString(node, type)) {
            m_oPropertyItems.insert(id, oEnumeratorNames(node));
            if (m_oTreePolicy.bItemEditor && d->poItemDelegate)
                d->poItemDelegate->vSetItems(id, m_oPropertyItems.value(id));
        } else if (manager == d->poStringManager && m_oTreePolicy.oFixedItems.contains(id)) {
            m_oPropertyItems.insert(id, m_oTreePolicy.oFixedItems.value(id));
        }
    } else {
        qDebug() << "Catalogue node of unknown type" << type << "with id" << id << "skipped";
        return;
    }

    if (type != QLatin1String("category")) {
        const QString addressText = utf8(oText(node, "index")) + QLatin1Char(';') + utf8(oText(node, "subIndex"))
                                    + QLatin1Char(';') + utf8(oText(node, "size"));
        if (!m_oTreePolicy.oUnaddressedIds.contains(id)) {
            m_oAddressMap.insert(id, m_oTreePolicy.bAddressRange
                                         ? addressText + QLatin1Char(';') + utf8(oText(node, "range"))
                                         : addressText);
            ParameterAddress address;
            address.bReadOnly = (readonly && *readonly == "true") || id.contains(QLatin1String("ReadOnly"));
            if (ParameterAddress::bParse(addressText, &address))
                m_oAddresses.insert(id, address);
            else
                m_oAddresses.remove(id);
        }
        property->setPropertyId(id);
        m_oKinds.insert(id, PropertyAccess(this).eKind(property));
    }
    property->setEnabled(!readonly || *readonly == "false");
    // A value row the catalogue calls read-only stays so: the tip keeps every later "enable the
    // editable rows again" from opening it for editing.
    if (readonly && *readonly == "true" && type != QLatin1String("category") && type != QLatin1String("action"))
        property->setStatusTip(QStringLiteral("readOnly"));
    vTreeNodeBuilt(property, node, type);

    const bool shown = !visible || *visible == "true";
    if (shown || m_oTreePolicy.bHideRows)
        parent->addSubProperty(property);

    for (const auto& child : node) {
        if (child.first == "property")
            vBuildTreeGui(child.second, property, fromDefaults);
    }
    if (!shown)
        d->oHiddenIds.append(id);
}

void SensorWindowBase::vTreeNodeBuilt(QtProperty*, const Tree&, const QString&)
{
}

void SensorWindowBase::vAdjustEnumeratorNames(QtProperty*, QStringList&)
{
}

void SensorWindowBase::vTreeNodeRetranslated(QtProperty*, const Tree&, const QString&)
{
}

void SensorWindowBase::vRetranslateTreeGui(const Tree& node)
{
    if (!hasChildElements(node))
        return;
    SensorWindowData* d = m_poData.get();
    const QString type = utf8(oText(node, "type"));
    // An enumerator whose borrowed items are missing was never built, nor its sub-nodes.
    if (type == QLatin1String("enumerator") && !poItemsNode(node))
        return;
    QtProperty* property = poPropertyById(oText(node, "id"));
    if (property) {
        property->setPropertyName(oCaption(node, std::string()));
        if (type == QLatin1String("action") || (m_oTreePolicy.bButtonNodes && type == QLatin1String("button"))) {
            d->poButtonManager->setValue(property, oButtonCaption(node));
        } else if (type == QLatin1String("enumerator")) {
            QStringList names = oEnumeratorNames(node);
            vAdjustEnumeratorNames(property, names);
            d->poEnumManager->setEnumTexts(property, names);
        } else if (bChoiceString(node, type)) {
            vRetranslateChoiceString(property, node, utf8(oText(node, "id")));
        }
        vTreeNodeRetranslated(property, node, type);
    }
    for (const auto& child : node) {
        if (child.first == "property")
            vRetranslateTreeGui(child.second);
    }
}

void SensorWindowBase::vRetranslateChoiceString(QtProperty* property, const Tree& node, const QString& id)
{
    // The choice survives the language change by its position in the list.
    const QStringList previous = m_oPropertyItems.value(id);
    QtStringPropertyManager* manager = m_poData->poEditStringManager;
    const int position = previous.isEmpty() ? -1 : previous.indexOf(manager->value(property));
    const QStringList names = oEnumeratorNames(node);
    m_oPropertyItems.insert(id, names);
    if (m_oTreePolicy.bItemEditor && m_poData->poItemDelegate)
        m_poData->poItemDelegate->vSetItems(id, names);
    if (position >= 0 && position < names.size())
        manager->setValue(property, names.at(position));
    else if (position >= 0 && m_oTreePolicy.bItemEditor)
        manager->setValue(property, QString());  // the new list is shorter
}

void SensorWindowBase::vAddGuiCategory(const Tree& node, int index)
{
    if (m_poData->oLanguage.empty())
        m_poData->oLanguage = "en";
    m_poData->oCategoryList.append(oCaption(node, std::string()));
    if (index >= 0)
        m_oCategoryMap.insert(utf8(oText(node, "id")), index);
}

void SensorWindowBase::vLoadGuiCategories(bool withIndexes)
{
    Tree catalogue;
    bReadXmlDocument(oCataloguePath(m_poData->oPluginName), catalogue);
    const auto categories = catalogue.get_child_optional("document.guiCategory.default");
    if (!categories)
        return;
    int index = 0;
    for (const auto& child : *categories)
        vAddGuiCategory(child.second, withIndexes ? index++ : -1);
}

bool SensorWindowBase::bLoadStatusDevice()
{
    // Read into a document of its own: the window's document keeps the catalogue.
    Tree status;
    if (!bReadXmlDocument(oProgramFolder() + QStringLiteral("/StatusDevice.xml"), status))
        return false;
    const auto states = status.get_child_optional("document.statusDevice.stateInfo");
    if (!states)
        return true;
    const std::string& language = m_poData->oLanguage;
    for (const auto& state : *states) {
        if (!hasChildElements(state.second))
            continue;
        const QString code = utf8(oText(state.second, "Code"));
        m_oStatusDescriptions.insert(code, utf8(oText(state.second, "description.text." + language)));
        m_oStatusNotices.insert(code, utf8(oText(state.second, "notice.text." + language)));
    }
    return true;
}

QList<QtProperty*> SensorWindowBase::oCollectSubProperties(QtProperty* property) const
{
    QList<QtProperty*> result;
    if (!property)
        return result;
    for (QtProperty* child : property->subProperties()) {
        result.append(child);
        result.append(oCollectSubProperties(child));
    }
    return result;
}

void SensorWindowBase::removeSubProperties(QtProperty* property)
{
    if (!property)
        return;
    for (QtProperty* child : property->subProperties()) {
        removeSubProperties(child);
        property->removeSubProperty(child);
    }
}

QtProperty* SensorWindowBase::poPropertyById(const std::string& id) const
{
    if (!m_bUsePropertyIndex)
        return poFindSubProperty(m_poData->poRootProperty, id);
    return m_oPropertyIndex.value(QByteArray(id.data(), int(id.size())), nullptr);
}

void SensorWindowBase::vIndexProperties(QtProperty* parent)
{
    if (!parent)
        return;
    for (QtProperty* child : parent->subProperties()) {
        const QByteArray id = child->propertyId().toLatin1();
        if (!m_oPropertyIndex.contains(id))
            m_oPropertyIndex.insert(id, child);
        vIndexProperties(child);
    }
}

QtProperty* SensorWindowBase::poFindSubProperty(QtProperty* parent, const std::string& id) const
{
    if (!parent)
        return nullptr;
    // Every read and write looks its property up here: the walk copies neither the lists of
    // sub-properties nor the identifiers.
    return poFindIn(parent, QLatin1String(id.data(), int(id.size())));
}

QList<QtBrowserItem*> SensorWindowBase::oPropertyRows(const QString& id) const
{
    const SensorWindowData* d = m_poData.get();
    QList<QtBrowserItem*> rows;
    QtProperty* property = poFindSubProperty(d->poRootProperty, id.toLatin1().toStdString());
    if (!property || !d->poPropertyBrowser)
        return rows;
    // Every row of the property below the top level (the browser knows them: no walk over the
    // whole tree for each value read or shown).
    for (QtBrowserItem* item : d->poPropertyBrowser->items(property)) {
        if (item->parent())
            rows.append(item);
    }
    return rows;
}

void SensorWindowBase::vSetPropertyVisible(QString id, bool visible)
{
    for (QtBrowserItem* item : oPropertyRows(id))
        m_poData->poPropertyBrowser->setItemVisible(item, visible);
}

void SensorWindowBase::vSetBrowserItemVisible(QtBrowserItem* item, QtProperty* property, bool visible)
{
    if (!item || !m_poData->poPropertyBrowser)
        return;
    for (QtBrowserItem* child : item->children()) {
        if (child->property() == property)
            m_poData->poPropertyBrowser->setItemVisible(child, visible);
        vSetBrowserItemVisible(child, property, visible);
    }
}

bool SensorWindowBase::bIsPropertyVisible(const QString& id) const
{
    const QList<QtBrowserItem*> rows = oPropertyRows(id);
    return !rows.isEmpty() && m_poData->poPropertyBrowser->isItemVisible(rows.last());
}

QString SensorWindowBase::oWindowTitle() const
{
    return QString::fromStdString(m_poSensor->name()) + QStringLiteral(" (") + m_poData->poPortCombo->currentText()
           + QLatin1Char(')');
}

void SensorWindowBase::updateWindowTitle()
{
    const QString title = oWindowTitle();
    setWindowTitle(title);
    if (m_poData->poRootProperty)
        m_poData->poRootProperty->setPropertyName(title);
    statusBar()->showMessage(title);
}

void SensorWindowBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_poData->poPropertyDock->setWindowTitle(tr("Property tree"));
        m_poData->oLanguage = Morlix::Globals::getLanguage();
        const bool loading = m_poData->bLoading;
        m_poData->bLoading = true;
        if (const Tree* tree = poTreeGuiNodes()) {
            TreeHandlingGuard quiet(this);
            // The same lookup as poFindSubProperty (first match, depth first), indexed once.
            m_oPropertyIndex.clear();
            vIndexProperties(m_poData->poRootProperty);
            m_bUsePropertyIndex = true;
            for (const auto& child : *tree)
                vRetranslateTreeGui(child.second);
            m_bUsePropertyIndex = false;
            m_oPropertyIndex.clear();
        }
        m_poData->bLoading = loading;
        m_poData->oCategoryList.clear();
        vLoadGuiCategories(false);
        bLoadStatusDevice();
    }
    QMainWindow::changeEvent(event);
}

bool SensorWindowBase::event(QEvent* event)
{
    if (event->type() == QEvent::Close && !m_bDeleteWhenIdle && !m_poWork->bMayClose()) {
        // "Yes": the requests waited for now are given up; the work stops at once, and the window
        // closes once it has.
        if (m_poWork->bStopRequested()) {
            setProperty(Morlix::MdiSubWindow::closePendingProperty(), true);
            vEndWaits();
        }
        event->ignore();
        return true;
    }
    return QMainWindow::event(event);
}

void SensorWindowBase::closeEvent(QCloseEvent* event)
{
    poSendDelayTimer()->stop();
    // A connected window leaves the device as a disconnect does, while its channel is still there.
    if (m_poData->bOnline && m_poData->poChannel)
        vLeavingDevice();
    // The session gives the device up before the channel goes: a closed window can stay until
    // the program has closed every other (each asking its own questions meanwhile), and its polls
    // and watch must not run on without a channel and tell of a lost sensor.
    if (m_poSession)
        m_poSession->vDisconnect();
    emit vAboutToClose();
    QMainWindow::closeEvent(event);
}

QLabel* SensorWindowBase::poCreateDevicePicture(const QString& resource)
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("devicePicture"));
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* label = new QLabel(widget);
    label->setPixmap(QPixmap(resource));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(label, 0);
    setCentralWidget(widget);
    return label;
}

} // namespace Core
} // namespace CorvelSensorPlugin

namespace CorvelSensorPlugin {
namespace Core {

bool SensorWindowBase::bApplySensorConfiguration(const SensorConfiguration::Choice& choice,
                                                 SensorConfiguration::MissingVisible missingCategory)
{
    if (choice.oTreeGui != QLatin1String(SensorConfiguration::kDefault)) {
        QList<QPair<QString, bool>> rows;
        if (!SensorConfiguration::bVariantRows(documentTree(), choice.oTreeGui, &rows))
            return false;
        for (const auto& row : rows)
            vSetPropertyVisible(row.first, row.second);
    }
    if (choice.oCategorySet != QLatin1String(SensorConfiguration::kDefault)) {
        QStringList hidden;
        if (!SensorConfiguration::bHiddenCategories(documentTree(), choice.oCategorySet, missingCategory, &hidden))
            return false;
        for (const QString& id : hidden) {
            // Categories are only ever hidden here.
            if (m_oCategoryMap.contains(id))
                vHideCategoryItem(m_oCategoryMap.value(id));
        }
    }
    return true;
}

bool SensorWindowBase::bApplySensorConfiguration(const QString& key)
{
    return bApplySensorConfiguration(SensorConfiguration::oFor(sensor().tree(), key),
                                     SensorConfiguration::MissingVisible::Shown);
}

} // namespace Core
} // namespace CorvelSensorPlugin
