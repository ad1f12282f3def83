#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAction;

namespace AppCore {

class StartScreenUi;

// The page the main window shows while no sensor window is open: "Connect to Device" and
// "Open" (settings file, with the recent files as its menu).
class StartScreen : public QWidget
{
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);
    ~StartScreen() override;

    // Gives the named tool button its actions; the first one is its click action.
    bool setToolButtonActions(const QString& objectName, const QList<QAction*>& actions);
    StartScreenUi* poUi() const;

signals:
    void connectDeviceClickedSignal();

protected:
    void changeEvent(QEvent* event) override;

private:
    StartScreenUi* m_poUi;
    bool m_bBuilt = false;
};

} // namespace AppCore
