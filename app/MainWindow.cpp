#include "app/MainWindow.h"

#include "morlix/Globals.h"
#include "morlix/PluginManager.h"
#include "utils/TSingleton.h"
#include "utils/platform/Fonts.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

namespace AppCore {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_poMdiArea(new QMdiArea(this))
    , m_poVersionLabel(new QLabel(QStringLiteral("  Kalvio2  2.29.0"), this))
{
    setWindowTitle(QStringLiteral("Kalvio2"));
    setCentralWidget(m_poMdiArea);
    QApplication::setFont(Utils::Platform::Fonts::font(QStringLiteral("Segoe UI"), 10));

    Morlix::PluginManager* plugins = TSingleton<Morlix::PluginManager>::instance();
    plugins->vSetMessageHandler([](QMessageBox::Icon icon, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons) {
        return Utils::Prompt::message(nullptr, icon, title, text, buttons);
    });
    plugins->vSetPluginsSpace(m_poMdiArea);
    plugins->vSetPluginsPaths(QStringList() << QDir(QCoreApplication::applicationDirPath()).canonicalPath());

    Morlix::Globals::setLanguage("en");
    statusBar()->addWidget(m_poVersionLabel);
    resize(1200, 800);
}

MainWindow::~MainWindow()
{
    TSingleton<Morlix::PluginManager>::deleteInstance();
}

QMdiArea* MainWindow::mdiArea() const
{
    return m_poMdiArea;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    TSingleton<Morlix::PluginManager>::instance()->bShutDown();
    event->accept();
}

} // namespace AppCore
