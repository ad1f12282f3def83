#pragma once

#include "app/pluginsystem/PluginManagerForm.h"
#include "app/pluginsystem/PluginView.h"

#include <QDialog>

class QTreeWidgetItem;

namespace Morlix {
class PluginManager;
}

namespace AppCore {
namespace PluginSystem {

// The modal dialog that lists the loaded plug-ins and installs a further plug-in library.
class PluginManagerGui : public QDialog
{
    Q_OBJECT
public:
    PluginManagerGui(Morlix::PluginManager* manager, QWidget* parent = nullptr);

    // Lists the loaded plug-ins, then the files that did not load, with the reason in the
    // column kProblemColumn.
    void vRefreshList();
    static constexpr int kProblemColumn = 4;

    PluginManagerForm* poForm();
    PluginView* poView();

public slots:
    void vInstallPlugin();
    void vUninstallPlugin();
    void vShowDetails();
    void vItemSelected();

private:
    void vMarkProblem(QTreeWidgetItem* row, const QString& problem);

    PluginManagerForm m_oForm;
    PluginView m_oView;
    Morlix::PluginManager* m_poManager;
};

} // namespace PluginSystem
} // namespace AppCore
