#include "app/pluginsystem/PluginManagerGui.h"

#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "utils/platform/PluginFiles.h"
#include "utils/platform/Prompt.h"

#include <QFileInfo>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace AppCore {
namespace PluginSystem {

PluginManagerGui::PluginManagerGui(Morlix::PluginManager* manager, QWidget* parent)
    : QDialog(parent)
    , m_poManager(manager)
{
    setObjectName(QStringLiteral("PluginManagerGui"));
    m_oForm.setupUi(this);
    m_oView.setupUi(m_oForm.CentralWidget);
    vRefreshList();
    connect(m_oForm.InstallPlugin, &QPushButton::released, this, &PluginManagerGui::vInstallPlugin);
    connect(m_oForm.UninstallPlugin, &QPushButton::released, this, &PluginManagerGui::vUninstallPlugin);
    connect(m_oView.categoryWidget, &QTreeWidget::itemSelectionChanged, this, &PluginManagerGui::vItemSelected);
    connect(m_oView.categoryWidget, &QTreeWidget::itemDoubleClicked, this, &PluginManagerGui::vShowDetails);
}

void PluginManagerGui::vRefreshList()
{
    QTreeWidget* tree = m_oView.categoryWidget;
    tree->clear();
    if (!m_poManager)
        return;
    for (Morlix::PluginDescriptor* plugin : m_poManager->oPluginList()) {
        QTreeWidgetItem* row = new QTreeWidgetItem(
            QStringList{plugin->oName(), plugin->oVersion(), plugin->oDescription(), plugin->oFilePath()});
        if (plugin->eLoadFailure() != Morlix::PluginDescriptor::LoadFailure::None)
            vMarkProblem(row, plugin->oLoadError());
        tree->addTopLevelItem(row);
    }
    // Files that did not load as plug-ins, with the reason; libraries that are no plug-in at all
    // (the program's own shared libraries beside it) are not listed.
    for (Morlix::PluginDescriptor* plugin : m_poManager->oRejectedPlugins()) {
        if (plugin->eLoadFailure() == Morlix::PluginDescriptor::LoadFailure::NotAPlugin)
            continue;
        const QString name = plugin->oName().isEmpty() ? QFileInfo(plugin->oFilePath()).completeBaseName()
                                                       : plugin->oName();
        QTreeWidgetItem* row = new QTreeWidgetItem(
            QStringList{name, plugin->oVersion(), plugin->oDescription(), plugin->oFilePath()});
        vMarkProblem(row, tr("Not loaded: %1").arg(plugin->oLoadError()));
        tree->addTopLevelItem(row);
    }
}

void PluginManagerGui::vMarkProblem(QTreeWidgetItem* row, const QString& problem)
{
    row->setText(kProblemColumn, problem);
    row->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    for (int column = 0; column <= kProblemColumn; ++column)
        row->setToolTip(column, problem);
}

PluginManagerForm* PluginManagerGui::poForm()
{
    return &m_oForm;
}

PluginView* PluginManagerGui::poView()
{
    return &m_oView;
}

void PluginManagerGui::vInstallPlugin()
{
    const QStringList files = Utils::Prompt::getOpenFileNames(
        nullptr, QString(), QString(), tr("Sensor Module (%1)").arg(Utils::Platform::PluginFiles::nameFilter()));
    if (files.isEmpty() || !m_poManager)
        return;
    if (m_poManager->bInstallPlugin(files.first()))
        vRefreshList();
}

void PluginManagerGui::vUninstallPlugin()
{
}

void PluginManagerGui::vShowDetails()
{
}

void PluginManagerGui::vItemSelected()
{
}

} // namespace PluginSystem
} // namespace AppCore
