#pragma once

#include "AssistantPanel.h"

#include <QDockWidget>

class QQuickWidget;
class QStackedWidget;

namespace Assistant {
class AbstractManager;
}

namespace CorvelSensorPlugin {

// The dock of the setup assistant: a welcome page and the assistant's pages, two QML views in a
// stack. The assistant view sees the manager as "_cppAssistantManager". It is compiled into the
// assistant's library (AssistantLoader), which alone of the family uses Qt Quick and QML.
class AssistantDock : public QDockWidget, public AssistantPanel
{
    Q_OBJECT
public:
    AssistantDock(Assistant::AbstractManager* manager, QWidget* parent);

    QStackedWidget* poStack() const { return m_poStack; }
    QQuickWidget* poWelcomeView() const { return m_poWelcomeView; }
    QQuickWidget* poAssistantView() const { return m_poAssistantView; }
    bool bSkipWelcome() const { return m_bSkipWelcome; }

    QDockWidget* poDock() override { return this; }
    void vOpen() override;
    void vRefreshPages() override;
    void vSetMinimumContentHeight(int height) override;

private slots:
    void welcomeAssistantHandler();
    void welcomeAssistantHandlerChk();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* poScrollPage(QQuickWidget* view, const QString& name);

    Assistant::AbstractManager* m_poManager;
    QStackedWidget* m_poStack = nullptr;
    QQuickWidget* m_poWelcomeView = nullptr;
    QQuickWidget* m_poAssistantView = nullptr;
    QObject* m_poWelcomeOkButton = nullptr;
    QWidget* m_poAssistantPageContent = nullptr;
    bool m_bSkipWelcome = false;
};

} // namespace CorvelSensorPlugin
