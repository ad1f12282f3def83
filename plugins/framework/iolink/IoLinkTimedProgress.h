#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkProgressDialog;

// The timed "updating..." bar of an IO-Link window without charts: shown with a number of 10 ms
// steps, it advances by itself (in the modal waits of the requests behind it as well, and by the
// clock, so a busy program does not stretch it) and hides
// when it has run them, whether the work behind it has ended or not; finished() then tells the
// window. A window that must not act on the bar's end alone (restarting its poll while reads are
// still under way) waits for its work instead. Every end gives the next bar the family's length.
class IoLinkTimedProgress : public QObject
{
    Q_OBJECT
public:
    // defaultLength: the steps of a bar shown without a length of its own.
    IoLinkTimedProgress(QWidget* window, int defaultLength);

    // Shows the bar with length steps (0: the default), from empty.
    void vStart(int length = 0);
    // Hides it early; the length returns to the default.
    void vStop();
    bool bShown() const;
    int nLength() const { return m_nLength; }
    // The dialog (made on the first start; null before).
    IoLinkProgressDialog* dialog() const { return m_poDialog; }

signals:
    // The bar ran its steps and hid itself.
    void finished();

private:
    void vStep();

    QWidget* m_poWindow;
    IoLinkProgressDialog* m_poDialog = nullptr;
    QTimer* m_poTimer;
    int m_nDefaultLength;
    int m_nLength;
};

} // namespace Core
} // namespace CorvelSensorPlugin
