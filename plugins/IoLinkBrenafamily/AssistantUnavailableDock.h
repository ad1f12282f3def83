#pragma once

#include "AssistantPanel.h"

#include <QDockWidget>

class QLabel;

namespace CorvelSensorPlugin {

// The assistant's dock when the assistant's library could not be opened: in the dock's place,
// under the same title, the reason instead of the pages.
class AssistantUnavailableDock : public QDockWidget, public AssistantPanel
{
    Q_OBJECT
public:
    AssistantUnavailableDock(const QString& reason, QWidget* parent);

    QLabel* poReason() const { return m_poReason; }

    QDockWidget* poDock() override { return this; }
    void vOpen() override {}
    void vRefreshPages() override {}
    void vSetMinimumContentHeight(int) override {}

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_poReason = nullptr;
    QString m_oReason;
    void vRetranslate();
};

} // namespace CorvelSensorPlugin
