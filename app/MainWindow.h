#pragma once

#include <QMainWindow>

class QMdiArea;
class QLabel;

namespace AppCore {

// The program's main window: an MDI area that hosts one sub-window per opened sensor.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QMdiArea* mdiArea() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* m_poMdiArea;
    QLabel* m_poVersionLabel;
};

} // namespace AppCore
