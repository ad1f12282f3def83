#include "AssistantDock.h"

#include "utils/assistant/AbstractManager.h"
#include "utils/assistant/ElementQml.h"

#include <QAction>
#include <QEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// The QML pages are compiled into the family; Q_INIT_RESOURCE must stand outside any namespace.
static void vInitAssistantResources()
{
    Q_INIT_RESOURCE(assistant);
}

namespace CorvelSensorPlugin {

namespace {
const QString kManagerName = QStringLiteral("_cppAssistantManager");
} // namespace

AssistantDock::AssistantDock(Assistant::AbstractManager* manager, QWidget* parent)
    : QDockWidget(tr("Assistant"), parent)
    , m_poManager(manager)
{
    vInitAssistantResources();
    Assistant::registerQmlElement();
    setObjectName(QStringLiteral("assistant"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setMinimumHeight(420);
    toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/recorder_play.svg")));

    m_poStack = new QStackedWidget(this);
    m_poStack->setObjectName(QStringLiteral("editorAssistantPlaceHolder"));
    m_poStack->setFrameShape(QFrame::NoFrame);

    m_poWelcomeView = new QQuickWidget(this);
    m_poWelcomeView->setObjectName(QStringLiteral("welcomeAssistant"));
    m_poWelcomeView->setMinimumSize(360, 500);
    m_poWelcomeView->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_poWelcomeView->setSource(QUrl(QStringLiteral("qrc:/newPrefix/resources/qml/WelcomeAssistant.qml")));

    m_poAssistantView = new QQuickWidget(this);
    m_poAssistantView->setObjectName(QStringLiteral("welcomeAssistant"));
    m_poAssistantView->setMinimumSize(380, 500);
    m_poAssistantView->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_poAssistantView->rootContext()->setContextProperty(kManagerName, m_poManager);
    m_poAssistantView->setSource(QUrl(QStringLiteral("qrc:/newPrefix/resources/qml/Assistant.qml")));

    if (QQuickItem* root = m_poWelcomeView->rootObject()) {
        m_poWelcomeOkButton = root->findChild<QObject*>(QStringLiteral("okBtn"));
        if (m_poWelcomeOkButton) {
            connect(root, SIGNAL(qmlCloseSignal()), this, SLOT(welcomeAssistantHandler()));
            connect(m_poWelcomeOkButton, SIGNAL(clicked()), this, SLOT(welcomeAssistantHandler()));
            if (QObject* box = root->findChild<QObject*>(QStringLiteral("checkBox")))
                connect(box, SIGNAL(clicked()), this, SLOT(welcomeAssistantHandlerChk()));
        }
    }
    m_poStack->addWidget(poScrollPage(m_poWelcomeView, QStringLiteral("scrollArea_2")));
    m_poAssistantPageContent = poScrollPage(m_poAssistantView, QStringLiteral("scrollArea_3"));
    m_poStack->addWidget(m_poAssistantPageContent->parentWidget()->parentWidget());
    m_poAssistantPageContent->setMinimumHeight(590);
    setWidget(m_poStack);
}

// A scroll area holding view; returns the area, or for the assistant view its content widget.
QWidget* AssistantDock::poScrollPage(QQuickWidget* view, const QString& name)
{
    auto* area = new QScrollArea(m_poStack);
    area->setObjectName(name);
    area->setMinimumSize(380, 0);
    area->setWidgetResizable(true);
    auto* content = new QWidget(area);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    area->setWidget(content);
    return view == m_poAssistantView ? content : static_cast<QWidget*>(area);
}

void AssistantDock::vOpen()
{
    m_poStack->setCurrentIndex(m_bSkipWelcome ? 1 : 0);
}

void AssistantDock::vRefreshPages()
{
    m_poAssistantView->rootContext()->setContextProperty(kManagerName, m_poManager);
}

void AssistantDock::vSetMinimumContentHeight(int height)
{
    m_poAssistantPageContent->setMinimumHeight(height);
}

void AssistantDock::welcomeAssistantHandler()
{
    if (sender() && sender() == m_poWelcomeOkButton)
        m_poStack->setCurrentIndex(1);
}

void AssistantDock::welcomeAssistantHandlerChk()
{
    QQuickItem* root = m_poWelcomeView->rootObject();
    QObject* box = root ? root->findChild<QObject*>(QStringLiteral("checkBox")) : nullptr;
    if (box)
        m_bSkipWelcome = box->property("checked").toBool();
}

// The dock's title follows the program's language.
void AssistantDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Assistant"));
    QDockWidget::changeEvent(event);
}

} // namespace CorvelSensorPlugin
