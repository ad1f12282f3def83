#pragma once

#include "morlix/MorlixGlobal.h"

#include <QMdiSubWindow>

namespace Morlix {

class PluginInterface;

// MDI sub-window that owns one plug-in instance and tells it when it closes. It closes only when
// the instance's window did: a window that refuses its close (the user kept it) stays.
class MORLIX_EXPORT MdiSubWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit MdiSubWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MdiSubWindow() override;

    void setInterface(PluginInterface* plugin);
    PluginInterface* poInterface() const;

    // The dynamic property that the instance's window holds true while its close is due once its
    // running work has stopped (the user chose to stop it); the window closes then by itself.
    static const char* closePendingProperty();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PluginInterface* m_poInterface = nullptr;
    bool m_bInnerCloseSeen = false;
};

} // namespace Morlix
