#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace CorvelSensorPlugin {
namespace Core {

// The small "updating..." window with a progress bar that the Eskar window keeps on top of
// itself while it connects, reads or writes all parameters. It only shows the bar; the window
// advances it (one step per 10 ms) and decides what happens when it is full.
class EskarProgressDialog : public QDialog
{
    Q_OBJECT
public:
    // text: the label above the bar.
    EskarProgressDialog(QWidget* parent, const QString& text);

    // Shows the dialog with an empty bar of length steps.
    void vStart(int length);
    int nValue() const;
    int nMaximum() const;
    void vSetMaximum(int length);
    void vSetValue(int value);

private:
    QLabel* m_poLabel;
    QProgressBar* m_poBar;
    QPushButton* m_poButton;
};

} // namespace Core
} // namespace CorvelSensorPlugin
